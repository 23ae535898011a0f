// Shows the shared screen parts in a window:
//   shell_parts_demo [--klasik] [--rtl] [--koyu] [--dil tr] [--sahne N]
// Scenes: 0 list screen, 1 settings and selection groups, 2 confirmation,
// 3 list dialog, 4 bottom sheet, 5 name dialog with a refused name,
// 6 date picker, 7 busy overlay and toasts, 8 search open, 9 row slid open.
#include "engine/parts/KaydirmaliSatir.h"
#include "engine/state/Gozlenebilir.h"
#include "foundation/entities/Esitlenebilir.h"
#include "foundation/store/DilAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "languages/DilGenel.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/ArayuzKurulumu.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/BottomDialog.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/DaireselResim.h"
#include "shell/parts/IconlarGenel.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Item.h"
#include "shell/parts/ListeDialog.h"
#include "shell/parts/Loader.h"
#include "shell/parts/OvalButon.h"
#include "shell/parts/SecimGrupWidget.h"
#include "shell/parts/Tema.h"
#include "shell/parts/WidgetDialogSunucu.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A list record identified by `no` alone. `ad` and `sinif` are the changeable content, and the
// selection mark `isSecildi` that main and the row builder use comes from the base.
struct Ogrenci : Esitlenebilir
{
    int no;
    QString ad, sinif;
    Ogrenci(int no, QString ad, QString sinif) : no(no), ad(std::move(ad)), sinif(std::move(sinif)) {}
    // Two records are equal when their numbers match, whatever the name or class says: 1201 "9-A"
    // equals 1201 "9-B". A record of another type makes the cast yield null and compares unequal.
    bool isEsit(const Esitlenebilir& d) const override
    {
        auto* o = dynamic_cast<const Ogrenci*>(&d);
        return o && o->no == no;
    }
    // Takes over the content but not `no`, so the identity used by isEsit survives an update.
    // `isSecildi` is not copied here either, and a record of another type changes nothing.
    void setKopya(const Esitlenebilir& d) override
    {
        if (auto* o = dynamic_cast<const Ogrenci*>(&d)) {
            ad = o->ad;
            sinif = o->sinif;
        }
    }
};

// Builds one list row from the record's values as they are now. The labels hold copies of the
// text, so a later change to the record shows only once the row is built again.
QWidget* ogrenciSatiri(const std::shared_ptr<Ogrenci>& o)
{
    auto* icerik = new QWidget;
    auto* l = new QHBoxLayout(icerik);
    l->setContentsMargins(12, 8, 12, 8);
    l->setSpacing(12);
    l->addWidget(new DaireselResim({}, 40, 21));
    auto* sutun = new QVBoxLayout;
    auto* ad = new QLabel(o->ad);
    ad->setFont(Tema::yazi(16, QFont::Medium));
    ad->setAlignment(Tema::bas());
    auto* alt = new QLabel(o->sinif + QStringLiteral("  ·  ") + Tema::sayi(o->no));
    alt->setFont(Tema::yazi(13));
    alt->setAlignment(Tema::bas());
    alt->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::soluk().name()));
    sutun->addWidget(ad);
    sutun->addWidget(alt);
    // The stretch of 1 gives the text column all the width left beside the picture.
    l->addLayout(sutun, 1);
    Item::Secenekler s;
    // Read once at build time, so the mark has to be on the record before its row is made.
    s.secili = o->isSecildi;
    s.basEylemleri = QList<KaydirmaEylemi>{
        {Ikonlar::al(Ikon::duzenle, Qt::white), DilGenel::inst().guncelle(), Tema::ana(), {}}};
    s.sonEylemleri = QList<KaydirmaEylemi>{{Ikonlar::al(Ikon::sil, Qt::white), DilGenel::inst().sil(), QColor(0xe53935), {}},
                                           {Ikonlar::al(Ikon::dahaFazla, Qt::white), {}, Tema::ikincil(), {}}};
    return new Item(icerik, s);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The theme state has to be set before anything below is built, since layout direction, fonts
    // and colours are read from Tema and copied into palettes and style strings at that moment.
    TemaDurumu d;
    d.modern = !args.contains(QStringLiteral("--klasik"));
    d.sagdanSola = args.contains(QStringLiteral("--rtl"));
    d.koyu = args.contains(QStringLiteral("--koyu"));
    Tema::setDurum(d);
    const qsizetype dilYeri = args.indexOf(QStringLiteral("--dil"));
    DilGenel::inst().diliYukle(DilAyar(dilYeri >= 0 ? args.at(dilYeri + 1) : QStringLiteral("en")));
    const qsizetype sahneYeri = args.indexOf(QStringLiteral("--sahne"));
    // Text that is not a number turns into 0, the same scene as leaving the option out.
    const int sahne = sahneYeri >= 0 ? args.at(sahneYeri + 1).toInt() : 0;
    QApplication::setLayoutDirection(Tema::yon());
    ArayuzKurulumu::kur();

    QWidget pencere;
    pencere.setWindowTitle(QStringLiteral("Virelsa"));
    pencere.resize(1000, 720);
    pencere.setAutoFillBackground(true);
    QPalette p = pencere.palette();
    p.setColor(QPalette::Window, Tema::arkaPlan());
    p.setColor(QPalette::WindowText, Tema::yazi());
    pencere.setPalette(p);
    pencere.setLayoutDirection(Tema::yon());
    // Done before the timer below opens any dialog, because those calls name no parent window
    // themselves.
    WidgetDialogSunucu::setBaglam(&pencere);
    auto* kok = new QVBoxLayout(&pencere);
    kok->setContentsMargins(0, 0, 0, 0);
    kok->setSpacing(0);

    // Static, so it outlives `pencere` and the app bar inside it, which is handed this value.
    // Scene 8 opens the search by setting it.
    static Gozlenebilir<bool> aramaAcik(false);
    AppBarArama::Secenekler bar;
    bar.baslik = AppBarOzel::baslikYazisi(QStringLiteral("Students"));
    bar.bas = AppBarOzel::ikonDugmesi(IconlarGenel::geri(Qt::white));
    bar.eylemler = {AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::ara, Qt::white)),
                    AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::dahaFazla, Qt::white))};
    auto* appBar = new AppBarArama(aramaAcik, bar);
    kok->addWidget(appBar);

    auto* govde = new QHBoxLayout;
    govde->setContentsMargins(0, 8, 0, 0);
    kok->addLayout(govde, 1);

    // The handle through which records reach the list: the widget is built with it first, and
    // `state()` is used only afterwards to add them. Static for the same reason as `aramaAcik`.
    static ListeAnahtari anahtar;
    // The cast is unchecked, so every record put into this list must be an Ogrenci.
    auto* liste = new AnimasyonluListe(anahtar, [](const KayitPtr& k) {
        return ogrenciSatiri(std::static_pointer_cast<Ogrenci>(k));
    }, QStringLiteral("student"));
    // The list stretches while the right column is fixed at 430, so a window 1000 wide leaves
    // about 570 for the list.
    govde->addWidget(liste, 1);

    auto* sag = new QScrollArea;
    sag->setWidgetResizable(true);
    sag->setFrameShape(QFrame::NoFrame);
    // Setting DEMO_A leaves this style sheet out, which allows the background to be compared with
    // and without it.
    if (!qEnvironmentVariableIsSet("DEMO_A"))
        sag->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    sag->viewport()->setAutoFillBackground(false);
    auto* sagIc = new QWidget;
    sagIc->setAutoFillBackground(false);
    auto* sagL = new QVBoxLayout(sagIc);
    sagL->setContentsMargins(0, 0, 0, 0);
    auto* ayarlar = new QWidget;
    auto* al = new QVBoxLayout(ayarlar);
    al->setContentsMargins(0, 0, 0, 6);
    al->setSpacing(0);
    al->addWidget(GoruntuKaliteWidget(4, {}));
    al->addWidget(SiralamaYonTypeWidget(0, {}));
    al->addWidget(new SwitchAyarWidget(true, QStringLiteral("Sounds"), QStringLiteral("Play a sound with messages"), {},
                                       Ikon::muzik));
    al->addWidget(new TamsayiAyarWidget(24, QStringLiteral("Seats per hall"), {}));
    al->addWidget(new CheckboxAyarWidget(true, QStringLiteral("Keep classes together"), std::nullopt, {}));
    sagL->addWidget(new Cerceve(ayarlar, QStringLiteral("Settings")));

    auto g2 = std::make_shared<SecimGrup2>();
    g2->baslik = QStringLiteral("Mathematics");
    g2->isListeAcik = true;
    for (const char* sinif : {"9-A", "9-B"}) {
        auto g = std::make_shared<SecimGrup>();
        g->baslik = QString::fromLatin1(sinif);
        g->acik = QString::fromLatin1(sinif) == u"9-A";
        // Students 1 and 3 get true and student 2 false, so each group starts out mixed. The
        // numbers run from 101 to 103 in both groups.
        for (int i = 1; i <= 3; ++i)
            g->itemler.append(SecimItem{i != 2, QStringLiteral("Student %1").arg(i), Tema::sayi(100 + i), {}});
        g2->gruplar.append(g);
    }
    sagL->addWidget(new Cerceve(new SecimGrup2Widget(g2), QStringLiteral("Courses")));
    auto* dugmeSarici = new QWidget;
    auto* dl = new QVBoxLayout(dugmeSarici);
    dl->setContentsMargins(16, 12, 16, 12);
    dl->addWidget(new OvalButon(QStringLiteral("Distribute")));
    sagL->addWidget(dugmeSarici);
    sagL->addStretch(1);
    // DEMO_B shows the right column without a scroll area around it. `sag` then has neither parent
    // nor layout to own it, so it is deleted by hand, and the fixed width moves to the column
    // itself.
    if (qEnvironmentVariableIsSet("DEMO_B")) {
        sagIc->setFixedWidth(430);
        govde->addWidget(sagIc);
        delete sag;
    } else {
        sag->setWidget(sagIc);
        sag->setFixedWidth(430);
        govde->addWidget(sag);
    }

    // Placed in no layout, and created after its sibling widgets so that it starts above them in
    // the stacking order.
    auto* loader = new Loader(&pencere);
    pencere.show();
    pencere.activateWindow();

    QList<std::shared_ptr<Ogrenci>> ogrenciler;
    const char* adlar[] = {"Ayşe Yılmaz", "Mehmet Demir", "Zeynep Kaya", "Ali Çelik", "Elif Şahin", "Can Öztürk", "Deniz Aydın"};
    // Numbers run from 1201 to 1207. The first four students go to 9-A and the other three to 9-B,
    // so index 4 is 1205 in 9-B. The bound must match the length of `adlar`.
    for (int i = 0; i < 7; ++i)
        ogrenciler.append(std::make_shared<Ogrenci>(1201 + i, QString::fromUtf8(adlar[i]), i < 4 ? QStringLiteral("9-A") : QStringLiteral("9-B")));
    // Marked before the records are added, because the row builder reads `isSecildi` only while
    // making a row.
    ogrenciler[1]->isSecildi = true;
    ogrenciler[4]->isSecildi = true;
    // The same objects under their base type; both lists share ownership.
    QList<KayitPtr> kayitlar(ogrenciler.begin(), ogrenciler.end());
    // Scene 10 leaves the list without records to show its empty state.
    if (sahne != 10)
        anahtar.state()->ekleToplu(kayitlar);

    // Runs once, after the window has had time to appear. Capturing main's locals by reference
    // works because they live until `app.exec()` returns. Scenes 0, 1 and 10 end in the default
    // branch, as what they show is already on screen.
    QTimer::singleShot(1500, &pencere, [&, sahne] {
        const auto& dg = DilGenel::inst();
        switch (sahne) {
        case 2:
            // Armed before the dialog is requested, so the dump comes half a second later with the
            // dialog open, even if the call below does not return at once.
            if (qEnvironmentVariableIsSet("DEMO_NATIVE"))
                QTimer::singleShot(500, [&pencere] {
                    for (QWidget* w : pencere.findChildren<QWidget*>())
                        if (w->internalWinId())
                            qWarning() << "native" << w->metaObject()->className() << w->objectName();
                    // The folder must already exist, since saving does not create it.
                    pencere.grab().save(QStringLiteral("/tmp/h6shots/grab.png"));
                    // Qt keeps child widgets in stacking order, so the output reads from the
                    // bottommost to the topmost.
                    for (QObject* c : pencere.children())
                        if (auto* w = qobject_cast<QWidget*>(c))
                            qWarning() << "z" << w->metaObject()->className() << w->isVisible() << w->geometry();
                });
            Dialoglar::goster({.baslik = dg.uyari(), .mesaj = QStringLiteral("All records will be deleted."),
                               .olumluYazi = dg.evet(), .olumsuzYazi = dg.iptal(), .ekOnaySayisi = 2});
            break;
        case 3: {
            ListeDialog::Secenekler s;
            s.iptalText = dg.iptal();
            s.tamamText = dg.tamam();
            s.isTopluSecim = true;
            const auto e = AyarSecenekleri::goruntuKalitesi();
            // The preselected entries come from the offered list itself, which therefore needs at
            // least five entries.
            s.secilmisler = MenuElemanListe{e[2], e[4]};
            ListeDialog::getSecilenler(dg.goruntuKalitesi(), e, s);
            break;
        }
        case 4:
            BottomDialog::goster(QStringLiteral("Ayşe Yılmaz"), {},
                                 {BottomDialogItem{false, {}, Ikon::duzenle, dg.guncelle(), {}},
                                  BottomDialogItem{false, {}, Ikon::paylas, QStringLiteral("Share"), {}},
                                  BottomDialogItem::ayrac(),
                                  BottomDialogItem{false, {}, Ikon::sil, dg.sil(), {}}});
            break;
        case 5:
            // Also armed before its dialog. It fills whichever line edit has the focus after 300
            // ms and does nothing if there is none. The warning is raised here directly, not by
            // the dialog checking the name.
            QTimer::singleShot(300, [] {
                if (auto* a = QApplication::focusWidget()) {
                    if (auto* e = qobject_cast<QLineEdit*>(a)) {
                        e->setText(QStringLiteral("9/A"));
                        Bildirim::uyari(DilGenel::inst().itemKullanmayin(QStringLiteral("/")));
                    }
                }
            });
            Dialoglar::adDialog(QStringLiteral("Name"), QStringLiteral("New hall"));
            break;
        case 6:
            Dialoglar::tarihSec(0);
            break;
        case 7:
            // Text and cancel button are set first, so the overlay is complete when it becomes
            // visible.
            loader->setDetay(QStringLiteral("Seating plan 3 / 12"));
            loader->setIptalButonu(true);
            loader->setGorunur(true);
            Bildirim::olumlu(QStringLiteral("The plan was saved."));
            Bildirim::hata(QStringLiteral("The workbook could not be read."));
            Bildirim::bilgi(QStringLiteral("12 students were added."));
            break;
        case 8:
            // The search is opened through the shared value, and only then is its field filled.
            aramaAcik.set(true);
            appBar->aramaAlani()->setText(QStringLiteral("ay"));
            break;
        case 9:
            if (!liste->satirlar().isEmpty()) {
                // Rows 2 and 0 are opened with opposite signs, so both sets of swipe actions can
                // be seen at once.
                if (auto* item = qobject_cast<Item*>(liste->satirlar().at(2)))
                    item->kaydirma()->ac(-1);
                if (auto* item = qobject_cast<Item*>(liste->satirlar().at(0)))
                    item->kaydirma()->ac(1);
            }
            break;
        default:
            break;
        }
    });
    return app.exec();
}
