/*
 * Draws the manual seating page and turns clicks into calls on ManuelYerlesimController, which
 * holds the plan, the halls and the students. The constructor builds only the title bar, the hall
 * box and an empty scroll area; _ciz fills them when the controller emits yenidenCiz, with _masa
 * making the card of each desk. A click on a card leads to ogrenciSecimDialog, which offers to
 * remove the seated student or lists the waiting ones, and the controller makes the actual change.
 * The page keeps no seat data of its own, so it is as current as the last yenidenCiz.
 */
#include "plans/manual/ManuelYerlesimEkran.h"

#include "engine/state/Gezgin.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/ListeExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/DaireselResim.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Item.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/Tema.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A desk: clicks anywhere but the course word open its dialog.
class Masa : public QFrame
{
public:
    // Filled in by _masa; while it is empty a click does nothing.
    std::function<void()> tiklandi;
    QColor renk; // the course tint, invalid for none

protected:
    // The tint goes down first, so that whatever QFrame draws lies over it; the child labels are
    // painted after both.
    void paintEvent(QPaintEvent* e) override
    {
        if (renk.isValid()) {
            QPainter p(this);
            p.fillRect(rect(), renk);
        }
        QFrame::paintEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && tiklandi)
            tiklandi();
    }
};

QLabel* ortaYazi(const QString& metin, QWidget* parent)
{
    auto* l = new QLabel(metin, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

} // namespace

ManuelYerlesimEkran::ManuelYerlesimEkran()
{
    setAd(QStringLiteral("ManuelYerlesimEkran"));
    _c = controllerEkle(new ManuelYerlesimController);
    const Dil& d = Dil::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    auto* kaydet = new QToolButton;
    kaydet->setObjectName(QStringLiteral("kaydetDugmesi"));
    kaydet->setText(DilGenel::inst().kaydet());
    kaydet->setStyleSheet(QStringLiteral("QToolButton{color:white;font-weight:bold;border:none;background:transparent;padding:6px;}"));
    connect(kaydet, &QToolButton::clicked, this, [this] { _c->onGuncelle(); });
    y->addWidget(EkranParcalari::baslikCubugu(d.yerleriEldenDegistir(), EkranParcalari::geriDon(this), {kaydet}));

    auto* secici = new QWidget(this);
    auto* sy = new QHBoxLayout(secici);
    sy->setContentsMargins(12, 8, 12, 8);
    sy->addWidget(new QLabel(d.salon(), secici));
    _salonKutusu = new QComboBox(secici);
    _salonKutusu->setObjectName(QStringLiteral("salonKutusu"));
    // The width does not follow the longest hall name, so a long name cannot push the page wider.
    _salonKutusu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sy->addWidget(_salonKutusu, 1);
    y->addWidget(secici);
    connect(_salonKutusu, &QComboBox::activated, this, [this](int i) {
        // Takes the keyboard focus off the box, so that arrow keys pressed later do not reach it
        // and switch the hall.
        setFocus();
        _c->setMevcutSalon(_salonKutusu->itemData(i).toLongLong());
    });

    // Stays empty until the first yenidenCiz, and masalar() returns null up to then. The content
    // is resizable so that the stretches added in _ciz have the full width of the view in which to
    // centre the desks.
    _alan = new QScrollArea(this);
    _alan->setWidgetResizable(true);
    _alan->setFrameShape(QFrame::NoFrame);
    y->addWidget(_alan, 1);
    connect(_c, &ManuelYerlesimController::yenidenCiz, this, &ManuelYerlesimEkran::_ciz);
}

void ManuelYerlesimEkran::showEvent(QShowEvent* e)
{
    // The argument is handed over before the base class handles the event, so that it is in place
    // for the loading. Once the controller is loaded, showing the page again leaves its argument
    // alone.
    if (!_c->isYuklendi())
        _c->arguman = arguman();
    Sayfa::showEvent(e);
}

void ManuelYerlesimEkran::_ciz()
{
    {
        // Refilling moves the current index, and the blocker keeps the box from reporting that as
        // a change. Each entry carries the hall's uid, which the activated handler reads back. If
        // the current hall is not in the list, findData gives -1 and no entry is chosen.
        const QSignalBlocker b(_salonKutusu);
        _salonKutusu->clear();
        for (const SalonEntity& s : std::as_const(_c->salonlar))
            _salonKutusu->addItem(s.ad(), s.uid);
        _salonKutusu->setCurrentIndex(_salonKutusu->findData(_c->mevcutSalon.uid));
    }
    // The desks are built anew on each redraw, not updated in place. The setWidget call at the end
    // deletes the previous widget together with its desks, so a pointer taken from masalar() does
    // not outlive the next redraw.
    _masalar = new QWidget;
    _masalar->setObjectName(QStringLiteral("masalar"));
    auto* y = new QVBoxLayout(_masalar);
    const SalonEntity& salon = _c->mevcutSalon;
    if (!salon.bloklar.isEmpty()) {
        auto* tahta = new QLabel(Dil::inst().yaziTahtasi(), _masalar);
        tahta->setObjectName(QStringLiteral("yaziTahtasi"));
        tahta->setAlignment(Qt::AlignCenter);
        tahta->setStyleSheet(QStringLiteral("color:white;background:#2E7D32;border-radius:8px;padding:8px 40px;"));
        y->addWidget(tahta, 0, Qt::AlignHCenter);
        auto* bloklar = new QHBoxLayout;
        bloklar->addStretch();
        const bool sagdanSola = Tema::sagdanSola();
        for (int i = 0; i < salon.bloklar.size(); ++i) {
            const SalonBlokEntity& b = salon.bloklar.at(i);
            auto* sutun = new QVBoxLayout;
            // Rows count from 0: a block with siraSayisi 5 gets desks 0 to 4, and masaDagilimi is
            // asked with these same numbers.
            for (qint64 r = 0; r < b.siraSayisi; ++r)
                sutun->addWidget(_masa(b.blokNo, r));
            // Blocks may differ in their number of rows; the stretch keeps a shorter one at the
            // top, its first desk level with the others.
            sutun->addStretch();
            bloklar->addLayout(sutun);
            // Desk pairs (0 with 1, 2 with 3) stand apart by a gap; the
            // layout mirrors itself in right-to-left text.
            const bool son = i == salon.bloklar.size() - 1;
            // In left-to-right text blocks 0 to 3 get a single gap, after block 1; block 3 is odd
            // as well, but nothing follows it.
            const bool ayir = sagdanSola ? (b.blokNo % 2 == 0) : (b.blokNo % 2 == 1);
            if (!son && ayir)
                bloklar->addSpacing(36);
        }
        bloklar->addStretch();
        y->addLayout(bloklar);
    }
    y->addStretch();
    _alan->setWidget(_masalar);
}

QWidget* ManuelYerlesimEkran::_masa(qint64 blokNo, qint64 sira)
{
    const DilGenel& g = DilGenel::inst();
    // d is null at a free desk, and then o and ders are null too. A row whose student is not found
    // still gets a picture, built from empty bytes, but no name or course line.
    const PlanDagilimEntity* d = _c->masaDagilimi(blokNo, sira);
    const OgrenciEntity* o = d ? _c->ogrenciBul(d->ogrenciUid) : nullptr;
    const DersEntity* ders = d ? _c->dersBul(d->dersUid) : nullptr;

    auto* masa = new Masa;
    masa->setObjectName(QStringLiteral("masa_%1_%2").arg(blokNo).arg(sira));
    masa->setFixedSize(100, 150);
    masa->setCursor(Qt::PointingHandCursor);
    if (const auto renk = _c->getRenk(d ? std::optional<qint64>(d->dersUid) : std::nullopt)) {
        masa->renk = *renk;
        // 60 of 255 is a little under a quarter opacity, so the course colour only tints the card
        // behind its text.
        masa->renk.setAlpha(60);
    }
    auto* y = new QVBoxLayout(masa);
    y->setContentsMargins(2, 4, 2, 4);
    y->setSpacing(1);
    if (d) {
        y->addWidget(new DaireselResim(o && o->fotograf ? *o->fotograf : QByteArray(), 55, 21, masa), 0, Qt::AlignHCenter);
        if (o) {
            // Each space becomes a line break to suit the narrow card: grade 9, sube "A" and the
            // name "Ad Soyad" give the three lines "9A", "Ad" and "Soyad".
            auto* ad = ortaYazi(QString(QString::number(o->sinif) + o->sube + QLatin1Char(' ') + o->adSoyad).replace(QLatin1Char(' '), QLatin1Char('\n')), masa);
            ad->setFont(Tema::yazi(8));
            y->addWidget(ad);
            // 0 writes no line at all. 1 gives the erkek text in Tema::mavi, 2 the kiz text and
            // any other value the secilmedi text, these last two both in Tema::kirmizi.
            if (o->cinsiyet != 0) {
                const bool erkek = o->cinsiyet == 1;
                auto* c = ortaYazi(erkek ? g.erkek() : o->cinsiyet == 2 ? g.kiz() : g.secilmedi(), masa);
                c->setStyleSheet(QStringLiteral("QLabel{font-weight:bold;color:%1;}").arg((erkek ? Tema::mavi() : Tema::kirmizi()).name()));
                y->addWidget(c);
            }
            // The underline tag makes the label rich text, so the translated word is escaped;
            // otherwise a "<" or "&" in it would be read as markup.
            auto* dersYazi = ortaYazi(QStringLiteral("<u>%1</u>").arg(Dil::inst().ders().toHtmlEscaped()), masa);
            // In the body text's colour: the secondary one is too faint on a
            // tinted card. Scoped to the label: a bare rule would also colour
            // its tool tip.
            dersYazi->setStyleSheet(QStringLiteral("QLabel{color:%1;font-weight:500;}").arg(Tema::yazi().name()));
            if (ders)
                dersYazi->setToolTip(QString::number(ders->sinif) + QLatin1Char(' ') + ders->ad);
            y->addWidget(dersYazi);
        }
    }
    y->addStretch();
    // The desk is remembered by its numbers and not by d: the dialog looks the seat row up again
    // at the time of the click.
    masa->tiklandi = [this, blokNo, sira] { ogrenciSecimDialog(blokNo, sira); };
    Item::Secenekler s;
    s.klasik = true;
    auto* item = new Item(masa, s);
    item->setFixedSize(108, 158);
    return item;
}

// Shows the dialog of one desk and carries out the choice after it closes. A taken desk offers
// only the removal of its student; a free one offers to add a student and lists those who wait for
// a place.
void ManuelYerlesimEkran::ogrenciSecimDialog(qint64 blokNo, qint64 sira)
{
    const DilGenel& g = DilGenel::inst();
    const PlanDagilimEntity* d = _c->masaDagilimi(blokNo, sira);
    const OgrenciEntity* o = d ? _c->ogrenciBul(d->ogrenciUid) : nullptr;
    // Most buttons only store their action here and close the dialog; it runs at the end of this
    // method, after goster has returned. The lambdas hold this local by reference, so they must
    // not be called once the method is left.
    std::function<void()> secilen;
    ManuelYerlesimController* c = _c;
    DialogArgumanlari a;
    a.baslik = o ? o->adSoyad : g.itemSec(g.ogrenci());
    if (d) {
        // Copied out of the row, so that the stored action does not depend on d still pointing to
        // it.
        const qint64 uid = d->uid;
        a.mesajDetay = [&secilen, c, uid]() -> QObject* {
            auto* b = new QPushButton(Dil::inst().ogrenciyiKaldir());
            b->setObjectName(QStringLiteral("kaldir"));
            b->setStyleSheet(QStringLiteral("color:%1;border:none;").arg(Tema::kirmizi().name()));
            QObject::connect(b, &QPushButton::clicked, b, [&secilen, c, uid] {
                secilen = [c, uid] { c->onPlanDagilimiBeklemeyeAl(uid); };
                Dialoglar::kapat(std::nullopt);
            });
            return b;
        };
    } else {
        // The lambda takes its own copy of this list, so the rows show who was waiting when the
        // desk was clicked.
        const QList<OgrenciEntity> bekleyenler = _c->getBekleyenOgrenciEntityListe();
        a.mesajDetay = [&secilen, c, bekleyenler, blokNo, sira]() -> QObject* {
            const DilGenel& g = DilGenel::inst();
            auto* alan = new QScrollArea;
            alan->setWidgetResizable(true);
            alan->setMinimumSize(360, 320);
            // Its buttons take the focus; the frame itself would show none.
            alan->setFocusPolicy(Qt::NoFocus);
            auto* govde = new QWidget;
            auto* y = new QVBoxLayout(govde);
            auto* ekle = new QPushButton(g.itemEkle(g.ogrenci()), govde);
            ekle->setObjectName(QStringLiteral("ogrenciEkle"));
            ekle->setStyleSheet(QStringLiteral("color:%1;border:none;").arg(Tema::yesil().name()));
            QObject::connect(ekle, &QPushButton::clicked, ekle, [&secilen, c] {
                secilen = [c] { c->onOgrenciEkle(); };
                Dialoglar::kapat(std::nullopt);
            });
            y->addWidget(ekle);
            // No one waits for a desk: the list says why it is empty.
            if (bekleyenler.isEmpty()) {
                auto* bos = new KayitBulunmuyor(Dil::inst().planinTumOgrencileriYerlesti(), govde);
                bos->setObjectName(QStringLiteral("bekleyenYok"));
                y->addWidget(bos, 1);
            }
            for (const OgrenciEntity& o : bekleyenler) {
                auto* satir = new QWidget(govde);
                auto* sy = new QHBoxLayout(satir);
                sy->addWidget(new DaireselResim(o.fotograf ? *o.fotograf : QByteArray(), 40, 20, satir));
                auto* metin = new QVBoxLayout;
                auto* yerlestir = new QPushButton(o.adSoyad, satir);
                yerlestir->setObjectName(QStringLiteral("yerlestir"));
                yerlestir->setStyleSheet(QStringLiteral("text-align:left;border:none;"));
                metin->addWidget(yerlestir);
                auto* alt = new QLabel(ListeExtension::toDizYalitilmis({Tema::sayi(o.numara), QString::number(o.sinif) + o.sube},
                                                                       QStringLiteral("   ")),
                                       satir);
                alt->setAlignment(Tema::bas());
                alt->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::soluk().name()));
                metin->addWidget(alt);
                sy->addLayout(metin, 1);
                auto* sil = new QPushButton(g.sil(), satir);
                sil->setObjectName(QStringLiteral("sil"));
                sil->setStyleSheet(QStringLiteral("color:%1;border:none;").arg(Tema::kirmizi().name()));
                sy->addWidget(sil);
                // o refers to an entry of the list, and the capture copies the student, so the
                // stored action still has its data after the dialog is gone.
                QObject::connect(yerlestir, &QPushButton::clicked, satir, [&secilen, c, o, blokNo, sira] {
                    secilen = [c, o, blokNo, sira] { c->onOgrenciyiYerlestir(o, blokNo, sira); };
                    Dialoglar::kapat(std::nullopt);
                });
                // Unlike the other buttons this one acts while the dialog is open: when the
                // controller returns false, the dialog stays and another choice can be made. On
                // success secilen remains empty, so nothing more runs after the closing.
                QObject::connect(sil, &QPushButton::clicked, satir, [c, o] {
                    if (c->onOgrenciyiPlandanKaldir(o)) {
                        Dialoglar::kapat(std::nullopt);
                        Bildirim::olumlu(DilGenel::inst().itemSilindi(DilGenel::inst().ogrenci()));
                    }
                });
                y->addWidget(satir);
            }
            y->addStretch();
            alan->setWidget(govde);
            return alan;
        };
    }
    a.olumsuzYazi = g.iptal();
    // If the dialog throws, the method ends here and a stored action is dropped.
    try {
        Dialoglar::goster(a);
    } catch (const std::exception&) {
        return;
    }
    // Empty when the dialog was cancelled or its student was deleted by the row's own button.
    if (secilen)
        secilen();
}

#include "moc_ManuelYerlesimEkran.cpp"
