/*
 * Drives the language screens with clicks and keys in a real window and checks what is shown, what
 * is saved and which files are written. The base fixture starts in English without edited files
 * and answers dialogs and toasts through sunucu. A switch has two stages: setDil saves the choice
 * at once, while the tables are loaded and the toast is shown when events run, so tests let events
 * run before they read texts. Some tests go below the screens and use DilDuzenlemeServis or
 * DilDuzenleController directly. DilDuzenleTest extends the fixture with a data folder and a small
 * edited German table for the editor.
 */
#include "support/SenaryoSunucu.h"

#include "engine/state/Gezgin.h"
#include "foundation/settings/AyarBase.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "languages/Dil.h"
#include "languages/DilBase.h"
#include "languages/DilGenel.h"
#include "languages/DilDuzenlemeServis.h"
#include "languages/ayar/DilDuzenleController.h"
#include "languages/ekran/DilAyarEkrani.h"
#include "languages/ekran/DilAyarWidget.h"
#include "languages/ekran/DilDuzenleEkran.h"
#include "languages/ekran/DilItemWidget.h"
#include "languages/ekran/DilListesi.h"
#include "languages/ekran/DilSatiri.h"
#include "languages/ekran/DilSecimEkran.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/OdakCercevesi.h"
#include "shell/root/AnaUygulama.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

namespace {

// An absent country equals an empty one, so "pt" alone finds the row without a country and not the
// one for PT. The script is not compared; rows that differ by script are taken by their index in
// the tests below. A missing row throws, which fails the test at once.
const DilData& satir(const QString& kod, const std::optional<QString>& ulke = std::nullopt)
{
    for (const DilData& d : dilDataListe()) {
        if (d.languageCode == kod && d.countryCode.value_or(QString()) == ulke.value_or(QString()))
            return d;
    }
    throw std::runtime_error("no such row");
}

QString belge(const QString& ad)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(ad);
}

// A file that cannot be opened and an empty file both give empty bytes, so tests that care about
// existence ask QFile::exists.
QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The delivered shared table's text of a key for a locale text.
QString teslimMetni(const QString& locale, const char* anahtar)
{
    // A locale without a file gives an empty text. A test that compares with it can therefore pass
    // on two empty strings unless it also checks that the text is not empty.
    const auto harita = DilBase::getDosyaIcerik(locale, DilType::genel);
    return harita ? harita->value(QString::fromLatin1(anahtar)).toString() : QString();
}

class DilAyarEkranTest : public ::testing::Test
{
protected:
    // The edited files are removed before the first load so that no earlier test can colour it.
    // With the system locale set to English and no choice saved, the load that follows gives the
    // English texts the tests start from.
    void SetUp() override
    {
        QDir(belge(QStringLiteral("ozel_dil"))).removeRecursively();
        GenelAyar::inst().init(&Dil::inst(), {}, {});
        GenelAyar::inst().setSistemLocale(Locale(QStringLiteral("en")));
        GenelAyar::inst().dilCevirileriniYukle(std::nullopt, false);
        DialogSunucu::kur(&sunucu);
        PlatformServis::kur(&platform);
        gezgin = new Gezgin;
        Gezgin::setAktif(gezgin);
        kok = new AnaUygulama(gezgin, QColor::fromRgba(AnaUygulama::tohumRengi), gezgin);
        // The editor test counts on a window of limited height: it checks that far fewer than its
        // 403 rows are built.
        gezgin->resize(420, 760);
        gezgin->show();
    }
    void TearDown() override
    {
        delete gezgin;
        // Objects given to deleteLater go away when their event runs. Sending those events here
        // frees them while sunucu and platform, which are members of this fixture, still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The string tables outlive the test: back to the English texts.
        GenelKutuServis::inst().dilAyar.temizle();
        // The saved choice had to be cleared first: a load without an explicit language would
        // otherwise read that choice instead of the system locale.
        GenelAyar::inst().dilCevirileriniYukle(std::nullopt, false);
        QDir(belge(QStringLiteral("ozel_dil"))).removeRecursively();
    }

    // Pushes a new page and waits until its controller has loaded. A time-out is recorded as a
    // failure, but the page is still returned and the test goes on with it.
    template <class E>
    E* ac()
    {
        auto* e = new E;
        gezgin->push(e);
        EXPECT_TRUE(QTest::qWaitFor([e] { return e->controller()->isYuklendi(); }));
        return e;
    }
    // Lets the load started by a switch run.
    static void bekle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }

    static QStringList basliklar(DilListesi* liste)
    {
        QStringList sonuc;
        for (DilSatiri* s : liste->satirlar())
            sonuc << s->baslik();
        return sonuc;
    }

    // Records toasts, dialog titles and dialog messages, and answers dialogs from the queue
    // cevaplar in the order the answers were put in.
    SenaryoSunucu sunucu;
    SahtePlatform platform;
    // Deleted by hand in TearDown, so a test must not delete it.
    Gezgin* gezgin = nullptr;
    AnaUygulama* kok = nullptr;
};

TEST_F(DilAyarEkranTest, RowShowsTheSystemMarkUntilALanguageIsChosen)
{
    DilAyarWidget bos;
    EXPECT_EQ(bos.baslik(), DilGenel::inst().dil());
    // Without a saved choice the second line joins the word for "system", a hyphen and the
    // language's name for itself.
    EXPECT_EQ(bos.altBaslik(), DilGenel::inst().sistem() + QStringLiteral("-") + satir(QStringLiteral("en")).yerelAd);
    EXPECT_TRUE(getKullanimdakiDilData().isSistem.value_or(false));

    auto* e = ac<DilAyarEkrani>();
    e->controller()->setDil(satir(QStringLiteral("de")));
    bekle();
    DilAyarWidget secili;
    EXPECT_EQ(secili.altBaslik(), satir(QStringLiteral("de")).yerelAd);
    EXPECT_FALSE(getKullanimdakiDilData().isSistem.value_or(false));
}

TEST_F(DilAyarEkranTest, SwitchLoadsTheTablesOfTheChosenLanguage)
{
    // Code and country are what the saved record must hold, and locale names the delivered file
    // whose text must appear. They can differ: the row "iw" is saved as "iw" but reads the "he"
    // files.
    struct Durum { QString kod; std::optional<QString> ulke; QString locale; };
    const QList<Durum> durumlar = {
        {QStringLiteral("fr"), QStringLiteral("CA"), QStringLiteral("fr_CA")},
        // Brazilian Portuguese is the row "pt" without a country.
        {QStringLiteral("pt"), std::nullopt, QStringLiteral("pt")},
        {QStringLiteral("pt"), QStringLiteral("PT"), QStringLiteral("pt_PT")},
        {QStringLiteral("iw"), std::nullopt, QStringLiteral("he")},
        {QStringLiteral("en"), std::nullopt, QStringLiteral("en")},
    };
    auto* e = ac<DilAyarEkrani>();
    for (const Durum& d : durumlar) {
        const DilData& dil = satir(d.kod, d.ulke);
        e->controller()->setDil(dil);
        bekle();
        EXPECT_EQ(DilGenel::inst().basarili(), teslimMetni(d.locale, "basarili")) << d.locale.toStdString();
        // Guards the comparison above, which would also hold if both texts were empty.
        EXPECT_FALSE(DilGenel::inst().basarili().isEmpty());
        const auto kayit = GenelAyar::inst().getKayitliDilAyar();
        ASSERT_TRUE(kayit);
        EXPECT_EQ(kayit->languageCode, d.kod);
        EXPECT_EQ(kayit->countryCode.value_or(QString()), d.ulke.value_or(QString()));
        EXPECT_FALSE(kayit->isDuzenlenmis.value_or(false));
    }
    // Five switches leave one record: a new choice replaces the saved one and does not add
    // another.
    EXPECT_EQ(GenelKutuServis::inst().dilAyar.uzunluk(), 1);
}

TEST_F(DilAyarEkranTest, FirstChoiceAddsTheRecordLaterOnesResetTheTutorialCheck)
{
    AyarServis& ayar = GenelAyar::inst().ayarServis();
    const int anahtar = int(AyarServis::Anahtar::ogreticiSonKontrolUtc);
    // 123 is just a mark that differs from 0. The first choice finds no record and leaves the mark
    // alone; the second changes an existing record and sets the value back to 0.
    ayar.setDeger(anahtar, 123, AyarGrup::genel);
    auto* e = ac<DilAyarEkrani>();
    e->controller()->setDil(satir(QStringLiteral("de")));
    EXPECT_EQ(ayar.ogreticiSonKontrolUtc(), 123);
    e->controller()->setDil(satir(QStringLiteral("tr")));
    EXPECT_EQ(ayar.ogreticiSonKontrolUtc(), 0);
    bekle();
}

// Clicking a row of the standard list confirms in the language just chosen,
// once, and a superseded quick switch confirms nothing of its own.
TEST_F(DilAyarEkranTest, SuccessToastIsWordedInTheNewLanguage)
{
    auto* e = ac<DilAyarEkrani>();
    // The body says what happened; the title "Successful" is not repeated.
    const QString ingilizce = DilGenel::inst().islemTamamlandi();
    const QString turkce = teslimMetni(QStringLiteral("tr"), "islemTamamlandi");
    // The toast can prove its language only if the Turkish and English texts differ, and the next
    // check makes sure that the body is not the title's text.
    ASSERT_NE(turkce, ingilizce);
    ASSERT_NE(ingilizce, DilGenel::inst().basarili());
    DilSatiri* tr = nullptr;
    for (DilSatiri* s : e->standartListe()->satirlar()) {
        if (s->dil().languageCode == u"tr")
            tr = s;
    }
    ASSERT_NE(tr, nullptr);
    QTest::mouseClick(tr, Qt::LeftButton);
    EXPECT_TRUE(sunucu.toastlar.isEmpty()) << "nothing is said before the new texts are loaded";
    bekle();
    EXPECT_EQ(sunucu.toastlar, QStringList{turkce});

    sunucu.toastlar.clear();
    // Both calls come before any event runs, so the German load is still waiting when English
    // replaces it. One toast must follow, in English.
    e->controller()->setDil(satir(QStringLiteral("de")));
    e->controller()->setDil(satir(QStringLiteral("en")));
    bekle();
    EXPECT_EQ(sunucu.toastlar, QStringList{ingilizce});
}

TEST_F(DilAyarEkranTest, QuickSecondSwitchWins)
{
    auto* e = ac<DilAyarEkrani>();
    // Nothing has run yet when the second choice arrives. After the events, the loaded texts and
    // the saved record must agree on German.
    e->controller()->setDil(satir(QStringLiteral("tr")));
    e->controller()->setDil(satir(QStringLiteral("de")));
    bekle();
    EXPECT_EQ(DilGenel::inst().basarili(), teslimMetni(QStringLiteral("de"), "basarili"));
    EXPECT_EQ(GenelAyar::inst().getKayitliDilAyar()->languageCode, QStringLiteral("de"));
}

TEST_F(DilAyarEkranTest, RightToLeftLanguageMirrorsTheProgram)
{
    auto* e = ac<DilAyarEkrani>();
    e->controller()->setDil(satir(QStringLiteral("ar")));
    bekle();
    EXPECT_EQ(qApp->layoutDirection(), Qt::RightToLeft);
    // The page takes over the direction of the application a little later, so this is waited for
    // and not checked at once.
    EXPECT_TRUE(QTest::qWaitFor([e] { return e->layoutDirection() == Qt::RightToLeft; }));
    // Besides checking the way back, this keeps the direction, which belongs to the whole
    // application, from staying mirrored for later tests.
    e->controller()->setDil(satir(QStringLiteral("en")));
    bekle();
    EXPECT_EQ(qApp->layoutDirection(), Qt::LeftToRight);
}

// Every row's two lines start at the reading start of the interface, each
// name isolated in its own direction: Latin names in the Arabic list and the
// Arabic name in the English list stand where the others do.
TEST_F(DilAyarEkranTest, RowLinesStartWhereTheInterfaceReads)
{
    for (const char* kod : {"ar", "en"}) {
        SCOPED_TRACE(kod);
        const bool rtl = QByteArray(kod) == "ar";
        auto* e = ac<DilAyarEkrani>();
        e->controller()->setDil(satir(QString::fromLatin1(kod)));
        bekle();
        // The page is closed and opened again so that its rows are built under the new direction
        // from the start. Sending the deferred deletions makes sure that the old page is gone by
        // then.
        gezgin->pop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        e = ac<DilAyarEkrani>();
        const QList<DilSatiri*> satirlar = e->standartListe()->satirlar();
        ASSERT_GT(satirlar.size(), 10);
        // Counts the names of each direction. Both counts must end above zero, or the checks in
        // the loop would have covered names of one direction alone.
        int latin = 0, arapca = 0;
        for (DilSatiri* s : satirlar) {
            for (const char* ad : {"baslik", "altBaslik"}) {
                const auto* l = s->findChild<QLabel*>(QString::fromLatin1(ad));
                ASSERT_NE(l, nullptr);
                if (l->text().isEmpty())
                    continue;
                // The label as a whole must read in the direction of the interface whatever script
                // the name uses. The alignment is checked too, because both decide where the line
                // starts.
                EXPECT_EQ(l->text().isRightToLeft(), rtl) << s->baslik().toStdString();
                EXPECT_EQ(bool(l->alignment() & Qt::AlignRight), rtl) << s->baslik().toStdString();
            }
            const QString baslik = s->findChild<QLabel*>(QStringLiteral("baslik"))->text();
            // U+2068 opens a run that takes its direction from its own first strong character, and
            // U+2069 closes it. The name thus keeps its own direction without turning the line
            // around it.
            EXPECT_TRUE(baslik.contains(QChar(0x2068) + s->baslik() + QChar(0x2069))) << "isolated";
            (s->baslik().isRightToLeft() ? arapca : latin)++;
        }
        EXPECT_GT(latin, 0);
        EXPECT_GT(arapca, 0);
        // Pictures are saved only when VIRELSA_SHOT_DIR is set; the checks do not depend on them.
        if (!qEnvironmentVariableIsEmpty("VIRELSA_SHOT_DIR")) {
            QTest::qWait(300);
            gezgin->grab().save(QString::fromLocal8Bit(qgetenv("VIRELSA_SHOT_DIR")) + QStringLiteral("/diller_%1.png").arg(QString::fromLatin1(kod)));
        }
        gezgin->pop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DilAyarEkranTest, InUseMarkFollowsScriptAndCountry)
{
    auto* e = ac<DilAyarEkrani>();
    DilAyarController* c = e->controller();
    const DilData& pt = satir(QStringLiteral("pt"));
    const DilData& ptPT = satir(QStringLiteral("pt"), QStringLiteral("PT"));
    // The saved choice has no country, so the country is not compared and both Portuguese rows
    // count as chosen. Once a country is saved, as further down, just the row with that country
    // matches.
    c->setDil(pt);
    EXPECT_TRUE(c->isSecili(pt, false));
    EXPECT_TRUE(c->isSecili(ptPT, false));
    // The second argument asks about the edited list. The saved choice is a delivered language, so
    // the same row is not marked there.
    EXPECT_FALSE(c->isSecili(pt, true));
    c->setDil(ptPT);
    EXPECT_FALSE(c->isSecili(pt, false));
    EXPECT_TRUE(c->isSecili(ptPT, false));
    bekle();
    // The rows on the screen carry the mark.
    int isaretli = 0;
    for (DilSatiri* s : e->standartListe()->satirlar())
        isaretli += s->isSecili() ? 1 : 0;
    EXPECT_EQ(isaretli, 1);
}

// The language list by keys: one Tab stop on the language in use; the
// arrows, Home and End move the current row with its ring; a typed letter
// opens the search with it, Down goes to the first match, Enter chooses it;
// the row chosen keeps the focus, ring and all, through the redraw of the
// whole program that the switch starts.
TEST_F(DilAyarEkranTest, LanguagesAreChosenByKeys)
{
    OdakCercevesi::kur();
    // Keys reach a widget through the focus, and the focus needs an active window, so the test
    // cannot start before the window is active.
    gezgin->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(gezgin));
    auto* e = ac<DilAyarEkrani>();
    const auto odak = [] { return QApplication::focusWidget(); };
    // A row counts as focused only if it is visible and the focus ring is on it too, so each later
    // check covers focus and ring together. Otherwise the answer is null, and kod() turns that
    // into "-".
    const auto odaktaki = [&]() -> DilSatiri* {
        auto* s = qobject_cast<DilSatiri*>(odak());
        return s && s->isVisible() && OdakCercevesi::hedef() == s ? s : nullptr;
    };
    const auto kod = [&]() { return odaktaki() ? odaktaki()->dil().languageCode : QStringLiteral("-"); };
    // Each letter on whatever has the focus then, as a user types.
    const auto yaz = [&](const QString& metin) {
        for (const QChar c : metin)
            QTest::keyClick(odak(), c.toLatin1());
    };

    // Tab from the back button reaches the language in use (no edited
    // language: the standard list); the next Tab leaves the list.
    e->findChild<QWidget*>(QLatin1String(Sayfa::geriDugmesiAdi))->setFocus(Qt::TabFocusReason);
    // Ten steps at most, so that a list the Tab key cannot reach ends in a failed check and not in
    // an endless loop.
    for (int i = 0; i < 10 && !qobject_cast<DilSatiri*>(odak()); ++i) {
        QTest::keyClick(odak(), Qt::Key_Tab);
    }
    EXPECT_EQ(kod(), QStringLiteral("en"));
    QTest::keyClick(odak(), Qt::Key_Tab);
    EXPECT_FALSE(qobject_cast<DilSatiri*>(odak())) << "one Tab stop";
    // Shift+Tab must come back to the same row, not to the first or last one of the list.
    QTest::keyClick(odak(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(kod(), QStringLiteral("en"));

    const QList<DilSatiri*> satirlar = e->standartListe()->satirlar();
    // The steps below are given relative to the English row, so they hold wherever it stands in
    // the list, provided that it is not the first.
    const qsizetype en = satirlar.indexOf(odaktaki());
    struct Adim
    {
        Qt::Key tus;
        qsizetype sira;
    };
    // The steps also test both ends: Up on row 0 stays on 0, and Down on the last row stays there,
    // so the current row does not wrap around.
    for (const Adim& a : {Adim{Qt::Key_Down, en + 1}, Adim{Qt::Key_Up, en}, Adim{Qt::Key_Up, en - 1},
                          Adim{Qt::Key_Home, 0}, Adim{Qt::Key_Up, 0}, Adim{Qt::Key_End, satirlar.size() - 1},
                          Adim{Qt::Key_Down, satirlar.size() - 1}, Adim{Qt::Key_Home, 0}}) {
        QTest::keyClick(odak(), a.tus);
        SCOPED_TRACE(QKeySequence(a.tus).toString().toStdString());
        ASSERT_NE(odaktaki(), nullptr);
        EXPECT_EQ(satirlar.indexOf(odaktaki()), a.sira);
    }

    // Typing on a row searches; Down, then Enter, chooses the match.
    yaz(QStringLiteral("deu"));
    QLineEdit* arama = e->baslikCubugu()->aramaAlani();
    EXPECT_EQ(odak(), arama);
    // All three letters have arrived, including the first one, which was typed on a row and had to
    // be handed on to the field.
    EXPECT_EQ(arama->text(), QStringLiteral("deu"));
    EXPECT_EQ(basliklar(e->standartListe()), QStringList{"Deutsch"});
    QTest::keyClick(odak(), Qt::Key_Down);
    ASSERT_EQ(kod(), QStringLiteral("de"));
    QTest::keyClick(odak(), Qt::Key_Return);
    // Two things are awaited in turn: first the German table, then below the title of the rebuilt
    // page. Looking for the focus earlier could find a row from before the redraw.
    ASSERT_TRUE(QTest::qWaitFor([] { return DilGenel::inst().basarili() == teslimMetni(QStringLiteral("de"), "basarili"); }));
    EXPECT_EQ(getKullanimdakiDilData().languageCode, QStringLiteral("de"));
    // The screen is built again in German, the search closed; the chosen
    // row has the focus and its ring.
    ASSERT_TRUE(QTest::qWaitFor([&] { return e->baslikYazisi()->text() == DilGenel::inst().dilAyarlari(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return kod() == QStringLiteral("de"); })) << odak()->metaObject()->className();
    EXPECT_TRUE(odaktaki() && odaktaki()->isSecili());

    // Back to English the same way; Escape in the search gives the focus back to the list.
    yaz(QStringLiteral("xq"));
    EXPECT_EQ(odak(), e->baslikCubugu()->aramaAlani());
    // The text "xq" was never used to choose anything, so leaving the search must land on the
    // language in use, German.
    QTest::keyClick(odak(), Qt::Key_Escape);
    EXPECT_EQ(kod(), QStringLiteral("de"));
    yaz(QStringLiteral("english"));
    EXPECT_EQ(basliklar(e->standartListe()), QStringList{"English"});
    QTest::keyClick(odak(), Qt::Key_Down);
    // Space chooses the row here, where Return did it before, so both keys are covered.
    QTest::keyClick(odak(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([] { return getKullanimdakiDilData().languageCode == QStringLiteral("en"); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return kod() == QStringLiteral("en") && odaktaki()->isSecili(); }));
}

// The picker by keys: Enter on a row answers it.
TEST_F(DilAyarEkranTest, PickerAnswersTheRowChosenByKeys)
{
    OdakCercevesi::kur();
    gezgin->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(gezgin));
    gezgin->push(new Sayfa);
    std::optional<DilData> cevap;
    // Kept apart from cevap, because an empty answer is a valid one and would look the same as no
    // answer yet.
    bool cevaplandi = false;
    DilSecimEkran::sec(gezgin->ust(), [&](const std::optional<DilData>& d) {
        cevap = d;
        cevaplandi = true;
    });
    auto* secim = qobject_cast<DilSecimEkran*>(gezgin->ust());
    ASSERT_NE(secim, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([secim] { return secim->controller()->isYuklendi(); }));
    ASSERT_TRUE(secim->liste()->odakla());
    // The focus starts on the first row, so one Down leads to the second. The answer is compared
    // with index 1 of dilDataListe(), which also checks that the picker keeps that order.
    EXPECT_EQ(OdakCercevesi::hedef(), secim->liste()->satirlar().first());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevaplandi; }));
    ASSERT_TRUE(cevap);
    EXPECT_EQ(cevap->languageCode, dilDataListe().at(1).languageCode);
}

TEST_F(DilAyarEkranTest, SearchFiltersOnlyTheStandardList)
{
    auto* e = ac<DilAyarEkrani>();
    // 73 is the number of delivered languages. A new language changes it here and in the picker
    // test below.
    EXPECT_EQ(e->standartListe()->satirlar().size(), 73);
    QTest::mouseClick(e->findChild<QWidget*>(QStringLiteral("araDugmesi")), Qt::LeftButton);
    QTest::keyClicks(e->baslikCubugu()->aramaAlani(), QStringLiteral("zzzq"));
    EXPECT_TRUE(e->standartListe()->satirlar().isEmpty());
    // The edited list shows its own empty text because no edited language exists, not because the
    // search has emptied it.
    EXPECT_EQ(e->duzenlenmisListe()->findChild<QLabel*>(QStringLiteral("bosMetin")) != nullptr, true);
}

TEST_F(DilAyarEkranTest, PickerSearchFindsEnglishByCapitals)
{
    auto* e = ac<DilSecimEkran>();
    EXPECT_EQ(e->liste()->satirlar().size(), 73);
    QTest::mouseClick(e->findChild<QWidget*>(QStringLiteral("araDugmesi")), Qt::LeftButton);
    // Capitals must find names written in small letters. The check for fewer than 73 rows below
    // rules out a filter that lets every row through.
    QTest::keyClicks(e->baslikCubugu()->aramaAlani(), QStringLiteral("EN"));
    bool english = false;
    for (DilSatiri* s : e->liste()->satirlar())
        english = english || s->dil().languageCode == QStringLiteral("en");
    EXPECT_TRUE(english);
    EXPECT_LT(e->liste()->satirlar().size(), 73);
    // Emptying the field brings back the full list, so the next search starts from all rows and
    // not from the last result.
    e->baslikCubugu()->aramaAlani()->clear();
    EXPECT_EQ(e->liste()->satirlar().size(), 73);
    QTest::keyClicks(e->baslikCubugu()->aramaAlani(), QStringLiteral("qqqzz"));
    EXPECT_TRUE(e->liste()->satirlar().isEmpty());
}

// Adds "de" through the real picker: the add text, then the row's click.
DilAyarEkrani* deEkle(Gezgin* gezgin, DilAyarEkrani* e)
{
    QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("ekleDugmesi")), Qt::LeftButton);
    auto* secim = qobject_cast<DilSecimEkran*>(gezgin->sayfalar().last());
    // If the picker does not open or load, nothing is added and the page is returned as it was.
    // The callers notice this through their own checks on files and lists.
    if (!secim)
        return e;
    if (!QTest::qWaitFor([secim] { return secim->controller()->isYuklendi(); }))
        return e;
    for (DilSatiri* s : secim->liste()->satirlar()) {
        if (s->dil().languageCode == QStringLiteral("de")) {
            QTest::mouseClick(s, Qt::LeftButton);
            // The click answers the picker and closes it, so the loop must not go on over its
            // rows.
            break;
        }
    }
    return e;
}

TEST_F(DilAyarEkranTest, AddingCopiesTheDeliveredTablesAndSwitchesToThem)
{
    auto* e = ac<DilAyarEkrani>();
    deEkle(gezgin, e);
    EXPECT_EQ(gezgin->sayfalar().last(), e);
    const QString genelYol = belge(QStringLiteral("ozel_dil/genel/de.json"));
    const QString uygYol = belge(QStringLiteral("ozel_dil/de.json"));
    // The new files match the delivered tables byte for byte, so adding a language does not change
    // any text or the order of the keys.
    EXPECT_EQ(oku(genelYol), DilBase::getDosyaIcerik(QStringLiteral("de"), DilType::genel)->toJson());
    EXPECT_EQ(oku(uygYol), DilBase::getDosyaIcerik(QStringLiteral("de"), DilType::uygulama)->toJson());
    ASSERT_EQ(e->controller()->duzenlenmisListe.sessizDeger().size(), 1);
    // Adding a language also chooses it: the saved choice already points to the edited copy,
    // before any further events run.
    EXPECT_TRUE(GenelAyar::inst().getKayitliDilAyar()->isDuzenlenmis.value_or(false));
    bekle();

    // The edited table is what the program shows.
    DilHaritasi harita;
    ASSERT_TRUE(DilHaritasi::fromJson(oku(genelYol), harita));
    harita.ekle(QStringLiteral("basarili"), QStringLiteral("Prima gemacht"));
    { QFile f(genelYol); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write(harita.toJson()); }
    // The same language is chosen again to make the program read the changed file; writing the
    // file alone does not touch the loaded table.
    e->controller()->setDil(e->controller()->duzenlenmisListe.sessizDeger().first(), true);
    bekle();
    EXPECT_EQ(DilGenel::inst().basarili(), QStringLiteral("Prima gemacht"));

    // A damaged edited table gives the delivered one, not English.
    { QFile f(genelYol); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("{\"basarili\":"); }
    // The file now ends in the middle of its JSON and cannot be parsed. The saved choice is still
    // the edited German, and the load takes the delivered German table in its place.
    GenelAyar::inst().dilCevirileriniYukle(std::nullopt, false);
    EXPECT_EQ(DilGenel::inst().basarili(), teslimMetni(QStringLiteral("de"), "basarili"));
    { QFile f(genelYol); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write(harita.toJson()); }

    // The edit text opens the editor for the language; back returns here.
    QTest::mouseClick(e->duzenlenmisListe()->findChild<QPushButton*>(QStringLiteral("duzenleDugmesi")), Qt::LeftButton);
    auto* editor = qobject_cast<DilDuzenleEkran*>(gezgin->sayfalar().last());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([editor] { return editor->controller()->isYuklendi(); }));
    EXPECT_EQ(editor->controller()->dilData.languageCode, QStringLiteral("de"));
    // The addresses are compared: the editor must work with the service object of this page, not
    // with one of its own.
    EXPECT_EQ(editor->controller()->dilDuzenlemeServis, &e->controller()->servis());
    gezgin->pop();
    EXPECT_EQ(gezgin->sayfalar().last(), e);

    // Adding it again is refused and leaves the files alone.
    const QByteArray onceki = oku(genelYol);
    sunucu.toastlar.clear();
    // The second attempt goes through the same picker. It must leave the bytes of the edited file
    // and the length of the list unchanged and say that the language already exists.
    deEkle(gezgin, e);
    EXPECT_EQ(oku(genelYol), onceki);
    ASSERT_FALSE(sunucu.toastlar.isEmpty());
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().itemZatenMevcut(DilGenel::inst().dil()));
    EXPECT_EQ(e->controller()->duzenlenmisListe.sessizDeger().size(), 1);
}

TEST_F(DilAyarEkranTest, LeavingThePickerAddsNothing)
{
    auto* e = ac<DilAyarEkrani>();
    QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("ekleDugmesi")), Qt::LeftButton);
    // Going back closes the picker without a row being clicked, so there must be no list entry, no
    // file and no toast.
    gezgin->pop();
    EXPECT_TRUE(e->controller()->duzenlenmisListe.sessizDeger().isEmpty());
    EXPECT_FALSE(QDir(belge(QStringLiteral("ozel_dil"))).exists(QStringLiteral("de.json")));
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
}

TEST_F(DilAyarEkranTest, DeletingNeedsElevenConfirmations)
{
    auto* e = ac<DilAyarEkrani>();
    deEkle(gezgin, e);
    bekle();
    // Looks the button up again at each click, so no pointer is kept across the dialogs and
    // changes in between.
    auto silDugmesi = [e] { return e->duzenlenmisListe()->findChild<QPushButton*>(QStringLiteral("silDugmesi")); };
    const QString uygYol = belge(QStringLiteral("ozel_dil/de.json"));

    // Refusing the eleventh keeps the language.
    sunucu.dialoglar.clear();
    // Ten answers of yes followed by one no: the last dialog alone is enough to stop the deletion.
    for (int i = 0; i < 10; ++i)
        sunucu.cevaplar.enqueue(true);
    sunucu.cevaplar.enqueue(false);
    QTest::mouseClick(silDugmesi(), Qt::LeftButton);
    EXPECT_EQ(sunucu.dialoglar.size(), 11);
    EXPECT_TRUE(QFile::exists(uygYol));
    EXPECT_EQ(e->controller()->duzenlenmisListe.sessizDeger().size(), 1);

    sunucu.dialoglar.clear();
    // No answers are queued this time. The result shows that sunucu then says yes, and after
    // eleven dialogs both files and the list entry are gone.
    QTest::mouseClick(silDugmesi(), Qt::LeftButton);
    EXPECT_EQ(sunucu.dialoglar.size(), 11);
    EXPECT_FALSE(QFile::exists(uygYol));
    EXPECT_FALSE(QFile::exists(belge(QStringLiteral("ozel_dil/genel/de.json"))));
    EXPECT_TRUE(e->controller()->duzenlenmisListe.sessizDeger().isEmpty());

    // The deleted language stays chosen; the next load finds no files and reads English.
    EXPECT_TRUE(GenelAyar::inst().getKayitliDilAyar()->isDuzenlenmis.value_or(false));
    GenelAyar::inst().dilCevirileriniYukle(std::nullopt, false);
    EXPECT_EQ(DilGenel::inst().basarili(), teslimMetni(QStringLiteral("en"), "basarili"));
}

TEST_F(DilAyarEkranTest, ScriptAndRegionLanguagesListAsThemselves)
{
    // The rows at 59 and 72 are taken by index because satir() cannot tell scripts apart. In the
    // order of this list the files are pt_PT, sr_Latn, zh_Hant and he.
    const QList<DilData> eklenecek = {satir(QStringLiteral("pt"), QStringLiteral("PT")), dilDataListe().at(59),
                                      dilDataListe().at(72), satir(QStringLiteral("iw"))};
    DilDuzenlemeServis servis;
    servis.getListe();
    for (const DilData& dil : eklenecek)
        ASSERT_TRUE(servis.dilEkle(dil).has_value()) << dil.yerelAd.toStdString();
    for (const char* ad : {"pt_PT", "sr_Latn", "zh_Hant", "he"}) {
        EXPECT_TRUE(QFile::exists(belge(QStringLiteral("ozel_dil/%1.json").arg(QLatin1String(ad))))) << ad;
        EXPECT_TRUE(QFile::exists(belge(QStringLiteral("ozel_dil/genel/%1.json").arg(QLatin1String(ad))))) << ad;
    }
    // A second service has none of the first one's memory, so its list has to come from the files
    // on disk.
    DilDuzenlemeServis yeni;
    const QList<DilData> liste = yeni.getListe();
    ASSERT_EQ(liste.size(), eklenecek.size());
    for (const DilData& dil : eklenecek) {
        // A file name must lead back to exactly the row it was made from. The name and the locale
        // text are both compared, since languages with the same code differ in script or country.
        const std::optional<DilData> bulunan = yeni.getMevcutDil(dil);
        ASSERT_TRUE(bulunan.has_value()) << dil.yerelAd.toStdString();
        EXPECT_EQ(bulunan->yerelAd, dil.yerelAd);
        EXPECT_EQ(bulunan->getLocaleMetni(), dil.getLocaleMetni());
    }
    // The edited Traditional Chinese reads its own file, not another's.
    const auto harita = yeni.getDilMap(*yeni.getMevcutDil(dilDataListe().at(72)), true);
    // The second argument asks for the shared table, which is why the result is compared with the
    // delivered shared file.
    ASSERT_TRUE(harita.has_value());
    EXPECT_EQ(harita->toJson(), DilBase::getDosyaIcerik(QStringLiteral("zh_Hant"), DilType::genel)->toJson());
}

TEST_F(DilAyarEkranTest, SavingWritesBothTablesAndSendsTheirBytes)
{
    // A copy is marked as edited, so the row in the common language list stays as it is.
    DilData ptPT = satir(QStringLiteral("pt"), QStringLiteral("PT")).getKopya();
    ptPT.isDuzenlenmis = true;
    QList<QPair<QString, QByteArray>> gonderilen;
    // The uploader is set for the whole service class and holds references to variables of this
    // test. It has to be taken out again before they go out of scope.
    DilDuzenlemeServis::setYukleyici([&](const QString& ad, const QByteArray& icerik, std::function<void(bool)> bitti) {
        gonderilen.append({ad, icerik});
        bitti(false); // offline: the local save still holds
    });
    DilDuzenlemeServis servis;
    bool bitti = false;
    // The last value of a row names its table: true for the shared one, false for the app table.
    const QList<DilDuzenlemeServis::Satir> satirlar = {
        {QStringLiteral("tamam"), QStringLiteral("Está bem ✓ ύ"), true},
        {QStringLiteral("ekle"), QStringLiteral("Adicionar"), true},
        {QStringLiteral("ekranHenuzHazirDegil"), QStringLiteral("Ainda não"), false},
    };
    EXPECT_TRUE(servis.onKaydet(ptPT, satirlar, [&] { bitti = true; }));
    DilDuzenlemeServis::setYukleyici({});
    EXPECT_TRUE(bitti);
    const QByteArray genel = oku(belge(QStringLiteral("ozel_dil/genel/pt_PT.json")));
    const QByteArray uyg = oku(belge(QStringLiteral("ozel_dil/pt_PT.json")));
    // The file keeps the order of the rows and holds the letters as plain UTF-8, not as escapes.
    EXPECT_EQ(genel, QStringLiteral(R"({"tamam":"Está bem ✓ ύ","ekle":"Adicionar"})").toUtf8());
    EXPECT_EQ(uyg, QStringLiteral(R"({"ekranHenuzHazirDegil":"Ainda não"})").toUtf8());
    // The shared table is sent first and the app table second. The table's prefix and the locale
    // text form the name, and the bytes sent equal those in the file.
    ASSERT_EQ(gonderilen.size(), 2);
    EXPECT_EQ(gonderilen.at(0).first, QStringLiteral("genel_pt_PT"));
    EXPECT_EQ(gonderilen.at(0).second, genel);
    EXPECT_EQ(gonderilen.at(1).first, QStringLiteral("uygulama_pt_PT"));
    EXPECT_EQ(gonderilen.at(1).second, uyg);

    // Without a cloud client the save still holds.
    EXPECT_TRUE(servis.onKaydet(ptPT, satirlar));

    // A table that cannot be written is reported and keeps the file as it was.
    QFile::remove(belge(QStringLiteral("ozel_dil/genel/pt_PT.json")));
    // A folder with the file's name makes the write fail whatever rights the test runs with.
    ASSERT_TRUE(QDir().mkpath(belge(QStringLiteral("ozel_dil/genel/pt_PT.json"))));
    // The only row belongs to the app table, yet the save fails at the shared one, and the app
    // file keeps the bytes of the earlier save.
    EXPECT_FALSE(servis.onKaydet(ptPT, {{QStringLiteral("ekranHenuzHazirDegil"), QStringLiteral("x"), false}}));
    EXPECT_EQ(oku(belge(QStringLiteral("ozel_dil/pt_PT.json"))), uyg);
}

TEST_F(DilAyarEkranTest, EditorRoundTripKeepsEditsAndExtraKeys)
{
    DilDuzenlemeServis servis;
    servis.getListe();
    const std::optional<DilData> de = servis.dilEkle(satir(QStringLiteral("de")));
    ASSERT_TRUE(de.has_value());
    // An extra key and an internal one in the edited shared table.
    const QString genelYol = belge(QStringLiteral("ozel_dil/genel/de.json"));
    DilHaritasi harita;
    ASSERT_TRUE(DilHaritasi::fromJson(oku(genelYol), harita));
    // The first key is unknown to the delivered tables and must survive the editor; the second is
    // an internal one and gets no row there.
    harita.ekle(QStringLiteral("benimAnahtar"), QStringLiteral("Mein Text"));
    harita.ekle(QStringLiteral("ic__anahtar"), QStringLiteral("x"));
    { QFile f(genelYol); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write(harita.toJson()); }

    auto yukle = [&](DilDuzenleController& c) {
        // The argument has to be set before yukle(), which takes the language and the service from
        // it.
        c.arguman = DilDuzenleControllerArgument{*de, &servis};
        c.yukle();
    };
    auto bul = [](const DilDuzenleController& c, const QString& anahtar) -> DilEditPtr {
        for (const DilEditPtr& s : c.tumSatirlar) {
            if (s->anahtar == anahtar)
                return s;
        }
        return nullptr;
    };
    DilDuzenleController c;
    yukle(c);
    EXPECT_EQ(c.baslik.sessizDeger(), de->yerelAd);
    ASSERT_NE(bul(c, QStringLiteral("benimAnahtar")), nullptr);
    // The reference tables do not know this key, so the row is listed with an empty reference and
    // can still be edited.
    EXPECT_TRUE(bul(c, QStringLiteral("benimAnahtar"))->referansMetni.isEmpty());
    EXPECT_EQ(bul(c, QStringLiteral("ic__anahtar")), nullptr);
    const DilEditPtr basarili = bul(c, QStringLiteral("basarili"));
    ASSERT_NE(basarili, nullptr);
    EXPECT_EQ(basarili->referansMetni, teslimMetni(QStringLiteral("en"), "basarili"));
    basarili->duzenlenenMetin = QStringLiteral("Prima");

    // Search over the reference and the loaded texts.
    c.onAra(teslimMetni(QStringLiteral("en"), "basarili").toUpper());
    EXPECT_TRUE(c.gosterilenler.sessizDeger().contains(basarili));
    c.onAra(QString());
    EXPECT_EQ(c.gosterilenler.sessizDeger().size(), c.tumSatirlar.size());

    bool kaydedildi = false;
    // No uploader is set, so the save ends within this call and the flag can be read right after
    // it.
    c.onKaydet([&](bool tamam) { kaydedildi = tamam; });
    EXPECT_TRUE(kaydedildi);
    // A new controller reads the files again. Its loaded text shows what was really written, not
    // what the first controller still holds in memory.
    DilDuzenleController sonra;
    yukle(sonra);
    ASSERT_NE(bul(sonra, QStringLiteral("basarili")), nullptr);
    EXPECT_EQ(bul(sonra, QStringLiteral("basarili"))->yuklenenMetin, QStringLiteral("Prima"));
    ASSERT_NE(bul(sonra, QStringLiteral("benimAnahtar")), nullptr);
    // An equal number of rows means that the save neither lost nor added a key the editor shows.
    EXPECT_EQ(sonra.tumSatirlar.size(), c.tumSatirlar.size());

    // Chosen and restarted: the edited text is what the program shows.
    DilAyarEkrani* e = ac<DilAyarEkrani>();
    e->controller()->setDil(*de, true);
    bekle();
    EXPECT_EQ(DilGenel::inst().basarili(), QStringLiteral("Prima"));
}

// Replaces the file and creates its folders. A failed assertion leaves this function but not the
// test that called it.
void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << yol.toStdString();
    f.write(icerik);
}

// The editor over a small edited "de" whose texts are known, with delivered
// tables of its own: English and Turkish as shipped, the English shared table
// with one key left empty.
class DilDuzenleTest : public DilAyarEkranTest
{
protected:
    // The order matters. The delivered files are copied before the variable changes, the base
    // SetUp then loads from the new folder and deletes old edited copies, and the German files are
    // written after that. The service lists them last, so it finds them.
    void SetUp() override
    {
        _eskiVeri = qEnvironmentVariable("VIRELSA_DATA_DIR");
        for (const char* kod : {"en", "tr"}) {
            for (DilType tur : {DilType::genel, DilType::uygulama}) {
                const QString goreli = DilBase::varlikKlasoru(tur) + QLatin1String(kod) + QStringLiteral(".json");
                DilHaritasi harita;
                ASSERT_TRUE(DilHaritasi::fromJson(oku(Yapilandirma::varlik(goreli)), harita));
                // Gives the English reference a key with an empty text; the Turkish table gets no
                // such entry.
                if (tur == DilType::genel && QLatin1String(kod) == QLatin1String("en"))
                    harita.ekle(QStringLiteral("bosAnahtar"), QString());
                dosyaYaz(QDir(_veri.path()).filePath(goreli), harita.toJson());
            }
        }
        qputenv("VIRELSA_DATA_DIR", _veri.path().toUtf8());
        DilAyarEkranTest::SetUp();
        // Each key has a part to play: bosAnahtar meets the empty English reference, ic__x is
        // internal, and fremd is unknown to the reference. No German table is delivered in this
        // folder, so the rows come from these files alone.
        dosyaYaz(genelYol, R"({"tamam":"Gut","bosAnahtar":"Leer","ic__x":"z","fremd":"Extra","sil":"Löschen"})");
        dosyaYaz(uygYol, R"({"yer":"_item Dateien","zwei":"_adet Stück"})");
        de = satir(QStringLiteral("de")).getKopya();
        servis.getListe();
    }
    // The uploader of a test refers to its local variables and must go. The variable is set back
    // before the base TearDown, which loads the English texts once more.
    void TearDown() override
    {
        DilDuzenlemeServis::setYukleyici({});
        qputenv("VIRELSA_DATA_DIR", _eskiVeri.toUtf8());
        DilAyarEkranTest::TearDown();
    }

    void yukle(DilDuzenleController& c)
    {
        c.arguman = DilDuzenleControllerArgument{de, &servis};
        c.yukle();
    }
    static QStringList anahtarlar(const QList<DilEditPtr>& satirlar)
    {
        QStringList sonuc;
        for (const DilEditPtr& s : satirlar)
            sonuc << s->anahtar;
        return sonuc;
    }
    // Answers the row object itself, so a text set through it is an edit in the controller. A key
    // without a row gives null.
    static DilEditPtr bul(const DilDuzenleController& c, const QString& anahtar)
    {
        for (const DilEditPtr& s : c.tumSatirlar) {
            if (s->anahtar == anahtar)
                return s;
        }
        return nullptr;
    }

    QTemporaryDir _veri;
    QString _eskiVeri;
    const QString genelYol = belge(QStringLiteral("ozel_dil/genel/de.json"));
    const QString uygYol = belge(QStringLiteral("ozel_dil/de.json"));
    DilData de;
    DilDuzenlemeServis servis;
};

TEST_F(DilDuzenleTest, RowsFollowTheFilesAndSavingAppliesTheRules)
{
    DilDuzenleController c;
    yukle(c);
    EXPECT_FALSE(c.isMesgul.sessizDeger());
    // Shared rows first, in file order; the empty reference and the internal key are left out.
    EXPECT_EQ(anahtarlar(c.tumSatirlar), (QStringList{"tamam", "fremd", "sil", "yer", "zwei"}));
    // Without a search the shown list holds the same rows in the same order as the full one.
    EXPECT_EQ(anahtarlar(c.gosterilenler.sessizDeger()), anahtarlar(c.tumSatirlar));
    EXPECT_TRUE(bul(c, "tamam")->isGenel);
    EXPECT_FALSE(bul(c, "yer")->isGenel);
    EXPECT_EQ(bul(c, "tamam")->referansMetni, teslimMetni(QStringLiteral("en"), "tamam"));
    EXPECT_TRUE(bul(c, "fremd")->referansMetni.isEmpty());

    // yazilan is what the user types, and kaydedilen is what the save must make of it.
    struct Duzenleme { const char* anahtar; QString yazilan; QString kaydedilen; };
    const QList<Duzenleme> duzenlemeler = {
        {"tamam", QStringLiteral("Prima"), QStringLiteral("Prima")},
        {"sil", QString(), QStringLiteral("Löschen")},                         // emptied: the loaded text
        {"yer", QStringLiteral("Dateien"), QStringLiteral("_item Dateien")},   // placeholder lost
        {"zwei", QStringLiteral("_item Stück"), QStringLiteral("_item Stück")}, // another placeholder is kept
    };
    // A text loaded with a placeholder must still have one after the edit. "Dateien" has lost it
    // and goes back to "_item Dateien"; "_item Stück" has another one than "_adet Stück" and is
    // accepted.
    for (const Duzenleme& d : duzenlemeler)
        bul(c, d.anahtar)->duzenlenenMetin = d.yazilan;
    const QString kaydedildi = DilGenel::inst().itemKaydedildi(DilGenel::inst().dil());
    std::optional<bool> sonuc;
    c.onKaydet([&](bool tamam) { sonuc = tamam; });
    ASSERT_EQ(sonuc, true);
    EXPECT_EQ(sunucu.toastlar.last(), kaydedildi);
    // The file held five shared keys and now has three. What gets written are the rows, so
    // bosAnahtar and ic__x, which have none, disappear.
    EXPECT_EQ(oku(genelYol), QStringLiteral(R"({"tamam":"Prima","fremd":"Extra","sil":"Löschen"})").toUtf8());
    EXPECT_EQ(oku(uygYol), QStringLiteral(R"({"yer":"_item Dateien","zwei":"_item Stück"})").toUtf8());
    // The texts corrected by the save are also put back into the rows, so the editor shows what
    // the file holds.
    for (const Duzenleme& d : duzenlemeler)
        EXPECT_EQ(bul(c, d.anahtar)->duzenlenenMetin, d.kaydedilen) << d.anahtar;
    // Resetting after a save still goes back to what was loaded before it.
    EXPECT_EQ(bul(c, "tamam")->yuklenenMetin, QStringLiteral("Gut"));
}

TEST_F(DilDuzenleTest, SearchLooksAtReferenceAndLoadedTextsOnly)
{
    DilDuzenleController c;
    yukle(c);
    // An edit that is not yet saved. The search for "zauberwort" must find nothing, while "EXTRA"
    // still finds this row by its loaded text.
    bul(c, "fremd")->duzenlenenMetin = QStringLiteral("Zauberwort");
    struct Durum { QString aranan; QStringList bulunan; };
    const QList<Durum> durumlar = {
        {QStringLiteral("EXTRA"), {"fremd"}},
        {QStringLiteral("dateien"), {"yer"}},
        {teslimMetni(QStringLiteral("en"), "tamam").toUpper(), {"tamam"}},
        {QStringLiteral("zauberwort"), {}},
        {QStringLiteral("tamam"), {}}, // keys are not searched
        {QString(), {"tamam", "fremd", "sil", "yer", "zwei"}},
    };
    for (const Durum& d : durumlar) {
        c.onAra(d.aranan);
        EXPECT_EQ(anahtarlar(c.gosterilenler.sessizDeger()), d.bulunan) << d.aranan.toStdString();
    }
    // The shown rows are the same objects as the full list's.
    c.onAra(QStringLiteral("extra"));
    c.gosterilenler.sessizDeger().first()->duzenlenenMetin = QStringLiteral("x");
    EXPECT_EQ(bul(c, "fremd")->duzenlenenMetin, QStringLiteral("x"));
}

TEST_F(DilDuzenleTest, ReferenceFollowsTheInterfaceLanguageUntilAnotherIsPicked)
{
    {
        // The first controller lives in a block of its own and is gone before the language
        // changes, so the second one has to choose its reference afresh.
        DilDuzenleController c;
        yukle(c);
        EXPECT_EQ(c.referansDil->languageCode, QStringLiteral("en"));
    }
    DilAyarEkrani* e = ac<DilAyarEkrani>();
    e->controller()->setDil(satir(QStringLiteral("tr")));
    bekle();
    DilDuzenleController c;
    yukle(c);
    EXPECT_EQ(c.referansDil->languageCode, QStringLiteral("tr"));
    EXPECT_EQ(bul(c, "tamam")->referansMetni, teslimMetni(QStringLiteral("tr"), "tamam"));
    // The key left empty only in the English table is listed with a Turkish reference.
    EXPECT_NE(bul(c, "bosAnahtar"), nullptr);

    // Save, then pick: the notice comes first and even "cancel" opens the picker.
    QList<DilDuzenleController::Yanit> secimler;
    // Takes the place of the picker and keeps its answer function, so the test decides when and
    // with what the picker answers.
    c.dilSecici = [&](DilDuzenleController::Yanit y) { secimler << y; };
    sunucu.dialoglar.clear();
    sunucu.toastlar.clear();
    // Queues the "cancel" for the notice about the reference language.
    sunucu.cevaplar.enqueue(false);
    c.kaydetVeReferansSec();
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().itemKaydedildi(DilGenel::inst().dil())});
    EXPECT_EQ(sunucu.dialoglar, QStringList{DilGenel::inst().uyari()});
    EXPECT_EQ(sunucu.mesajlar.last(), DilGenel::inst().kaynakDiliSecin());
    ASSERT_EQ(secimler.size(), 1);
    // The controller stays busy as long as the picker has not answered.
    EXPECT_TRUE(c.isMesgul.sessizDeger());
    // Leaving the picker keeps the reference; the rows come again from the saved files.
    secimler.takeFirst()(std::nullopt);
    EXPECT_FALSE(c.isMesgul.sessizDeger());
    EXPECT_EQ(c.referansDil->languageCode, QStringLiteral("tr"));
    // The save has removed ic__x from the file, while bosAnahtar has a row under the Turkish
    // reference and is therefore still there after the reload.
    EXPECT_EQ(anahtarlar(c.tumSatirlar), (QStringList{"tamam", "bosAnahtar", "fremd", "sil", "yer", "zwei"}));

    c.kaydetVeReferansSec();
    ASSERT_EQ(secimler.size(), 1);
    // Taking the answer function out of the list before calling it lets the size check above count
    // one picker per request.
    secimler.takeFirst()(satir(QStringLiteral("en")));
    EXPECT_EQ(c.referansDil->languageCode, QStringLiteral("en"));
    EXPECT_EQ(bul(c, "tamam")->referansMetni, teslimMetni(QStringLiteral("en"), "tamam"));
    // Now the English empty text drops the key; the next save leaves it out of the file.
    EXPECT_EQ(bul(c, "bosAnahtar"), nullptr);
    c.onKaydet();
    // With the English reference this key has no row any more, and a save writes the rows alone,
    // so its text leaves the file.
    EXPECT_FALSE(oku(genelYol).contains("bosAnahtar"));
}

TEST_F(DilDuzenleTest, FailedSaveWarnsAndKeepsTheEdits)
{
    DilDuzenleController c;
    yukle(c);
    bul(c, "tamam")->duzenlenenMetin = QStringLiteral("Prima");
    QFile::remove(genelYol);
    // The folder in the file's place makes the write fail.
    ASSERT_TRUE(QDir().mkpath(genelYol));
    std::optional<bool> sonuc;
    c.onKaydet([&](bool tamam) { sonuc = tamam; });
    EXPECT_EQ(sonuc, false);
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().islemGerceklestirilemedi());
    // The busy state must end after a failure too, or the user could not try the save again.
    EXPECT_FALSE(c.isMesgul.sessizDeger());
    EXPECT_EQ(bul(c, "tamam")->duzenlenenMetin, QStringLiteral("Prima"));
    // Saving again once the file can be written holds.
    ASSERT_TRUE(QDir(genelYol).removeRecursively());
    // The same controller saves again without a reload, so "Prima" can come only from the edit it
    // has kept.
    c.onKaydet([&](bool tamam) { sonuc = tamam; });
    EXPECT_EQ(sonuc, true);
    EXPECT_TRUE(oku(genelYol).contains("Prima"));
}

TEST_F(DilDuzenleTest, SaveStaysBusyUntilTheAppTableIsSent)
{
    // Keeps the completion functions without calling them, so both uploads stay open until the
    // test ends one.
    QList<QPair<QString, std::function<void(bool)>>> gonderimler;
    DilDuzenlemeServis::setYukleyici([&](const QString& ad, const QByteArray&, std::function<void(bool)> bitti) {
        gonderimler.append({ad, bitti});
    });
    DilDuzenleController c;
    yukle(c);
    std::optional<bool> sonuc;
    sunucu.toastlar.clear();
    c.onKaydet([&](bool tamam) { sonuc = tamam; });
    ASSERT_EQ(gonderimler.size(), 2);
    // Both files are already written at this point, but the save counts as running: no callback
    // and no toast yet.
    EXPECT_TRUE(c.isMesgul.sessizDeger());
    EXPECT_FALSE(sonuc.has_value());
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
    // A failed upload does not turn the local save into a failure.
    gonderimler.at(1).second(false);
    // The upload at index 1 is that of the app table. Its end completes the save although the
    // shared one has not answered, and its false does not change the result.
    EXPECT_EQ(sonuc, true);
    EXPECT_FALSE(c.isMesgul.sessizDeger());
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().itemKaydedildi(DilGenel::inst().dil())});
}

TEST_F(DilDuzenleTest, ScreenBuildsRowsOnDemandAndEditsGoIntoThem)
{
    // Enough rows that a screen cannot hold them all.
    DilHaritasi buyuk;
    for (int i = 0; i < 400; ++i)
        buyuk.ekle(QStringLiteral("anahtar%1").arg(i), QStringLiteral("Text %1").arg(i));
    dosyaYaz(uygYol, buyuk.toJson());
    auto* e = new DilDuzenleEkran;
    // The argument travels with the push as a QVariant, so the page has its language and service
    // before it loads.
    gezgin->push(e, QVariant::fromValue(DilDuzenleControllerArgument{de, &servis}));
    ASSERT_TRUE(QTest::qWaitFor([e] { return e->controller()->isYuklendi(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(e->baslikYazisi()->text(), de.yerelAd);
    const int toplam = int(e->controller()->tumSatirlar.size());
    // 400 app texts from the loop and three shared rows, tamam, fremd and sil, make 403.
    EXPECT_EQ(toplam, 403);
    EXPECT_GT(e->satirlar().size(), 0);
    EXPECT_LT(e->satirlar().size(), toplam);

    // A search numbers its rows from one.
    QTest::keyClicks(e->aramaAlani(), QStringLiteral("text 39"));
    QCoreApplication::processEvents();
    // "text 39" is found in "Text 39" and in "Text 390" to "Text 399", which makes 1 + 10 = 11
    // rows.
    ASSERT_EQ(e->liste()->state()->liste().size(), 11);
    ASSERT_FALSE(e->satirlar().isEmpty());
    // In the full list this row would be number 43, after three shared rows and 39 app rows; the
    // number follows the filtered list.
    EXPECT_EQ(e->satirlar().first()->findChild<QLabel*>(QStringLiteral("numara"))->text(), QStringLiteral("1"));

    DilItemWidget* w = e->satirlar().first();
    // The widget edits this row object directly. The checks below compare both after each step,
    // since the save reads the row and not the field.
    const DilEditPtr s = w->satir();
    w->alan()->selectAll();
    QTest::keyClicks(w->alan(), QStringLiteral("Neu"));
    EXPECT_EQ(s->duzenlenenMetin, QStringLiteral("Neu"));
    // Reset brings back the text that was loaded, in the field and in the row.
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("sifirlaDugmesi")), Qt::LeftButton);
    EXPECT_EQ(w->alan()->toPlainText(), s->yuklenenMetin);
    EXPECT_EQ(s->duzenlenenMetin, s->yuklenenMetin);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("temizleDugmesi")), Qt::LeftButton);
    EXPECT_TRUE(w->alan()->toPlainText().isEmpty());
    EXPECT_TRUE(s->duzenlenenMetin.isEmpty());
    QTest::keyClicks(w->alan(), QStringLiteral("a"));
    // One letter is enough to keep the warning away; deleting it empties the field by typing and
    // must bring the warning up.
    EXPECT_FALSE(w->isUyariGorunur());
    QTest::keyClick(w->alan(), Qt::Key_Backspace);
    EXPECT_TRUE(w->isUyariGorunur());

    // The clear icon shows every row again; the end of the list shows its last text.
    e->aramaAlani()->clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(e->controller()->gosterilenler.sessizDeger().size(), toplam);
    ASSERT_EQ(e->liste()->state()->liste().size(), toplam);
    // Rows are built as they come into view, so the list has to be scrolled to its end before the
    // last widget can be asked for.
    e->liste()->kaydirmaCubugu()->setValue(e->liste()->kaydirmaCubugu()->maximum());
    QCoreApplication::processEvents();
    auto* son = qobject_cast<DilItemWidget*>(e->liste()->satir(toplam - 1));
    ASSERT_TRUE(son);
    // The last widget must belong to the last row of the list: a widget with another row would
    // send edits to the wrong text.
    EXPECT_EQ(son->satir(), e->controller()->gosterilenler.sessizDeger().last());
    EXPECT_EQ(son->findChild<QLabel*>(QStringLiteral("numara"))->text(), QString::number(toplam));
    // Even after scrolling to the end, not every row has a widget.
    EXPECT_LT(e->satirlar().size(), toplam);
}

TEST_F(DilDuzenleTest, OpenedWithoutArgumentShowsNothing)
{
    // Without an argument there is neither a language nor a service. The page must still finish
    // loading, with the general word for editing as its title and no rows.
    auto* e = ac<DilDuzenleEkran>();
    EXPECT_EQ(e->baslikYazisi()->text(), DilGenel::inst().duzenle());
    EXPECT_TRUE(e->satirlar().isEmpty());
}

} // namespace
