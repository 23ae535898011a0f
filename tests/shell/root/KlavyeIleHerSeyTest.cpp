// The program used by keyboard only. From the main screen Tab reaches the
// plans and record buttons and Space opens each list; Tab reaches the list,
// the arrows pick a row, Enter and the menu key open its sheet, whose first
// action is current (Escape closes it), and Escape leaves the screen with
// the focus, ring and all, back on the button that opened it. The how-to's
// "choose a way" opens on its first choice. The assistant's tab opens its
// panel with the focus in it, also when the first tour opens it, and Escape
// closes it. A plan is made from the plan list to a saved report with keys
// alone. After every key the focus is on a visible control of what is on
// top.
//
// Every wait follows the program's state (what is on top, whether a list
// has its rows, whether a dialog is open) with a generous deadline; the
// dialogs are answered by steps posted as they open, inside their own wait.
#include "ProgramOrtam.h"

#include "engine/state/Sayfa.h"
#include "foundation/files/DosyaData.h"
#include "foundation/platform/PlatformServis.h"
#include "help/ekran/Asistan.h"
#include "help/ekran/KullanimEkran.h"
#include "help/ekran/KullanimWidget.h"
#include "languages/Dil.h"
#include "languages/DilData.h"
#include "languages/DilGenel.h"
#include "languages/ekran/DilAyarEkrani.h"
#include "languages/ekran/DilAyarWidget.h"
#include "languages/ekran/DilSatiri.h"
#include "records/teachers/OgretmenEditEkran.h"
#include "records/teachers/OgretmenListeEkran.h"
#include "records/teachers/ProgramWidget.h"
#include "shell/settings/AyarlarEkran.h"
#include "plans/edit/PlanEditEkran.h"
#include "plans/edit/PlanWidget.h"
#include "plans/list/PlanListeEkran.h"
#include "shell/files/DosyaEkran.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/IsaretSatiri.h"
#include "shell/parts/KatmanDialog.h"
#include "shell/parts/OdakCercevesi.h"
#include "shell/tours/OgreticiBase.h"
#include "support/SenaryoSunucu.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QQueue>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

// Long enough for a machine busy with other builds; a test that passes
// never waits for it.
constexpr int SINIR = 30000;

class KlavyeSurucusu
{
public:
    using Adim = std::function<void(QWidget* dialog)>;

    explicit KlavyeSurucusu(ProgramOrtam& p) : _p(p)
    {
        _baglanti = QObject::connect(&KatmanBildirici::inst(), &KatmanBildirici::acildi,
                                     [this](QWidget* d) { _acildi(d); });
    }
    ~KlavyeSurucusu() { QObject::disconnect(_baglanti); }
    KlavyeSurucusu(const KlavyeSurucusu&) = delete;
    KlavyeSurucusu& operator=(const KlavyeSurucusu&) = delete;

    int acilanSayfalar = 0;
    QStringList hatalar;

    // What the keys do in the next dialog to open (in the order they open);
    // a dialog without a step of its own is closed by Escape (a notice that
    // must be answered, by Enter).
    void dialogda(Adim adim) { _adimlar.enqueue(std::move(adim)); }
    bool adimKaldi() const { return !_adimlar.isEmpty(); }

    static QWidget* odak() { return QApplication::focusWidget(); }

    // With KLAVYE_RESIM set to a folder, the window as it is now goes there
    // (to look at the focus marks as a user sees them).
    void resim(const QString& ad) const
    {
        const QString klasor = qEnvironmentVariable("KLAVYE_RESIM");
        if (!klasor.isEmpty())
            _p.pencere->grab().save(klasor + QLatin1Char('/') + ad + QStringLiteral(".png"));
    }
    Sayfa* ust() const { return _p.gezgin->ust(); }

    // One key on the focused control; what it posts runs before the next.
    void tus(Qt::Key t, Qt::KeyboardModifiers kip = {})
    {
        QWidget* w = odak();
        if (qEnvironmentVariableIsSet("KLAVYE_IZ"))
            std::printf("    key %x on %s %s\n", unsigned(t), w ? w->metaObject()->className() : "-",
                        w ? qPrintable(w->objectName()) : "");
        QTest::keyClick(w ? w : _p.gezgin, t, kip);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        _odakGorunur(QStringLiteral("after key %1").arg(t));
    }
    void yaz(const QString& metin)
    {
        for (const QChar c : metin)
            QTest::keyClick(odak(), c.toLatin1());
    }

    // Tab until `kosul` holds for the focused control; false after `enFazla` stops.
    bool tablaBul(const std::function<bool(QWidget*)>& kosul, int enFazla = 80)
    {
        for (int i = 0; i < enFazla; ++i) {
            if (odak() && kosul(odak()))
                return true;
            tus(Qt::Key_Tab);
        }
        return odak() && kosul(odak());
    }
    bool tablaBul(QWidget* hedef, int enFazla = 80)
    {
        return tablaBul([hedef](QWidget* w) { return w == hedef; }, enFazla);
    }

    // The page of type T on top, once it is there and loaded.
    template <class T>
    T* ustteBekle()
    {
        if (!QTest::qWaitFor([this] { return qobject_cast<T*>(ust()) && ust()->isIlkKareCizildi(); }, SINIR))
            return nullptr;
        return qobject_cast<T*>(ust());
    }

private:
    void _odakGorunur(const QString& ne)
    {
        QWidget* w = odak();
        if (!w) {
            hatalar << ne + QStringLiteral(": no focus");
            return;
        }
        if (!w->isVisible())
            hatalar << ne + QStringLiteral(": focus on a hidden %1").arg(QString::fromLatin1(w->metaObject()->className()));
    }

    void _acildi(QWidget* d)
    {
        ++acilanSayfalar;
        QWidget* w = odak();
        if (!w || !d->isAncestorOf(w))
            hatalar << QStringLiteral("a dialog opened without the focus in it");
        Adim adim = _adimlar.isEmpty() ? Adim(&KlavyeSurucusu::_kapat) : _adimlar.dequeue();
        // Inside the dialog's own wait, once it is open. A step that leaves
        // it open fails the test instead of holding it for ever.
        QMetaObject::invokeMethod(
            d,
            [this, p = QPointer<QWidget>(d), adim] {
                if (!p || !p->isVisible())
                    return;
                adim(p);
                if (p && p->isVisible()) {
                    hatalar << QStringLiteral("the keys left a dialog open");
                    _kapat(p);
                }
            },
            Qt::QueuedConnection);
    }

    // Escape; a notice that must be answered takes Enter.
    static void _kapat(QWidget* d)
    {
        QPointer<QWidget> p(d);
        const auto bas = [p](Qt::Key t) {
            QWidget* w = odak();
            QTest::keyClick(w && p->isAncestorOf(w) ? w : p.data(), t);
        };
        bas(Qt::Key_Escape);
        if (p && p->isVisible())
            bas(Qt::Key_Return);
        if (auto* k = qobject_cast<KatmanDialog*>(p.data()); k && k->isVisible())
            k->kapat();
    }

    ProgramOrtam& _p;
    QMetaObject::Connection _baglanti;
    QQueue<Adim> _adimlar;
};

// Keys pressed inside a dialog go where the user's go: to its focused part.
void dialogdaBas(QWidget* d, Qt::Key t, Qt::KeyboardModifiers kip = {})
{
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w && d->isAncestorOf(w) ? w : d, t, kip);
}

QString odakAdi()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("no focus");
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName() + QLatin1Char(' ')
           + w->accessibleName();
}

// The list of the page on top, once its records are shown.
AnimasyonluListe* listeBekle(Sayfa* sayfa)
{
    AnimasyonluListe* liste = sayfa ? sayfa->findChild<AnimasyonluListe*>() : nullptr;
    if (!liste || !QTest::qWaitFor([liste] { return liste->state()->adet() > 0; }, SINIR))
        return nullptr;
    return liste;
}

TEST(KlavyeIleHerSeyTest, ListelerSatirlarVeAsistanKlavyeyleKullanilir)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ProgramOrtam program;
    ASSERT_NO_FATAL_FAILURE(program.etkinBaslat());
    ASSERT_TRUE(program.sakinlesinceBekle(SINIR));
    KlavyeSurucusu k(program);
    Sayfa* ana = k.ust();
    ASSERT_EQ(ana->ad(), QStringLiteral("AnaEkran"));
    ana->setFocus(Qt::OtherFocusReason);

    const Dil& d = Dil::inst();
    const QStringList dugmeler{d.planlar(), d.salonlar(), d.ogrenciler(), d.dersler(), d.ogretmenler()};
    for (const QString& yazi : dugmeler) {
        SCOPED_TRACE(yazi.toStdString());
        const bool bulundu = k.tablaBul([&yazi, ana](QWidget* w) {
            auto* b = qobject_cast<QPushButton*>(w);
            return b && b->text() == yazi && ana->isAncestorOf(b);
        });
        ASSERT_TRUE(bulundu) << "Tab reaches the button";
        QWidget* dugme = k.odak();
        k.resim(QStringLiteral("ana_") + yazi);
        k.tus(Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() != ana; }, SINIR)) << "Space opens the list";
        Sayfa* liste = k.ust();
        ASSERT_NE(listeBekle(liste), nullptr) << "the records are shown";
        ASSERT_TRUE(k.tablaBul([](QWidget* w) { return w->objectName() == QLatin1String("animasyonluListeAlani"); }, 30))
            << "Tab reaches the list";
        QWidget* alan = k.odak();
        k.tus(Qt::Key_Down);
        k.resim(QStringLiteral("liste_") + yazi);
        const int once = k.acilanSayfalar;
        // The sheet opens with its first action current.
        QString ilkEylem;
        k.dialogda([&ilkEylem](QWidget* dialog) {
            QWidget* w = QApplication::focusWidget();
            ilkEylem = w && dialog->isAncestorOf(w) ? w->objectName() : QString();
            dialogdaBas(dialog, Qt::Key_Escape);
        });
        k.tus(Qt::Key_Return);
        EXPECT_EQ(k.acilanSayfalar, once + 1) << "Enter opens the row's sheet";
        EXPECT_EQ(ilkEylem, QStringLiteral("bottomSatir")) << "its first action is current";
        EXPECT_EQ(k.odak(), alan) << "the focus is back on the list";
        k.tus(Qt::Key_Menu);
        EXPECT_EQ(k.acilanSayfalar, once + 2) << "the menu key opens it too";
        EXPECT_EQ(k.odak(), alan);
        EXPECT_NE(k.odak(), Asistan::keyAsistan.data());
        k.tus(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() == ana; }, SINIR)) << "Escape leaves " << liste;
        // Back on the button that opened the list, and its ring shows.
        EXPECT_EQ(k.odak(), dugme) << odakAdi().toStdString();
        EXPECT_EQ(OdakCercevesi::hedef(), dugme);
        k.resim(QStringLiteral("geri_") + yazi);
    }

    // The how-to's "choose a way" opens with the focus on its first choice.
    if (auto* banner = ana->findChild<KullanimWidget*>(); banner && banner->isVisible()) {
        ASSERT_TRUE(k.tablaBul(banner));
        k.tus(Qt::Key_Space);
        auto* kullanim = k.ustteBekle<KullanimEkran>();
        ASSERT_NE(kullanim, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([kullanim] { return kullanim->findChild<QWidget*>(QStringLiteral("kullanimSatiri")); },
                                    SINIR));
        ASSERT_TRUE(k.tablaBul([](QWidget* w) { return w->objectName() == QLatin1String("kullanimSatiri"); }, 20));
        QString secenek;
        k.dialogda([&secenek](QWidget* dialog) {
            auto* s = qobject_cast<IsaretSatiri*>(QApplication::focusWidget());
            secenek = s && dialog->isAncestorOf(s) ? s->baslik() : QStringLiteral("-");
            dialogdaBas(dialog, Qt::Key_Escape);
        });
        QWidget* satir = k.odak();
        k.tus(Qt::Key_Return);
        EXPECT_EQ(secenek, DilGenel::inst().videosunuIzle());
        EXPECT_EQ(k.odak(), satir);
        EXPECT_EQ(OdakCercevesi::hedef(), satir) << "the row shows its ring again";
        k.tus(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() == ana; }, SINIR));
    }

    // The assistant's tab, reached by Tab, opens the panel with the focus in
    // it; Escape closes it and the focus, with its ring, goes back to the tab.
    if (Asistan::keyAsistan && Asistan::keyAsistan->isVisible()) {
        ASSERT_TRUE(k.tablaBul([](QWidget* w) { return w == Asistan::keyAsistan.data(); }));
        k.tus(Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([] { return OgreticiAsistanKatmani::acik() != nullptr; }, SINIR));
        OgreticiAsistanKatmani* panel = OgreticiAsistanKatmani::acik();
        EXPECT_TRUE(panel->isAncestorOf(k.odak())) << "the panel has the focus";
        k.resim(QStringLiteral("asistan"));
        k.tus(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return OgreticiAsistanKatmani::acik() == nullptr; }, SINIR));
        // The tab hides while the panel is open and takes the focus once it is back.
        EXPECT_TRUE(QTest::qWaitFor([&k] { return k.odak() && k.odak() == Asistan::keyAsistan.data(); }, SINIR))
            << odakAdi().toStdString();
        EXPECT_EQ(OdakCercevesi::hedef(), Asistan::keyAsistan.data());
        EXPECT_EQ(k.ust(), ana);
    }
    EXPECT_FALSE(k.adimKaldi());
    EXPECT_TRUE(k.hatalar.isEmpty()) << k.hatalar.join(QLatin1Char('\n')).toStdString();
    program.kapat();
}

// The first tour ends on the assistant's tab: the panel opens with a note
// over it. Once the note is answered the panel has the focus, so the user
// can type a search at once, and Escape closes it.
TEST(KlavyeIleHerSeyTest, IlkTurBitinceAsistanPaneliOdagiAlirVeEscapeKapatir)
{
    ProgramOrtam program;
    ASSERT_NO_FATAL_FAILURE(program.etkinBaslat());
    QPointer<OgreticiKatmani> tur;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (OgreticiKatmani* t : program.pencere->findChildren<OgreticiKatmani*>())
                if (t->isVisible())
                    tur = t;
            return !tur.isNull();
        },
        SINIR))
        << "the first tour shows";
    ASSERT_EQ(OgreticiAsistanKatmani::acik(), nullptr);
    KlavyeSurucusu k(program);

    // Enter walks the tour to its end, by keyboard only.
    for (int adim = 0; adim < 20 && tur && tur->isVisible(); ++adim) {
        ASSERT_EQ(k.odak(), tur.data()) << "the tour has the keys at step " << adim;
        k.tus(Qt::Key_Return);
    }
    ASSERT_TRUE(!tur || !tur->isVisible()) << "Enter ends the tour";
    ASSERT_TRUE(QTest::qWaitFor([] { return OgreticiAsistanKatmani::acik() != nullptr; }, SINIR));
    ASSERT_TRUE(QTest::qWaitFor([&k] { return k.acilanSayfalar == 1 && !KatmanDialog::ust(); }, SINIR))
        << "the note over the panel, answered";
    OgreticiAsistanKatmani* panel = OgreticiAsistanKatmani::acik();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return k.odak() == panel->panel()->aramaAlani(); }, SINIR)) << odakAdi().toStdString();
    k.resim(QStringLiteral("asistan_turdan_sonra"));
    k.tus(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return OgreticiAsistanKatmani::acik() == nullptr; }, SINIR)) << "Escape closes the panel";
    EXPECT_EQ(k.ust()->ad(), QStringLiteral("AnaEkran"));
    // The keys go on to work on the main screen.
    EXPECT_TRUE(QTest::qWaitFor([&k] { return k.odak() && k.odak()->isVisible(); }, SINIR));
    EXPECT_TRUE(k.hatalar.isEmpty()) << k.hatalar.join(QLatin1Char('\n')).toStdString();
    program.kapat();
}

// After a tour left by Escape the focus is on the screen it lay over, not
// on the assistant's tab that follows the tour in the focus chain.
void turdanSonraOdakYerinde(KlavyeSurucusu& k, Sayfa* sayfa)
{
    QWidget* w = k.odak();
    EXPECT_TRUE(w && (w == sayfa || sayfa->isAncestorOf(w))) << odakAdi().toStdString();
    EXPECT_NE(w, Asistan::keyAsistan.data());
}

// The focused language row, with its ring showing, or nullptr.
DilSatiri* odaktakiDilSatiri()
{
    auto* s = qobject_cast<DilSatiri*>(QApplication::focusWidget());
    return s && s->isVisible() && OdakCercevesi::hedef() == s ? s : nullptr;
}

// From the main screen, by keys: the side menu, its settings, the language
// row; German by typing on the list, Down and Enter, then English the same
// way. The chosen row keeps the focus and its ring through the redraw of
// the whole program, and Escape leaves the language screen with them on
// the language row of the settings.
void dilSecipGeriDon(KlavyeSurucusu& k, Sayfa* ana)
{
    const QString planlar = Dil::inst().planlar();
    ASSERT_TRUE(k.tablaBul([](QWidget* w) { return w->objectName() == QLatin1String("menuDugmesi"); }));
    k.tus(Qt::Key_Space);
    ASSERT_TRUE(k.tablaBul([](QWidget* w) { return w->objectName() == QLatin1String("ayarlar") && w->isVisible(); }, 40))
        << "Tab reaches the side menu's settings";
    k.tus(Qt::Key_Space);
    auto* ayarlar = k.ustteBekle<AyarlarEkran>();
    ASSERT_NE(ayarlar, nullptr);
    ASSERT_TRUE(k.tablaBul([](QWidget* w) { return qobject_cast<DilAyarWidget*>(w) != nullptr; }, 30));
    k.tus(Qt::Key_Space);
    auto* ekran = k.ustteBekle<DilAyarEkrani>();
    ASSERT_NE(ekran, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([ekran] { return ekran->controller()->isYuklendi(); }, SINIR));
    ASSERT_TRUE(k.tablaBul([](QWidget* w) { return qobject_cast<DilSatiri*>(w) != nullptr; }, 20));
    ASSERT_NE(odaktakiDilSatiri(), nullptr) << "the row shows its ring";
    EXPECT_EQ(odaktakiDilSatiri()->dil().languageCode, QStringLiteral("en")) << "on the language in use";
    k.resim(QStringLiteral("dil_listesi"));

    const auto sec = [&](const QString& arama, const QString& kod) {
        k.yaz(arama);
        ASSERT_EQ(k.odak(), ekran->baslikCubugu()->aramaAlani()) << "typing goes to the search";
        k.tus(Qt::Key_Down);
        ASSERT_TRUE(odaktakiDilSatiri() && odaktakiDilSatiri()->dil().languageCode == kod) << odakAdi().toStdString();
        k.tus(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return getKullanimdakiDilData().languageCode == kod; }, SINIR));
        // The whole program is drawn again; the chosen row has the focus and its ring.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                DilSatiri* s = odaktakiDilSatiri();
                return s && s->dil().languageCode == kod && s->isSecili() && k.ust() == ekran;
            },
            SINIR))
            << odakAdi().toStdString();
        k.resim(QStringLiteral("dil_") + kod);
    };
    ASSERT_NO_FATAL_FAILURE(sec(QStringLiteral("deu"), QStringLiteral("de")));
    EXPECT_NE(Dil::inst().planlar(), planlar) << "the program speaks German";
    ASSERT_NO_FATAL_FAILURE(sec(QStringLiteral("english"), QStringLiteral("en")));
    EXPECT_EQ(Dil::inst().planlar(), planlar);

    // Escape: the settings, with the ring on the language row made anew in English.
    k.tus(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() == ayarlar; }, SINIR));
    EXPECT_TRUE(QTest::qWaitFor([&] { return qobject_cast<DilAyarWidget*>(k.odak()) && OdakCercevesi::hedef() == k.odak(); },
                                SINIR))
        << odakAdi().toStdString();
    k.tus(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() == ana; }, SINIR));
    EXPECT_NE(k.odak(), Asistan::keyAsistan.data()) << odakAdi().toStdString();
}

// From the main screen, by keys: the teachers, the first teacher's sheet
// and its update; in the timetable Tab reaches the grid, Right the next
// lesson, Enter its class choice, Down and Enter a class; the cell made anew
// keeps the focus and its ring; Enter in the name field saves, and the list
// has the focus back.
void ogretmeneDersEkle(KlavyeSurucusu& k, Sayfa* ana)
{
    const Dil& d = Dil::inst();
    ASSERT_TRUE(k.tablaBul([&](QWidget* w) {
        auto* b = qobject_cast<QPushButton*>(w);
        return b && b->text() == d.ogretmenler() && ana->isAncestorOf(b);
    }));
    k.tus(Qt::Key_Space);
    auto* liste = k.ustteBekle<OgretmenListeEkran>();
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(listeBekle(liste), nullptr);
    ASSERT_TRUE(k.tablaBul([](QWidget* w) { return w->objectName() == QLatin1String("animasyonluListeAlani"); }, 30));
    QWidget* alan = k.odak();
    k.tus(Qt::Key_Home);
    const auto* ogretmen = static_cast<const OgretmenEntity*>(liste->liste()->state()->kayit(0).get());
    const qint64 uid = ogretmen->uid;
    k.dialogda([](QWidget* dialog) { dialogdaBas(dialog, Qt::Key_Return); }); // its first action: update
    k.tus(Qt::Key_Return);
    auto* editor = k.ustteBekle<OgretmenEditEkran>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->controller()->isYuklendi() && k.odak() == editor->adAlani()->alan(); }, SINIR));
    ProgramWidget* program = editor->program();
    ASSERT_TRUE(k.tablaBul(program->hucre(0, 1), 20)) << "Tab reaches the grid";
    EXPECT_EQ(OdakCercevesi::hedef(), program->hucre(0, 1));
    k.tus(Qt::Key_Right);
    ASSERT_EQ(k.odak(), program->hucre(0, 2));
    QStringList siniflar;
    k.dialogda([&siniflar](QWidget* dialog) {
        for (IsaretSatiri* s : dialog->findChildren<IsaretSatiri*>())
            siniflar << s->baslik();
        dialogdaBas(dialog, Qt::Key_Down);
        dialogdaBas(dialog, Qt::Key_Return);
    });
    k.tus(Qt::Key_Return);
    EXPECT_EQ(siniflar, (QStringList{"9A", "10B"}));
    EXPECT_EQ(program->hucre(0, 2)->text(), QStringLiteral("10B"));
    EXPECT_EQ(k.odak(), program->hucre(0, 2)) << odakAdi().toStdString();
    EXPECT_EQ(OdakCercevesi::hedef(), program->hucre(0, 2));
    EXPECT_EQ(k.ust(), editor) << "Enter on a cell saves nothing";
    k.resim(QStringLiteral("ogretmen_programi"));

    ASSERT_TRUE(k.tablaBul(editor->adAlani()->alan()));
    k.tus(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() == liste; }, SINIR)) << "saved and closed";
    EXPECT_EQ(k.odak(), alan) << odakAdi().toStdString();
    EXPECT_TRUE(liste->liste()->odakIsareti()->isVisible()) << "the current row shows its mark";
    const auto kayit = Veritabani::inst().ogretmen().getirFromUid(uid);
    ASSERT_TRUE(kayit);
    QStringList hucreler;
    for (const OgretmenProgramEntity& p : kayit->programlar)
        hucreler << QStringLiteral("%1:%2:%3").arg(p.gun).arg(p.saat).arg(p.sinifSube);
    hucreler.sort();
    EXPECT_EQ(hucreler, (QStringList{"0:1:9A", "0:2:10B"}));
    k.tus(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() == ana; }, SINIR));
}

// A plan from the plan list to a saved report with keys alone: the plan's
// name, its date from the date picker, its lesson hour, a whole course
// ticked by Space on its header, a hall, Enter to save, yes to the reports,
// OK on their settings, and from the file screen's sheet the seating
// documents saved into a folder. On the way, Escape on typed work asks
// first, and every screen and sheet that closes gives the focus, with its
// ring, back to what opened it.
TEST(KlavyeIleHerSeyTest, PlanListedenRaporaKlavyeyleYapilir)
{
    ProgramOrtam program;
    ASSERT_NO_FATAL_FAILURE(program.etkinBaslat());
    ASSERT_TRUE(program.sakinlesinceBekle(SINIR));
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    // The folder the user picks; the program writes the documents there.
    SahtePlatform platform;
    platform.klasor = klasor.path();
    PlatformServis::kur(&platform);
    struct Geri
    {
        ~Geri() { PlatformServis::kur(nullptr); }
    } geri;

    KlavyeSurucusu k(program);
    Sayfa* ana = k.ust();
    ana->setFocus(Qt::OtherFocusReason);
    const Dil& d = Dil::inst();
    const DilGenel& g = DilGenel::inst();

    // Plans, then the add button.
    ASSERT_TRUE(k.tablaBul([&](QWidget* w) {
        auto* b = qobject_cast<QPushButton*>(w);
        return b && b->text() == d.planlar() && ana->isAncestorOf(b);
    }));
    k.tus(Qt::Key_Space);
    auto* liste = k.ustteBekle<PlanListeEkran>();
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(listeBekle(liste), nullptr);
    ASSERT_TRUE(k.tablaBul(liste->ekleDugmesi()));
    k.tus(Qt::Key_Space);
    auto* editor = k.ustteBekle<PlanEditEkran>();
    ASSERT_NE(editor, nullptr);
    auto* plan = qobject_cast<PlanWidget*>(editor->sayfalar()->widget(0));
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.odak() == plan->adAlani(); }, SINIR)) << "the form opens in its name field";
    k.yaz(QStringLiteral("Final"));

    // Escape on typed work asks first; Escape on the question keeps the plan.
    QString soru;
    k.dialogda([&soru](QWidget* dialog) {
        for (QLabel* l : dialog->findChildren<QLabel*>())
            if (l->text() == DilGenel::inst().degisikliklerAtilsinMi())
                soru = l->text();
        dialogdaBas(dialog, Qt::Key_Escape);
    });
    k.tus(Qt::Key_Escape);
    EXPECT_EQ(soru, g.degisikliklerAtilsinMi());
    ASSERT_EQ(k.ust(), editor) << "kept";
    EXPECT_EQ(plan->adAlani()->text(), QStringLiteral("Final"));
    EXPECT_EQ(k.odak(), plan->adAlani());

    // The date: Tab, then Space opens the picker, Enter takes its day.
    k.tus(Qt::Key_Tab);
    ASSERT_EQ(k.odak(), plan->tarihAlani()) << odakAdi().toStdString();
    bool takvim = false;
    k.dialogda([&takvim](QWidget* dialog) {
        takvim = dialog->findChild<QCalendarWidget*>() != nullptr;
        dialogdaBas(dialog, Qt::Key_Right);
        dialogdaBas(dialog, Qt::Key_Return);
    });
    k.tus(Qt::Key_Space);
    EXPECT_TRUE(takvim);
    EXPECT_FALSE(plan->tarihAlani()->text().isEmpty()) << "the picked date is shown";
    EXPECT_EQ(k.odak(), plan->tarihAlani());
    // F4 opens it too; Escape there leaves the date as it was.
    const QString tarih = plan->tarihAlani()->text();
    const int acilan = k.acilanSayfalar;
    k.tus(Qt::Key_F4);
    EXPECT_EQ(k.acilanSayfalar, acilan + 1);
    EXPECT_EQ(plan->tarihAlani()->text(), tarih);
    k.tus(Qt::Key_Tab);
    ASSERT_EQ(k.odak(), plan->saatAlani()) << odakAdi().toStdString();
    k.yaz(QStringLiteral("1"));

    // A page by its button, then Space on a row of it.
    const auto sayfadaIsaretle = [&](int sayfa, const QString& satir) {
        ASSERT_TRUE(k.tablaBul(editor->findChild<QWidget*>(QStringLiteral("sayfa%1").arg(sayfa))));
        k.tus(Qt::Key_Space);
        ASSERT_TRUE(k.tablaBul([&](QWidget* w) {
            auto* s = qobject_cast<IsaretSatiri*>(w);
            return s && s->baslik() == satir;
        })) << "Tab reaches " << satir.toStdString();
        k.tus(Qt::Key_Space);
    };
    // The courses page: Space on the course's header ticks all its students.
    ASSERT_NO_FATAL_FAILURE(sayfadaIsaretle(1, QStringLiteral("Maths")));
    EXPECT_EQ(editor->controller()->secilenOgrenciSayisi.sessizDeger(), 6);
    k.resim(QStringLiteral("plan_dersler"));
    // The halls page: Space ticks the hall.
    ASSERT_NO_FATAL_FAILURE(sayfadaIsaretle(2, QStringLiteral("9A")));
    EXPECT_EQ(editor->controller()->toplamYer.sessizDeger(), 6);

    // Enter on the row saves (it does not untick it): the students of one
    // course sit side by side, which the user accepts; yes to the reports.
    k.dialogda([](QWidget* dialog) { dialogdaBas(dialog, Qt::Key_Return); });
    k.dialogda([](QWidget* dialog) { dialogdaBas(dialog, Qt::Key_Return); });
    k.tus(Qt::Key_Return);
    EXPECT_EQ(editor->controller()->eklenenPlanlar.size(), 1) << "saved";
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust()->ad() == QLatin1String("RaporAyarEkran") && k.ust()->isIlkKareCizildi(); },
                                SINIR))
        << k.ust()->ad().toStdString();
    Sayfa* ayarlar = k.ust();
    ASSERT_TRUE(k.tablaBul(ayarlar->findChild<QWidget*>(QStringLiteral("tamam")))) << "Tab reaches OK";
    k.tus(Qt::Key_Space);
    auto* dosyalar = k.ustteBekle<DosyaEkran>();
    ASSERT_NE(dosyalar, nullptr) << "the documents are made";
    // The file screen's first visit shows its tour: Escape leaves it.
    ASSERT_TRUE(QTest::qWaitFor([] { return OgreticiBase::getGosterildi(QStringLiteral("ogretici_dosya")); }, SINIR));
    for (int i = 0; i < 5 && program.katmanVar(); ++i)
        k.tus(Qt::Key_Escape);
    ASSERT_FALSE(program.katmanVar());
    turdanSonraOdakYerinde(k, dosyalar);
    AnimasyonluListe* belgeler = listeBekle(dosyalar);
    ASSERT_NE(belgeler, nullptr);
    // Every document is in its place before the arrows count rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return belgeler->state()->adet() == dosyalar->controller()->tumDosyalar.size(); }, SINIR));
    int pdf = -1;
    for (int i = 0; i < belgeler->state()->adet() && pdf < 0; ++i)
        if (static_cast<const DosyaData*>(belgeler->state()->kayit(i).get())->uzanti == QLatin1String("pdf"))
            pdf = i;
    ASSERT_GE(pdf, 0) << "a PDF among the documents";
    const auto* belge = static_cast<const DosyaData*>(belgeler->state()->kayit(pdf).get());
    const QString dosyaAdi = belge->ad + QStringLiteral(".pdf");
    ASSERT_TRUE(k.tablaBul([](QWidget* w) { return w->objectName() == QLatin1String("animasyonluListeAlani"); }, 30));
    for (int i = belgeler->guncelSira(); i < pdf; ++i)
        k.tus(Qt::Key_Down);
    ASSERT_EQ(belgeler->guncelSira(), pdf);
    // The file's sheet: Down to its second action, share or save, Enter.
    QString ikinci;
    k.dialogda([&ikinci](QWidget* dialog) {
        dialogdaBas(dialog, Qt::Key_Down);
        ikinci = QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName() : QString();
        dialogdaBas(dialog, Qt::Key_Return);
    });
    k.tus(Qt::Key_Return);
    EXPECT_EQ(ikinci, g.paylas());
    const QString yol = QDir(klasor.path()).filePath(dosyaAdi);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(yol).size() > 0; }, SINIR)) << yol.toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {yol, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(SINIR));
    const QString metin = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(metin.contains(QStringLiteral("9A"))) << metin.left(400).toStdString();

    // Back to the editor, empty for the next plan: Escape closes it at once,
    // and the list shows the new plan with the focus back on its add button.
    k.tus(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() == editor; }, SINIR)) << k.ust()->ad().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return plan->adAlani()->text().isEmpty(); }, SINIR));
    k.tus(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() == liste; }, SINIR)) << "nothing typed: no question";
    EXPECT_EQ(k.odak(), liste->ekleDugmesi()) << odakAdi().toStdString();
    EXPECT_EQ(OdakCercevesi::hedef(), liste->ekleDugmesi());
    // The list shows the two plans in their sorted order (the new one is
    // inserted, then the whole list sorted again).
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto& gosterilen = liste->liste()->state()->liste();
            const auto& sirali = liste->controller()->gosterilenler;
            if (sirali.size() != 2 || gosterilen.size() != sirali.size())
                return false;
            for (qsizetype i = 0; i < sirali.size(); ++i)
                if (gosterilen.at(i).get() != sirali.at(i).get())
                    return false;
            return true;
        },
        SINIR));
    EXPECT_EQ(program.gezgin->sayfalar().size(), 2);

    // The new plan's sheet: its first action (the reports) is current, and
    // "change seats by hand" is reached by the arrows.
    int sira = -1;
    for (int i = 0; i < liste->liste()->state()->adet(); ++i)
        if (static_cast<const PlanEntity*>(liste->liste()->state()->kayit(i).get())->ad == QLatin1String("Final"))
            sira = i;
    ASSERT_GE(sira, 0);
    ASSERT_TRUE(k.tablaBul([](QWidget* w) { return w->objectName() == QLatin1String("animasyonluListeAlani"); }, 30));
    QWidget* alan = k.odak();
    while (liste->liste()->guncelSira() < sira)
        k.tus(Qt::Key_Down);
    while (liste->liste()->guncelSira() > sira)
        k.tus(Qt::Key_Up);
    QStringList eylemler;
    k.dialogda([&eylemler](QWidget* dialog) {
        for (int i = 0; i < 2; ++i) {
            QWidget* w = QApplication::focusWidget();
            eylemler << (w ? w->accessibleName() : QString());
            dialogdaBas(dialog, Qt::Key_Down);
        }
        dialogdaBas(dialog, Qt::Key_Up);
        dialogdaBas(dialog, Qt::Key_Return);
    });
    k.tus(Qt::Key_Return);
    EXPECT_EQ(eylemler, (QStringList{g.raporlar(), d.yerleriEldenDegistir()}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust()->ad() == QLatin1String("ManuelYerlesimEkran") && k.ust()->isIlkKareCizildi(); },
                                SINIR))
        << k.ust()->ad().toStdString();
    k.tus(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() == liste; }, SINIR));
    EXPECT_EQ(k.odak(), alan) << "back on the list";

    // Escape from the list: back on the plans button, with its ring.
    k.tus(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return k.ust() == ana; }, SINIR));
    EXPECT_TRUE(qobject_cast<QPushButton*>(k.odak()) && static_cast<QPushButton*>(k.odak())->text() == d.planlar())
        << odakAdi().toStdString();

    // What the keys made is in the data base.
    EXPECT_EQ(Veritabani::inst().plan().kayitSayisi(), 2);

    // On from the saved report: a language chosen and back, a lesson in a
    // teacher's timetable.
    ASSERT_NO_FATAL_FAILURE(dilSecipGeriDon(k, ana));
    ASSERT_NO_FATAL_FAILURE(ogretmeneDersEkle(k, ana));
    EXPECT_FALSE(k.adimKaldi());
    EXPECT_TRUE(k.hatalar.isEmpty()) << k.hatalar.join(QLatin1Char('\n')).toStdString();
    program.kapat();
}

} // namespace
