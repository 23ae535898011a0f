#include "support/SenaryoSunucu.h"

#include "engine/state/Gezgin.h"
#include "foundation/settings/GenelAyar.h"
#include "help/servis/YuzenDugmeServis.h"
#include "shell/settings/AsistanAyarWidget.h"
#include "languages/DilGenel.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/ListeDialog.h"
#include "shell/root/AnaUygulama.h"
#include "shell/settings/AyarlarEkran.h"
#include "shell/settings/AyarlarSatirlari.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>

namespace {

class AyarlarEkranTest : public ::testing::Test
{
protected:
    // The settings object is shared by the whole process, so it is initialised again for each
    // test. The presenter and the platform are installed before the navigator and the root exist,
    // so nothing built there meets those of an earlier test.
    void SetUp() override
    {
        GenelAyar::inst().init(nullptr, {}, {});
        DialogSunucu::kur(&sunucu);
        PlatformServis::kur(&platform);
        gezgin = new Gezgin;
        Gezgin::setAktif(gezgin);
        kok = new AnaUygulama(gezgin, QColor::fromRgba(AnaUygulama::tohumRengi), gezgin);
        gezgin->resize(420, 760);
        gezgin->show();
        // The radio dialog picks the value the test set.
        ListeDialog::setGosterici([this](ListeDialogModel& model) -> std::optional<bool> {
            dialogBasliklari << model.baslik;
            // An unset secilecek plays a user who closes the dialog: the model is never told of a
            // pick.
            if (!secilecek)
                return std::nullopt;
            for (const MenuElemanPtr& e : model.elemanlar) {
                // Options are found by their integer value, not by position. When sec() returns
                // false, as after a declined follow-up question, the dialog ends like a dismissed
                // one.
                if (e->deger.toInt() == *secilecek)
                    return model.sec(e) ? std::optional<bool>(true) : std::nullopt;
            }
            return std::nullopt;
        });
    }
    void TearDown() override
    {
        delete gezgin;
        // Objects given to deleteLater() are destroyed now, after the navigator but while the
        // fixture's members still exist; otherwise they would live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    AyarlarEkran* ac()
    {
        auto* e = new AyarlarEkran;
        gezgin->push(e);
        return e;
    }
    RadioListAyarWidget* satir(AyarlarEkran* e, const char* ad)
    {
        // A row that is not a radio list comes back as null, and the callers use the result
        // unchecked, so pass only names of radio rows. The language row is fetched with e->satir()
        // instead.
        return qobject_cast<RadioListAyarWidget*>(e->satir(QString::fromLatin1(ad)));
    }
    AyarServis& ayar() { return GenelAyar::inst().ayarServis(); }

    SenaryoSunucu sunucu;
    SahtePlatform platform;
    Gezgin* gezgin = nullptr;
    AnaUygulama* kok = nullptr;
    // Holds for every later dialog of the test until it is changed, not just for the next one.
    std::optional<int> secilecek;
    QStringList dialogBasliklari;
};

TEST_F(AyarlarEkranTest, SatirlarSirasiyla)
{
    AyarlarEkran* e = ac();
    const char* adlar[] = {"DilAyarWidget", "TemaAyarWidget", "TemaGorunumAyarWidget", "MetinYonuAyarWidget",
                           "MetinOlcekWidget", "SayiSistemiAyarWidget", "SesliBildirimAyarWidget", "AsistanAyarWidget",
                           "SistemKaplamaAyarWidget", "ArkaplanIslemleriWidget", "EkranAlintisiAyarWidget", "dataIslemleri"};
    // Below any real position, so a first row at 0 still passes. The comparison is strict: two
    // rows at the same height fail.
    int oncekiY = -1;
    std::optional<int> baslikX;
    for (const char* ad : adlar) {
        AyarSatiri* s = e->satir(QString::fromLatin1(ad));
        ASSERT_NE(s, nullptr) << ad;
        // A row's own y() counts from its parent, so both coordinates are mapped to the screen
        // before rows are compared.
        const int y = s->mapTo(e, QPoint(0, 0)).y();
        EXPECT_GT(y, oncekiY) << ad;
        oncekiY = y;
        // Every row has its icon, so the titles form one column.
        auto* baslik = s->findChild<QLabel*>(QStringLiteral("ayarBaslik"));
        ASSERT_NE(baslik, nullptr) << ad;
        const int x = baslik->mapTo(e, QPoint(0, 0)).x();
        if (!baslikX)
            baslikX = x;
        EXPECT_EQ(x, *baslikX) << ad;
    }
}

TEST_F(AyarlarEkranTest, EslesmeyenDegerAltBasliksizSecimGecerliDegerYazar)
{
    // No theme option carries 7, so the row has no subtitle to show; the pick of 2 must then
    // replace the stray value and take effect at once.
    ayar().setTema(7);
    AyarlarEkran* e = ac();
    EXPECT_FALSE(satir(e, "TemaAyarWidget")->altBaslik().has_value());
    secilecek = 2;
    satir(e, "TemaAyarWidget")->sec();
    EXPECT_EQ(ayar().tema(), 2);
    EXPECT_EQ(GenelAyar::inst().brightness(), Parlaklik::koyu);
}

TEST_F(AyarlarEkranTest, KapatilanDialogHicbirSeyDegistirmez)
{
    ayar().setMetinOlcek(3);
    AyarlarEkran* e = ac();
    // secilecek was never set, so the dialog closes without a pick and the 3 stored above must
    // survive.
    satir(e, "MetinOlcekWidget")->sec();
    EXPECT_EQ(ayar().metinOlcek(), 3);
}

TEST_F(AyarlarEkranTest, SagdanSolaHerEkraniAynalar)
{
    AyarlarEkran* e = ac();
    secilecek = 2;
    satir(e, "MetinYonuAyarWidget")->sec();
    EXPECT_EQ(ayar().metinYonu(), 2);
    EXPECT_EQ(qApp->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(e->layoutDirection(), Qt::RightToLeft) << "the settings screen itself too";
}

TEST_F(AyarlarEkranTest, GorunumDegisinceEkranYenidenKurulur)
{
    ayar().setMetinOlcek(0);
    AyarlarEkran* e = ac();
    // The QPointer turns null only when the row is destroyed, which tells a rebuilt screen from
    // one that merely changed its text. The row must be looked up again afterwards.
    QPointer<AyarSatiri> eski = e->satir(QStringLiteral("MetinOlcekWidget"));
    secilecek = 3;
    satir(e, "MetinOlcekWidget")->sec();
    EXPECT_EQ(ayar().metinOlcek(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return eski.isNull(); }, 10000)) << "the rows are built again";
    EXPECT_EQ(satir(e, "MetinOlcekWidget")->deger(), 3);
}

TEST_F(AyarlarEkranTest, AsistanKapatmaIptalEdilinceYazilmaz)
{
    AyarlarEkran* e = ac();
    QSignalSpy degisti(&YuzenDugmeServis::inst(), &YuzenDugmeServis::durumAkisi);
    secilecek = 2;
    // One queued "no" answers the confirmation that turning the assistant off asks for.
    sunucu.cevaplar.enqueue(false);
    satir(e, "AsistanAyarWidget")->sec();
    EXPECT_EQ(ayar().asistan(), 0);
    EXPECT_EQ(degisti.count(), 0);
    // The row shows the value in force, and choosing "Disabled" again asks again.
    EXPECT_EQ(satir(e, "AsistanAyarWidget")->deger(), 0);
    EXPECT_EQ(satir(e, "AsistanAyarWidget")->altBaslik(), DilGenel::inst().ekraninKenarinda());
    sunucu.cevaplar.enqueue(false);
    satir(e, "AsistanAyarWidget")->sec();
    EXPECT_EQ(sunucu.dialoglar.size(), 2);
    EXPECT_EQ(ayar().asistan(), 0);
    EXPECT_EQ(satir(e, "AsistanAyarWidget")->altBaslik(), DilGenel::inst().ekraninKenarinda());

    // A new screen reads the stored value again.
    AyarlarEkran* yeni = ac();
    EXPECT_EQ(satir(yeni, "AsistanAyarWidget")->deger(), 0);
    // No answer is queued here and the presenter then agrees, so 2 is stored and the signal comes
    // once; the two refusals before it sent none.
    satir(yeni, "AsistanAyarWidget")->sec();
    EXPECT_EQ(ayar().asistan(), 2);
    EXPECT_EQ(degisti.count(), 1);
    EXPECT_EQ(sunucu.dialoglar.size(), 4) << "question twice, question again, then where to turn it on";
}

// The same choice from the assistant panel: the stored value comes
// preselected, a dismissed dialog stores nothing, turning it off asks first.
TEST_F(AyarlarEkranTest, AsistanAyarDialogSatirinAdimlariniIzler)
{
    ayar().setAsistan(1);
    QSignalSpy degisti(&YuzenDugmeServis::inst(), &YuzenDugmeServis::durumAkisi);
    std::optional<int> onSecili;
    // Replaces the handler of SetUp, because this one also notes the preselected option. It refers
    // to a local variable and so serves this test only.
    ListeDialog::setGosterici([&](ListeDialogModel& model) -> std::optional<bool> {
        for (const MenuElemanPtr& e : model.elemanlar)
            if (model.isSecili(e))
                onSecili = e->deger.toInt();
        if (!secilecek)
            return std::nullopt;
        for (const MenuElemanPtr& e : model.elemanlar)
            if (e->deger.toInt() == *secilecek)
                return model.sec(e) ? std::optional<bool>(true) : std::nullopt;
        return std::nullopt;
    });
    secilecek.reset();
    EXPECT_FALSE(AsistanAyarWidget::ayarDialog());
    EXPECT_EQ(onSecili, 1);
    EXPECT_EQ(ayar().asistan(), 1);
    secilecek = 2;
    sunucu.cevaplar.enqueue(false);
    EXPECT_FALSE(AsistanAyarWidget::ayarDialog());
    EXPECT_EQ(ayar().asistan(), 1);
    secilecek = 0;
    EXPECT_TRUE(AsistanAyarWidget::ayarDialog());
    EXPECT_EQ(ayar().asistan(), 0);
    // Only the last pick signals a change: the dismissed dialog and the refused one stay silent.
    EXPECT_EQ(degisti.count(), 1);
}

TEST_F(AyarlarEkranTest, ArkaplanIslemleriSadeceYazarVeUyarir)
{
    AyarlarEkran* e = ac();
    secilecek = 1;
    satir(e, "ArkaplanIslemleriWidget")->sec();
    EXPECT_EQ(ayar().arkaplanIslemleri(), 1);
    // Comparing the whole list also shows that there is just one toast.
    EXPECT_EQ(sunucu.toastlar, QStringList{DilGenel::inst().uygulamayiTamamenKapatipYenidenAcmalisiniz()});
}

// The digits of a sample as laid out on a line of the given direction, by
// their value from left to right.
QString soldanSagaRakamlar(const QString& metin, Qt::LayoutDirection yon)
{
    QTextLayout duzen(metin, QFont());
    QTextOption secenek;
    // The base direction is set explicitly, so the order does not depend on the first strong
    // letter in the text.
    secenek.setTextDirection(yon);
    duzen.setTextOption(secenek);
    duzen.beginLayout();
    QTextLine satir = duzen.createLine();
    // Only one line is created, so it must be wide enough for the whole sample; digits wrapped
    // past it would have no glyph.
    satir.setLineWidth(2000);
    duzen.endLayout();
    // Each digit where its own glyph stands (a cursor at a run's edge is ambiguous).
    QList<std::pair<qreal, int>> rakamlar;
    for (int i = 0; i < metin.size(); ++i)
        if (metin.at(i).isDigit()) {
            const QList<QGlyphRun> kosular = duzen.glyphRuns(i, 1);
            // This text can equal no digit sequence, so a missing glyph fails the comparison
            // readably instead of reading an empty list.
            if (kosular.isEmpty() || kosular.first().positions().isEmpty())
                return QStringLiteral("no glyph");
            // digitValue() gives 0 for both '0' and U+0660, so samples in different digit sets
            // compare with the same ASCII text.
            rakamlar.append({kosular.first().positions().first().x(), metin.at(i).digitValue()});
        }
    // Pairs sort by their first part, the x position, which turns the logical order into the
    // visible one.
    std::sort(rakamlar.begin(), rakamlar.end());
    QString sira;
    for (const auto& r : rakamlar)
        sira += QString::number(r.second);
    return sira;
}

// Every numeral sample reads 0 to 9 from left to right, in a left-to-right
// and in a right-to-left interface, Arabic-Indic digits too.
TEST_F(AyarlarEkranTest, SayiSistemiOrnekGosterir)
{
    ayar().setSayiSistemi(2);
    AyarlarEkran* e = ac();
    const QString alt = satir(e, "SayiSistemiAyarWidget")->altBaslik().value_or(QString());
    // U+0660 and U+0669 are the Arabic-Indic zero and nine, the two ends of the sample.
    EXPECT_TRUE(alt.contains(QChar(0x0660)) && alt.contains(QChar(0x0669))) << alt.toStdString();
    // A picture is saved only when the variable names a folder; the checks are the same without
    // it.
    if (!qEnvironmentVariableIsEmpty("VIRELSA_SHOT_DIR"))
        gezgin->grab().save(QString::fromLocal8Bit(qgetenv("VIRELSA_SHOT_DIR")) + QStringLiteral("/rakamlar.png"));
    for (int sistem = 0; sistem <= 4; ++sistem)
        for (const Qt::LayoutDirection yon : {Qt::LeftToRight, Qt::RightToLeft})
            EXPECT_EQ(soldanSagaRakamlar(AyarlarSatirlari::rakamOrnegi(sistem), yon), QStringLiteral("0123456789"))
                << sistem << " " << int(yon);
    // Without the marks the Arabic-Indic sample would run right to left.
    const QString yalin = GenelAyar::inst().rakamlariDileGoreCevir(QStringLiteral("ar"), QStringLiteral("0-1-2-3-4-5-6-7-8-9"), 2);
    // This also proves the helper itself: had it read the digits in stored order, the result would
    // be 0123456789 here too.
    EXPECT_EQ(soldanSagaRakamlar(yalin, Qt::LeftToRight), QStringLiteral("9876543210"));
}

} // namespace

TEST_F(AyarlarEkranTest, LanguageRowOpensTheLanguageSettings)
{
    AyarlarEkran* e = ac();
    AyarSatiri* dil = e->satir(QStringLiteral("DilAyarWidget"));
    ASSERT_NE(dil, nullptr);
    EXPECT_EQ(dil->baslik(), DilGenel::inst().dil());
    EXPECT_TRUE(dil->altBaslik().value_or(QString()).startsWith(DilGenel::inst().sistem() + QStringLiteral("-")));
    // A real click rather than sec(), so the row's mouse handling is covered as well.
    QTest::mouseClick(dil, Qt::LeftButton);
    // last() must not be called on an empty list, hence the assertion first.
    ASSERT_FALSE(gezgin->sayfalar().isEmpty());
    EXPECT_EQ(gezgin->sayfalar().last()->ad(), QStringLiteral("DilAyarEkrani"));
    EXPECT_TRUE(sunucu.toastlar.isEmpty());
}
