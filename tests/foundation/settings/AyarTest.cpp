/*
 * Checks the settings service and the settings groups against the boxes that hold their records. A
 * setting is one record found by group and key, with group -1 for the general settings; named
 * getters and setters are thin names over such a pair, and a getter gives a default when no record
 * exists. Tests write through setters or directly through the service, sometimes reopen the
 * storage with yenidenAc(), and then compare both the getters and the records in the box. Two
 * tables cover the defaults, and a third ties named settings to their group and key.
 */
#include "support/AyarTestOrtam.h"

#include "foundation/settings/DersAyar.h"
#include "foundation/settings/OgrenciAyar.h"
#include "foundation/settings/OgretmenAyar.h"
#include "foundation/settings/PlanAyar.h"
#include "foundation/settings/SalonAyar.h"
#include "foundation/settings/UygulamaAyar.h"

#include <QDateTime>

namespace {

// One row of the defaults table. Results are widened to qint64 so that flags, ints and times fit
// in one table; a flag becomes 0 or 1.
struct Varsayilan {
    const char* ad;
    // Takes the service as an argument because the table is static and outlives a single test, so
    // it must not hold on to one test's service.
    std::function<qint64(AyarServis&)> oku;
    qint64 deger;
};

// Every general setting with its default when nothing was written.
const std::vector<Varsayilan>& genelVarsayilanlar()
{
    // Built once, on the first call. Some rows are two views of one setting: tamEkran defaults to
    // 1 while isTamEkranAktif is 0, since 0 is the value that means active, whereas temaGorunum 1
    // does mean the modern theme.
    static const std::vector<Varsayilan> tablo = {
        {"metinYonu", [](AyarServis& s) { return s.metinYonu(); }, 0},
        {"sayiSistemi", [](AyarServis& s) { return s.sayiSistemi(); }, 0},
        {"sesliBildirim", [](AyarServis& s) { return s.sesliBildirim(); }, 0},
        {"tema", [](AyarServis& s) { return s.tema(); }, 0},
        {"ekranAlintisi", [](AyarServis& s) { return s.ekranAlintisi(); }, 0},
        {"esitlemeZamanlamaType", [](AyarServis& s) { return s.esitlemeZamanlamaType(); }, 3},
        {"esitlemeSonKontrolUtc", [](AyarServis& s) { return s.esitlemeSonKontrolUtc(); }, 0},
        {"mesajSonEsitlemeUtc", [](AyarServis& s) { return s.mesajSonEsitlemeUtc(); }, 0},
        {"guncellemeDialogSonUtc", [](AyarServis& s) { return s.guncellemeDialogSonUtc(); }, 0},
        {"uygulamayaVerilenPuan", [](AyarServis& s) { return s.uygulamayaVerilenPuan(); }, 0},
        {"uygulamaPuanlamaUtc", [](AyarServis& s) { return s.uygulamaPuanlamaUtc(); }, 0},
        {"uygulamaPaylasimSoruldu", [](AyarServis& s) { return s.uygulamaPaylasimSoruldu(); }, 0},
        {"metinOlcek", [](AyarServis& s) { return s.metinOlcek(); }, 0},
        {"arkaplanIslemleri", [](AyarServis& s) { return s.arkaplanIslemleri(); }, 0},
        {"ogreticiSonKontrolUtc", [](AyarServis& s) { return s.ogreticiSonKontrolUtc(); }, 0},
        {"tamEkran", [](AyarServis& s) { return s.tamEkran(); }, 1},
        {"isTamEkranAktif", [](AyarServis& s) { return s.isTamEkranAktif(); }, 0},
        {"asistan", [](AyarServis& s) { return s.asistan(); }, 0},
        {"temaGorunum", [](AyarServis& s) { return s.temaGorunum(); }, 1},
        {"isModernTema", [](AyarServis& s) { return s.isModernTema(); }, 1},
        {"isNasilKullanilirGoster", [](AyarServis& s) { return s.isNasilKullanilirGoster(); }, 1},
        {"isDigerUygulamalariInceleSoruldu", [](AyarServis& s) { return s.isDigerUygulamalariInceleSoruldu(); }, 0},
        {"isDilDosyasiDuzenlemeSoruldu", [](AyarServis& s) { return s.isDilDosyasiDuzenlemeSoruldu(); }, 0},
        {"kurulumTarihi", [](AyarServis& s) { return s.kurulumTarihi(); }, 0},
        {"isHedefKitleDisindanKullanici", [](AyarServis& s) { return s.isHedefKitleDisindanKullanici(); }, 0},
        {"otomatikEsitleme", [](AyarServis& s) { return s.otomatikEsitleme(); }, 0},
    };
    return tablo;
}

// Every settings group with its defaults: {group, accessor, default}.
struct GrupVarsayilani {
    // Used only to label a failing row; the ids the classes really use are checked separately in
    // the test.
    int grup;
    const char* ad;
    std::function<qint64()> oku;
    qint64 deger;
};

// Unlike the general table, the readers take no service: each creates a group object on the spot,
// and that object finds the service through the shared GenelAyar. The call is therefore only valid
// after the fixture has set that up.
const std::vector<GrupVarsayilani>& grupVarsayilanlari()
{
    // Zero often stands for "on" in these settings: kayitSayisiniGoster is 0 for the courses while
    // isKayitSayisiniGoster is 1. The sort type is not the same everywhere either: plans and
    // students start at 1, the others at 0.
    static const std::vector<GrupVarsayilani> tablo = {
        {1, "kurulumTarihi", [] { return UygulamaAyar().kurulumTarihi(); }, 0},
        {1, "isKullanimOgreticisiGosterildi", [] { return UygulamaAyar().isKullanimOgreticisiGosterildi(); }, 0},
        {1, "isOgretmenlerIcinUyariGosterildi", [] { return UygulamaAyar().isOgretmenlerIcinUyariGosterildi(); }, 0},
        {1, "isYardimUyari", [] { return UygulamaAyar().isYardimUyari(); }, 0},
        {2, "kayitSayisiniGoster", [] { return DersAyar().kayitSayisiniGoster(); }, 0},
        {2, "isKayitSayisiniGoster", [] { return DersAyar().isKayitSayisiniGoster(); }, 1},
        {2, "siralamaType", [] { return DersAyar().siralamaType(); }, 0},
        {2, "isArtan", [] { return DersAyar().isArtan(); }, 1},
        {2, "isSinifFiltre", [] { return DersAyar().isSinifFiltre(); }, 1},
        {3, "isKayitSayisiniGoster", [] { return OgretmenAyar().isKayitSayisiniGoster(); }, 1},
        {3, "siralamaType", [] { return OgretmenAyar().siralamaType(); }, 0},
        {3, "siralamaYonType", [] { return OgretmenAyar().siralamaYonType(); }, 0},
        {4, "isKayitSayisiniGoster", [] { return PlanAyar().isKayitSayisiniGoster(); }, 1},
        {4, "siralamaType", [] { return PlanAyar().siralamaType(); }, 1},
        {4, "isArtan", [] { return PlanAyar().isArtan(); }, 1},
        {5, "isKayitSayisiniGoster", [] { return SalonAyar().isKayitSayisiniGoster(); }, 1},
        {5, "siralamaType", [] { return SalonAyar().siralamaType(); }, 0},
        {5, "isArtan", [] { return SalonAyar().isArtan(); }, 1},
        {5, "varsayilanSiraAdedi", [] { return SalonAyar().varsayilanSiraAdedi(); }, 6},
        {6, "isKayitSayisiniGoster", [] { return OgrenciAyar().isKayitSayisiniGoster(); }, 1},
        {6, "siralamaType", [] { return OgrenciAyar().siralamaType(); }, 1},
        {6, "isArtan", [] { return OgrenciAyar().isArtan(); }, 1},
        {6, "isSinifFiltre", [] { return OgrenciAyar().isSinifFiltre(); }, 1},
    };
    return tablo;
}

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class AyarTest : public AyarTestOrtam
{
};

} // namespace

TEST_F(AyarTest, GeneralDefaultsWhenNothingIsStored)
{
    // EXPECT rather than ASSERT, so one wrong default does not hide the ones after it.
    for (const auto& v : genelVarsayilanlar())
        EXPECT_EQ(v.oku(servis()), v.deger) << v.ad;
    EXPECT_TRUE(GenelKutuServis::inst().ayar.isBos()); // reading writes nothing
}

TEST_F(AyarTest, GroupDefaultsWhenNothingIsStored)
{
    for (const auto& v : grupVarsayilanlari())
        EXPECT_EQ(v.oku(), v.deger) << "group " << v.grup << " " << v.ad;
    // The group id is stored in every record of the group. If one of these numbers changed, values
    // saved earlier would no longer be found and the defaults would silently return.
    EXPECT_EQ(UygulamaAyar().ayarGrupId(), 1);
    EXPECT_EQ(DersAyar().ayarGrupId(), 2);
    EXPECT_EQ(OgretmenAyar().ayarGrupId(), 3);
    EXPECT_EQ(PlanAyar().ayarGrupId(), 4);
    EXPECT_EQ(SalonAyar().ayarGrupId(), 5);
    EXPECT_EQ(OgrenciAyar().ayarGrupId(), 6);
}

TEST_F(AyarTest, ValuesSurviveAReopen)
{
    // Too large for 32 bits, and not exactly representable as a double either, so a narrowing
    // anywhere between the setter and the file would change it.
    const qint64 buyukZaman = 612345678912345678LL;
    servis().setMetinYonu(2);
    servis().setTema(1);
    servis().setEsitlemeSonKayitUtc(buyukZaman);
    // Takes no value: this setter can only switch the hint off, by storing 0.
    servis().setIsNasilKullanilirGoster();
    servis().setUygulamaPaylasimSoruldu();
    OgrenciAyar().setSiralamaType(2);
    SalonAyar().setVarsayilanSiraAdedi(9);
    UygulamaAyar().setIsYardimUyari();
    // Direction 1 means descending, which is why isArtan() is expected to be false after the
    // reopen.
    PlanAyar().setSiralamaYonType(1);

    // From here on the values have to come from storage, not from objects left in memory. The
    // service is fetched again through servis() for each check instead of being held across this
    // call.
    yenidenAc();
    EXPECT_EQ(servis().metinYonu(), 2);
    EXPECT_EQ(servis().tema(), 1);
    // Key 9 is read through the general accessor with group -1; the last argument is the fallback,
    // so a lost record would show up as 0.
    EXPECT_EQ(servis().getAyarInt(9, -1, 0), buyukZaman);
    EXPECT_FALSE(servis().isNasilKullanilirGoster());
    EXPECT_TRUE(servis().uygulamaPaylasimSoruldu());
    EXPECT_EQ(OgrenciAyar().siralamaType(), 2);
    EXPECT_EQ(SalonAyar().varsayilanSiraAdedi(), 9);
    EXPECT_TRUE(UygulamaAyar().isYardimUyari());
    EXPECT_FALSE(PlanAyar().isArtan());
    // Nine setters were called, five general and four in groups, so nine records must exist: none
    // merged, and none added by the getters above.
    EXPECT_EQ(GenelKutuServis::inst().ayar.uzunluk(), 9);
}

TEST_F(AyarTest, SameKeyInTwoGroupsIsTwoRecords)
{
    // The argument order differs between the two calls: setDeger takes key, value, group, while
    // getAyarInt takes key, group, fallback. All are integers, so the compiler will not notice a
    // mix-up.
    servis().setDeger(3, 11, -1);
    servis().setDeger(3, 44, 4);
    EXPECT_EQ(servis().getAyarInt(3, -1, 0), 11);
    EXPECT_EQ(servis().getAyarInt(3, 4, 0), 44);
    EXPECT_EQ(GenelKutuServis::inst().ayar.uzunluk(), 2);
}

TEST_F(AyarTest, FlagReadsTrueOnlyForOne)
{
    // 2 is neither off nor on. The flag must read false even though the fallback is true, because
    // the fallback counts only when there is no record at all.
    servis().setDeger(17, 2, -1);
    EXPECT_FALSE(servis().getAyarBool(17, -1, true));
    EXPECT_EQ(servis().getAyarInt(17, -1, 0), 2);
    servis().setAyarBool(17, true, -1);
    // Key 17 is the one behind this named getter, so a flag written by key is visible under its
    // name.
    EXPECT_TRUE(servis().uygulamaPaylasimSoruldu());
}

TEST_F(AyarTest, RewritingKeepsOneRecordWithTheLaterTime)
{
    servis().setDeger(18, 1, -1);
    auto kayit = servis().getAyar(18, -1);
    // Without this the later check would prove nothing, since the first write happened only a
    // moment ago and its time would pass too.
    kayit->zaman = 100; // as if written long ago
    servis().setDeger(18, 3, -1);
    EXPECT_EQ(GenelKutuServis::inst().ayar.uzunluk(), 1);
    // Times are in whole seconds; the margin of five allows for a slow run while still being far
    // from 100.
    EXPECT_GE(servis().getAyar(18, -1)->zaman, QDateTime::currentSecsSinceEpoch() - 5);
    EXPECT_EQ(servis().metinOlcek(), 3);
}

TEST_F(AyarTest, SetterRulesOfSingleSettings)
{
    // Gives key 8 a value first, so that the 0 read below comes from the setter and not from the
    // default.
    servis().setDeger(8, 12345, -1);
    servis().setEsitlemeSonKontrolUtc(); // the bookkeeping only resets it
    EXPECT_EQ(servis().esitlemeSonKontrolUtc(), 0);
    // Resetting means storing 0, not deleting: the record must still be there.
    EXPECT_TRUE(servis().getAyar(8, -1));
    // 0 switches full screen on, the reverse of what the number suggests.
    servis().setTamEkran(0);
    EXPECT_TRUE(servis().isTamEkranAktif());
    servis().setTemaGorunum(0);
    EXPECT_FALSE(servis().isModernTema());
    servis().setIsHedefKitleDisindanKullanici();
    EXPECT_TRUE(servis().isHedefKitleDisindanKullanici());
    // Read back by key 16 and group -1 to see the stored number itself.
    servis().setUygulamayaPuanlamaDialogGosterimUtc(77);
    EXPECT_EQ(servis().getAyarInt(16, -1, 0), 77);
}

TEST_F(AyarTest, NonIntegerValueIsATypeError)
{
    // Puts a text under the theme's key directly into the box, because the named setter accepts
    // only a number.
    GenelKutuServis::inst().ayar.ekle(std::make_shared<Ayar>(-1, 4, 0, KutuDeger(QStringLiteral("dark"))));
    EXPECT_THROW(servis().tema(), AyarTipHatasi);
    // The two readers differ on a wrong type: the integer one throws, while the flag one answers
    // false, and again not the fallback.
    EXPECT_FALSE(servis().getAyarBool(4, -1, true));
}

TEST_F(AyarTest, ShownItemsKeepOneRecordPerName)
{
    // A name that was never saved gives a null pointer, so callers must check before using the
    // result.
    EXPECT_EQ(servis().getGosterim(QStringLiteral("ogretici_ana")), nullptr);
    servis().gosterimKaydet(QStringLiteral("ogretici_ana"));
    // Moves the time back so that the second save of the same name has something to renew.
    servis().getGosterim(QStringLiteral("ogretici_ana"))->zaman = 5;
    servis().gosterimKaydet(QStringLiteral("ogretici_ana"));
    servis().gosterimKaydet(QStringLiteral("ogretici_sol"));
    // Three saves but two names: the repeated one updated its record instead of adding another.
    EXPECT_EQ(GenelKutuServis::inst().gosterim.uzunluk(), 2);
    yenidenAc();
    // A time above 5 after the reopen shows that the repeated save was stored with a new time.
    EXPECT_GT(servis().getGosterim(QStringLiteral("ogretici_ana"))->zaman, 5);
}

TEST_F(AyarTest, UseBeforeInitFails)
{
    // Takes away the shared service. The group classes depend on it as well, so both ways in must
    // fail with a logic error instead of returning defaults.
    GenelAyar::inst().sifirla();
    EXPECT_THROW(GenelAyar::inst().ayarServis(), std::logic_error);
    EXPECT_THROW(DersAyar().siralamaType(), std::logic_error);
}

TEST_F(AyarTest, ManyRewritesStayCompactAcrossReopening)
{
    // 1500 writes to only three records, so nearly all of them replace an earlier value.
    for (int i = 0; i < 500; ++i) {
        servis().setDeger(1, i, -1);
        servis().setDeger(2, i * 2, -1);
        DersAyar().setSiralamaType(i % 3);
    }
    auto& kutu = GenelKutuServis::inst().ayar.kutu();
    // Without clearing up along the way, 1500 - 3 = 1497 replaced entries would be left. At most
    // 60 means the box compacts itself while it is in use, not just when it is opened.
    EXPECT_LE(kutu.eskiCerceveSayisi(), 60);
    EXPECT_EQ(kutu.uzunluk(), 3);
    yenidenAc();
    // The last round has i = 499, so the expected values are 499, 499 * 2 = 998 and 499 % 3 = 1.
    // Compaction must keep the newest entry of each key, not just any of them.
    EXPECT_EQ(servis().metinYonu(), 499);
    EXPECT_EQ(servis().sayiSistemi(), 998);
    EXPECT_EQ(DersAyar().siralamaType(), 499 % 3);
    // An upper limit of 6400 bytes for the file after the reopen, far less than 1500 kept entries
    // would take.
    EXPECT_LT(GenelKutuServis::inst().ayar.kutu().dosyaBoyu(), 64 * 100);
}

TEST_F(AyarTest, FailedWriteIsLoggedAndKeepsTheOldValue)
{
    servis().setTema(1);
    // Fetched before the box is closed, because reading through the service throws afterwards.
    // This pointer is the only way left to look at the old value.
    const auto kayit = servis().getAyar(4, -1);
    GenelKutuServis::inst().ayar.kutu().kapat(); // the box is gone under the service
    // A failed write must not reach the caller: the setter catches it and leaves a log entry
    // instead.
    EXPECT_NO_THROW(servis().setTema(2));
    // Still 1, so the new value was not put into the record ahead of a write that then failed.
    EXPECT_EQ(std::get<qint64>(kayit->deger), 1);
    // The log has its own box, which is still open; that is why the failure can be recorded at
    // all.
    const auto loglar = GenelKutuServis::inst().log.degerler();
    ASSERT_FALSE(loglar.isEmpty());
    EXPECT_EQ(loglar.last()->konum, QStringLiteral("AyarServis->setDeger"));
    // Reading a closed box is an error the caller sees.
    EXPECT_THROW(servis().tema(), KutuHatasi);
}

TEST_F(AyarTest, EveryNamedSettingUsesItsKey)
{
    // {group, key, write through the named setter, read through the named
    // getter, value the setter stores}; a getter or setter on the wrong key
    // reads or writes another setting.
    struct Anahtar {
        int grup;
        int anahtar;
        // Rows with an empty function skip that half of the check: key 29 has no writer, keys 9
        // and 16 have no reader.
        std::function<void(qint64)> yaz;   // none: no setter
        std::function<qint64()> oku;       // none: no getter
        // Set for setters that ignore the number passed in, such as key 17, which stores 1, or key
        // 25, which stores 0. The default lets ordinary rows leave it out.
        std::optional<qint64> sabit = {};  // what the setter always stores
    };
    // The general rows capture this reference, so the storage must not be reopened while the table
    // is in use.
    AyarServis& s = servis();
    // A new named setting needs a row here. The casts to int lose nothing, because the values made
    // up in the loop stay below 2000.
    const std::vector<Anahtar> tablo = {
        {-1, 1, [&](qint64 v) { s.setMetinYonu(int(v)); }, [&] { return s.metinYonu(); }},
        {-1, 2, [&](qint64 v) { s.setSayiSistemi(int(v)); }, [&] { return s.sayiSistemi(); }},
        {-1, 3, [&](qint64 v) { s.setSesliBildirim(int(v)); }, [&] { return s.sesliBildirim(); }},
        {-1, 4, [&](qint64 v) { s.setTema(int(v)); }, [&] { return s.tema(); }},
        {-1, 5, [&](qint64 v) { s.setEkranAlintisi(int(v)); }, [&] { return s.ekranAlintisi(); }},
        {-1, 7, [&](qint64 v) { s.setEsitlemeZamanlamaType(int(v)); }, [&] { return s.esitlemeZamanlamaType(); }},
        {-1, 8, [&](qint64) { s.setEsitlemeSonKontrolUtc(); }, [&] { return s.esitlemeSonKontrolUtc(); }, 0},
        {-1, 9, [&](qint64 v) { s.setEsitlemeSonKayitUtc(v); }, {}},
        {-1, 10, [&](qint64 v) { s.setMesajSonEsitlemeUtc(v); }, [&] { return s.mesajSonEsitlemeUtc(); }},
        {-1, 11, [&](qint64 v) { s.setGuncellemeDialogSonUtc(v); }, [&] { return s.guncellemeDialogSonUtc(); }},
        {-1, 14, [&](qint64 v) { s.setUygulamayaVerilenPuan(int(v)); }, [&] { return s.uygulamayaVerilenPuan(); }},
        {-1, 15, [&](qint64 v) { s.setUygulamaPuanlamaUtc(v); }, [&] { return s.uygulamaPuanlamaUtc(); }},
        {-1, 16, [&](qint64 v) { s.setUygulamayaPuanlamaDialogGosterimUtc(v); }, {}},
        {-1, 17, [&](qint64) { s.setUygulamaPaylasimSoruldu(); }, [&] { return s.uygulamaPaylasimSoruldu(); }, 1},
        {-1, 18, [&](qint64 v) { s.setMetinOlcek(int(v)); }, [&] { return s.metinOlcek(); }},
        {-1, 19, [&](qint64 v) { s.setArkaplanIslemleri(int(v)); }, [&] { return s.arkaplanIslemleri(); }},
        {-1, 20, [&](qint64 v) { s.setOgreticiSonKontrolUtc(v); }, [&] { return s.ogreticiSonKontrolUtc(); }},
        {-1, 21, [&](qint64 v) { s.setTamEkran(int(v)); }, [&] { return s.tamEkran(); }},
        {-1, 22, [&](qint64 v) { s.setAsistan(int(v)); }, [&] { return s.asistan(); }},
        {-1, 23, [&](qint64 v) { s.setTemaGorunum(int(v)); }, [&] { return s.temaGorunum(); }},
        {-1, 25, [&](qint64) { s.setIsNasilKullanilirGoster(); }, [&] { return s.isNasilKullanilirGoster(); }, 0},
        {-1, 26, [&](qint64) { s.setIsDigerUygulamalariInceleSoruldu(); }, [&] { return s.isDigerUygulamalariInceleSoruldu(); }, 1},
        {-1, 28, [&](qint64) { s.setIsDilDosyasiDuzenlemeSoruldu(); }, [&] { return s.isDilDosyasiDuzenlemeSoruldu(); }, 1},
        {-1, 29, {}, [&] { return s.kurulumTarihi(); }},
        {-1, 31, [&](qint64) { s.setIsHedefKitleDisindanKullanici(); }, [&] { return s.isHedefKitleDisindanKullanici(); }, 1},
        {-1, 32, [&](qint64 v) { s.setOtomatikEsitleme(int(v)); }, [&] { return s.otomatikEsitleme(); }},
        {1, 1, [](qint64 v) { UygulamaAyar().setKurulumTarihi(v); }, [] { return UygulamaAyar().kurulumTarihi(); }},
        {1, 3, [](qint64) { UygulamaAyar().setIsKullanimOgreticisiGosterildi(); }, [] { return UygulamaAyar().isKullanimOgreticisiGosterildi(); }, 1},
        {1, 4, [](qint64) { UygulamaAyar().setIsOgretmenlerIcinUyariGosterildi(); }, [] { return UygulamaAyar().isOgretmenlerIcinUyariGosterildi(); }, 1},
        {1, 6, [](qint64) { UygulamaAyar().setIsYardimUyari(); }, [] { return UygulamaAyar().isYardimUyari(); }, 1},
        {2, 1, [](qint64 v) { DersAyar().setKayitSayisiniGoster(int(v)); }, [] { return DersAyar().kayitSayisiniGoster(); }},
        {2, 2, [](qint64 v) { DersAyar().setSiralamaType(int(v)); }, [] { return DersAyar().siralamaType(); }},
        {2, 3, [](qint64 v) { DersAyar().setSiralamaYonType(int(v)); }, [] { return DersAyar().siralamaYonType(); }},
        {2, 4, [](qint64 v) { DersAyar().setSinifFiltre(int(v)); }, [] { return DersAyar().sinifFiltre(); }},
        {3, 1, [](qint64 v) { OgretmenAyar().setKayitSayisiniGoster(int(v)); }, [] { return OgretmenAyar().kayitSayisiniGoster(); }},
        {3, 2, [](qint64 v) { OgretmenAyar().setSiralamaType(int(v)); }, [] { return OgretmenAyar().siralamaType(); }},
        {3, 3, [](qint64 v) { OgretmenAyar().setSiralamaYonType(int(v)); }, [] { return OgretmenAyar().siralamaYonType(); }},
        {4, 1, [](qint64 v) { PlanAyar().setKayitSayisiniGoster(int(v)); }, [] { return PlanAyar().kayitSayisiniGoster(); }},
        {4, 2, [](qint64 v) { PlanAyar().setSiralamaType(int(v)); }, [] { return PlanAyar().siralamaType(); }},
        {4, 3, [](qint64 v) { PlanAyar().setSiralamaYonType(int(v)); }, [] { return PlanAyar().siralamaYonType(); }},
        {5, 1, [](qint64 v) { SalonAyar().setKayitSayisiniGoster(int(v)); }, [] { return SalonAyar().kayitSayisiniGoster(); }},
        {5, 2, [](qint64 v) { SalonAyar().setSiralamaType(int(v)); }, [] { return SalonAyar().siralamaType(); }},
        {5, 3, [](qint64 v) { SalonAyar().setSiralamaYonType(int(v)); }, [] { return SalonAyar().siralamaYonType(); }},
        {5, 4, [](qint64 v) { SalonAyar().setVarsayilanSiraAdedi(int(v)); }, [] { return SalonAyar().varsayilanSiraAdedi(); }},
        {6, 1, [](qint64 v) { OgrenciAyar().setKayitSayisiniGoster(int(v)); }, [] { return OgrenciAyar().kayitSayisiniGoster(); }},
        {6, 2, [](qint64 v) { OgrenciAyar().setSiralamaType(int(v)); }, [] { return OgrenciAyar().siralamaType(); }},
        {6, 3, [](qint64 v) { OgrenciAyar().setSiralamaYonType(int(v)); }, [] { return OgrenciAyar().siralamaYonType(); }},
        {6, 4, [](qint64 v) { OgrenciAyar().setSinifFiltre(int(v)); }, [] { return OgrenciAyar().sinifFiltre(); }},
    };
    for (const auto& a : tablo) {
        // Starts each row with an empty box; only then does a count of one show that the setter
        // wrote exactly its own record.
        GenelKutuServis::inst().ayar.temizle();
        // Gives each row a number of its own, so a mix-up is visible in the value: group -1 with
        // key 17 gives 1000 - 100 + 17 = 917, group 6 with key 4 gives 1604.
        const qint64 deger = 1000 + a.grup * 100 + a.anahtar;
        if (a.yaz) {
            a.yaz(deger);
            const auto kayitlar = GenelKutuServis::inst().ayar.degerler();
            // Has to stop the test, since the checks below use the first record.
            ASSERT_EQ(kayitlar.size(), 1) << a.grup << "/" << a.anahtar;
            EXPECT_EQ(kayitlar[0]->grupId, a.grup);
            EXPECT_EQ(kayitlar[0]->anahtar, a.anahtar);
            // Looks at the raw record instead of the getter, so a setter and getter that share the
            // same wrong key cannot cover for each other.
            EXPECT_EQ(std::get<qint64>(kayitlar[0]->deger), a.sabit.value_or(deger)) << a.grup << "/" << a.anahtar;
        }
        if (a.oku) {
            // A made-up number such as 917 would not do for a flag, which is true only for 1. Key
            // 17 stores 1 and is therefore read back with 0; key 25 stores 0 and is read back with
            // 1.
            const qint64 beklenen = a.sabit ? 1 - *a.sabit : deger; // flags: the opposite of what the setter stores
            // Writes by key and group, past the named setter, so the getter is tested on its own.
            // For key 29 this is the only write in the round.
            s.setDeger(a.anahtar, beklenen, a.grup);
            EXPECT_EQ(a.oku(), beklenen) << a.grup << "/" << a.anahtar;
        }
    }
}
