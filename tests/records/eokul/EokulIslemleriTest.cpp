#include "records/KayitTestOrtam.h"

#include "records/eokul/EokulIslemleri.h"
#include "eokul/giris/EokulHelper.h"
#include "foundation/db/VeritabaniHatasi.h"
#include "languages/Dil.h"
#include "foundation/ui/SilmeSorusu.h"
#include "foundation/util/DilBicimi.h"
#include "languages/DilGenel.h"
#include "support/AdOrnekleri.h"

#include <QDateTime>

namespace {

class EokulIslemleriTest : public KayitTestOrtam
{
protected:
    OgrenciEntity ogrenciEkle(qint64 numara, const QString& ad, qint64 sinif = 9, const QString& sube = QStringLiteral("A"))
    {
        OgrenciEntity o;
        o.numara = numara;
        o.adSoyad = ad;
        o.sinif = sinif;
        o.sube = sube;
        Veritabani::inst().ogrenci().ekle(o);
        return o;
    }
    DersEntity dersEkle(const QString& ad, qint64 sinif, const QList<qint64>& ogrenciUidler = {})
    {
        DersEntity d;
        d.ad = ad;
        d.sinif = sinif;
        for (qint64 uid : ogrenciUidler) {
            DersOgrenciEntity l;
            l.ogrenciUid = uid;
            d.ogrenciler << l;
        }
        Veritabani::inst().ders().ekle(d);
        return d;
    }

    // One school of e-Okul students "numara ad soyad sinif sube".
    static OgrenciDataPtr eokulOgrenci(qint64 numara, const QString& ad, const QString& soyad, qint64 sinif,
                                       const QString& sube, std::optional<qint64> cinsiyet = std::nullopt)
    {
        auto o = std::make_shared<OgrenciData>();
        o->numara = numara;
        o->ad = ad;
        o->soyad = soyad;
        o->sinif = sinif;
        o->sube = sube;
        o->cinsiyet = cinsiyet;
        return o;
    }

    // "number name class" per stored student, by number.
    QStringList ogrenciler() const { return sqlite3(QStringLiteral("SELECT c || ' ' || f || ' ' || d || e FROM c ORDER BY c")); }
    // "name grade: numbers" per stored course, by name and grade.
    QStringList dersler() const
    {
        return sqlite3(QStringLiteral(
            "SELECT a.c || ' ' || a.d || ':' || IFNULL((SELECT GROUP_CONCAT(n, ',') FROM (SELECT o.c AS n FROM b "
            "JOIN c o ON o.a = b.d WHERE b.c = a.a ORDER BY o.c)), '') FROM a ORDER BY a.d, a.c"));
    }

    EokulSonucData sonuc;

    // `adim` for every case, in the English and the Turkish interface, each
    // over an empty data base with no dialog or message yet.
    template <class D, std::size_t N, class F>
    void herDildeHerDurum(const D (&durumlar)[N], const F& adim)
    {
        const std::shared_ptr<void> geriAl(nullptr, [](void*) { DilBicimi::setDil(QLocale::AnyLanguage); });
        for (const char* dil : {"en", "tr"}) {
            DilBicimi::setDil(QString::fromLatin1(dil));
            for (const D& d : durumlar) {
                SCOPED_TRACE(std::string(dil) + ", " + d.ad);
                Veritabani::inst().tumVerileriSil();
                sunucu.dialoglar.clear();
                sunucu.mesajlar.clear();
                adim(d);
            }
        }
    }
};

} // namespace

// e-Okul's numbers are the school's own: a shared number pairs by itself,
// and the record takes e-Okul's name, class and gender, keeping its uid,
// flags and photo. The stored record typed without a gender, and with hers.
TEST_F(EokulIslemleriTest, NumberMatchKeepsUidFlagsAndPhoto)
{
    for (const qint64 cinsiyet : {0, 2}) {
        SCOPED_TRACE(cinsiyet);
        Veritabani::inst().tumVerileriSil();
        sunucu.dialoglar.clear();
        OgrenciEntity o;
        o.numara = 123;
        o.adSoyad = QStringLiteral("Eski Ad");
        o.sinif = 9;
        o.sube = QStringLiteral("A");
        o.cinsiyet = cinsiyet;
        o.setIsUyariNotuEkle(true);
        o.setIsSinavlardaSabit(true);
        o.fotograf = QByteArray("stored-photo");
        Veritabani::inst().ogrenci().ekle(o);

        EokulSonucData s;
        OkulDataPtr okul = s.getOkulYoksaEkle(QStringLiteral("Okul"));
        okul->ekleOgrenci(eokulOgrenci(123, QStringLiteral("Ayşe Nur"), QStringLiteral("Kaya"), 10, QStringLiteral("B"), 2));
        auto fotolu = eokulOgrenci(124, QStringLiteral("Efe"), QStringLiteral("Ak"), 10, QStringLiteral("B"));
        fotolu->fotograf = QByteArray("new-photo");
        okul->ekleOgrenci(fotolu);
        auto bos = std::make_shared<OgrenciData>();
        bos->numara = 125;
        okul->ekleOgrenci(bos);

        EXPECT_TRUE(EokulIslemleri().kaydet(s));
        EXPECT_TRUE(sunucu.dialoglar.isEmpty());
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT a, f, d, e, g, h, l, k FROM c WHERE c=123")).join(u'\n').toStdString(),
                  QStringLiteral("%1|Ayşe Nur Kaya|10|B|2|1|1|stored-photo").arg(o.uid).toStdString());
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT f, d, e, g, k FROM c WHERE c=124")), QStringList{"Efe Ak|10|B|0|new-photo"});
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT f, d, e, g, k IS NULL FROM c WHERE c=125")), QStringList{"|0||0|1"});
    }
}

// The quick (mobile) list carries no gender: the stored boy "Eski Ali" 101
// and e-Okul's "Ali Yılmaz" 101 are one child by the number alone. The
// record takes the name and keeps its uid, flags, photo and gender; nothing
// is offered for deletion and nothing is added.
TEST_F(EokulIslemleriTest, TheQuickListsNumberAloneKeepsTheRecord)
{
    OgrenciEntity o;
    o.numara = 101;
    o.adSoyad = QStringLiteral("Eski Ali");
    o.sinif = 9;
    o.sube = QStringLiteral("A");
    o.cinsiyet = 1;
    o.setIsUyariNotuEkle(true);
    o.fotograf = QByteArray("ali-photo");
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(o));

    sonuc.getOkulYoksaEkle(QStringLiteral("Okul"))
        ->ekleOgrenci(eokulOgrenci(101, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), 9, QStringLiteral("A")));
    ASSERT_TRUE(EokulIslemleri().kaydet(sonuc));
    EXPECT_TRUE(sunucu.dialoglar.isEmpty()) << sunucu.mesajlar.join(u'|').toStdString();
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a, c, f, d||e, g, h, l, k FROM c")).join(u'\n').toStdString(),
              QStringLiteral("%1|101|ALİ YILMAZ|9A|1|1|0|ali-photo").arg(o.uid).toStdString());
}

// Two stored students of number 101 (two schools) and one e-Okul row 101:
// the row's record is the one that agrees more, the name first, then the
// gender, the branch and the grade; the other is offered for deletion (and
// kept: the answer is No).
TEST_F(EokulIslemleriTest, OneRowOfASharedNumberGoesToTheRecordThatAgreesMore)
{
    struct Kayit
    {
        qint64 sinif;
        const char* sube;
    };
    const struct Durum
    {
        const char* ad;
        Kayit can; // "Can Ak", a boy
        Kayit ayse; // "Ayşe Kaya", a girl
        const char* eokulAdi;
        const char* eokulSoyadi;
        qint64 sinif;
        const char* sube;
        std::optional<qint64> cinsiyet; // none from the quick list
        bool canin; // the row is Can's
    } durumlar[] = {
        {"the name outweighs the gender", {9, "A"}, {9, "A"}, "CAN", "AK", 9, "A", 2, true},
        {"the gender outweighs the branch", {9, "B"}, {9, "A"}, "ECE", "NUR", 9, "B", 2, false},
        {"the quick list: the branch", {9, "A"}, {9, "B"}, "ECE", "NUR", 9, "B", std::nullopt, false},
        {"the quick list: the grade", {9, "A"}, {10, "A"}, "ECE", "NUR", 10, "A", std::nullopt, false},
    };
    herDildeHerDurum(durumlar, [&](const Durum& d) {
        const auto ekle = [](const char* ad, const Kayit& k, qint64 cinsiyet, const char* foto) {
            OgrenciEntity o;
            o.numara = 101;
            o.adSoyad = QString::fromUtf8(ad);
            o.sinif = k.sinif;
            o.sube = QString::fromUtf8(k.sube);
            o.cinsiyet = cinsiyet;
            o.fotograf = QByteArray(foto);
            o.setIsSinavlardaSabit(cinsiyet == 1);
            EXPECT_TRUE(Veritabani::inst().ogrenci().ekle(o));
            return o;
        };
        const OgrenciEntity can = ekle("Can Ak", d.can, 1, "can-photo");
        const OgrenciEntity ayse = ekle("Ayşe Kaya", d.ayse, 2, "ayse-photo");
        const QString canOnce = QStringLiteral("%1|101|Can Ak|%2%3|1|0|1|can-photo")
                                    .arg(can.uid).arg(d.can.sinif).arg(QString::fromUtf8(d.can.sube));
        const QString ayseOnce = QStringLiteral("%1|101|Ayşe Kaya|%2%3|2|0|0|ayse-photo")
                                     .arg(ayse.uid).arg(d.ayse.sinif).arg(QString::fromUtf8(d.ayse.sube));

        EokulSonucData s;
        s.getOkulYoksaEkle(QStringLiteral("Okul"))
            ->ekleOgrenci(eokulOgrenci(101, QString::fromUtf8(d.eokulAdi), QString::fromUtf8(d.eokulSoyadi), d.sinif,
                                       QString::fromUtf8(d.sube), d.cinsiyet));
        sunucu.cevaplar.enqueue(false);
        ASSERT_TRUE(EokulIslemleri().kaydet(s));
        ASSERT_EQ(sunucu.mesajlar.size(), 1);
        EXPECT_EQ(sunucu.mesajlar.first().toStdString(),
                  SilmeSorusu::metin(1, Dil::inst().ogrenci(),
                                     {d.canin ? QStringLiteral("Ayşe Kaya") : QStringLiteral("Can Ak")})
                      .toStdString());
        const OgrenciEntity& eslesen = d.canin ? can : ayse;
        const QString yeni = QStringLiteral("%1|101|%2 %3|%4%5|%6|0|%7|%8")
                                 .arg(eslesen.uid)
                                 .arg(QString::fromUtf8(d.eokulAdi), QString::fromUtf8(d.eokulSoyadi))
                                 .arg(d.sinif)
                                 .arg(QString::fromUtf8(d.sube))
                                 .arg(d.cinsiyet.value_or(eslesen.cinsiyet))
                                 .arg(d.canin ? 1 : 0)
                                 .arg(d.canin ? QStringLiteral("can-photo") : QStringLiteral("ayse-photo"));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT a, c, f, d||e, g, h, l, k FROM c ORDER BY a")).join(u'\n').toStdString(),
                  (QStringList{d.canin ? yeni : canOnce, d.canin ? ayseOnce : yeni}).join(u'\n').toStdString());
    });
}

TEST_F(EokulIslemleriTest, MissingStudentsAskedOnceAndDeletedOnlyOnConfirm)
{
    for (bool onay : {false, true}) {
        SCOPED_TRACE(onay);
        Veritabani::inst().tumVerileriSil();
        sunucu.dialoglar.clear();
        sunucu.mesajlar.clear();
        ogrenciEkle(1, QStringLiteral("Kalan"));
        ogrenciEkle(2, QStringLiteral("Giden Bir"));
        ogrenciEkle(3, QStringLiteral("Giden İki"));
        EokulSonucData s;
        s.getOkulYoksaEkle(QStringLiteral("Okul"))->ekleOgrenci(eokulOgrenci(1, QStringLiteral("Kalan"), QStringLiteral("Öğrenci"), 9, QStringLiteral("A")));
        sunucu.cevaplar.enqueue(onay);
        EXPECT_TRUE(EokulIslemleri().kaydet(s));
        ASSERT_EQ(sunucu.dialoglar.size(), 1);
        EXPECT_EQ(sunucu.mesajlar.first(), SilmeSorusu::metin(2, Dil::inst().ogrenci(),
                                                              {QStringLiteral("Giden Bir"), QStringLiteral("Giden İki")}));
        EXPECT_EQ(ogrenciler().size(), onay ? 1 : 3);
    }
}

TEST_F(EokulIslemleriTest, CoursesMatchByGradeAndFoldedName)
{
    const OgrenciEntity a = ogrenciEkle(1, QStringLiteral("A"), 9, QStringLiteral("A"));
    const OgrenciEntity b = ogrenciEkle(2, QStringLiteral("B"), 9, QStringLiteral("B"));
    const OgrenciEntity c = ogrenciEkle(3, QStringLiteral("C"), 9, QStringLiteral("A"));
    const DersEntity mat = dersEkle(QStringLiteral("Matematik"), 9, {c.uid});
    const DersEntity dil = dersEkle(QStringLiteral("Yabancı Dil"), 10);
    dersEkle(QStringLiteral("Eski Ders"), 9, {a.uid});

    OkulDataPtr okul = sonuc.getOkulYoksaEkle(QStringLiteral("Okul"));
    const auto oa = eokulOgrenci(1, QStringLiteral("A"), QStringLiteral("X"), 9, QStringLiteral("A"));
    const auto ob = eokulOgrenci(2, QStringLiteral("B"), QStringLiteral("X"), 9, QStringLiteral("B"));
    const auto oc = eokulOgrenci(3, QStringLiteral("C"), QStringLiteral("X"), 9, QStringLiteral("A"));
    const auto yok = eokulOgrenci(99, QStringLiteral("Yeni"), QStringLiteral("X"), 9, QStringLiteral("A"));
    for (const auto& o : {oa, ob, oc, yok})
        okul->ekleOgrenci(o);
    // The same course in two branches, written three ways.
    okul->getDersDataYoksaEkle(QStringLiteral("  MATEMATİK "), 9, QStringLiteral("A"))->ekle(oa);
    okul->getDersDataYoksaEkle(QStringLiteral("matematik"), 9, QStringLiteral("B"))->ekle(ob);
    okul->getDersDataYoksaEkle(QStringLiteral("YABANCI DİL"), 10, QStringLiteral("A"));
    okul->getDersDataYoksaEkle(QStringLiteral("Fizik"), 9, QStringLiteral("A"))->ekle(std::make_shared<OgrenciData>());
    // A course none of whose students is stored.
    auto kimsesiz = eokulOgrenci(500, QStringLiteral("Z"), QStringLiteral("Z"), 11, QStringLiteral("C"));
    okul->getDersDataYoksaEkle(QStringLiteral("Kimya"), 11, QStringLiteral("C"))->ekle(kimsesiz);

    sunucu.cevaplar.enqueue(false);   // keep "Eski Ders"
    EXPECT_TRUE(EokulIslemleri().kaydet(sonuc));
    EXPECT_EQ(sunucu.mesajlar, QStringList{SilmeSorusu::metin(1, Dil::inst().ders(), {QStringLiteral("Eski Ders")})});
    EXPECT_EQ(dersler(), QStringList({"Eski Ders 9:1", "Fizik 9:", "MATEMATİK 9:1,2", "YABANCI DİL 10:", "Kimya 11:"}))
        << dersler().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a FROM a WHERE d=9 AND c='MATEMATİK'")), QStringList{QString::number(mat.uid)})
        << "the stored course keeps its uid and takes e-Okul's name";
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c FROM a WHERE a=%1").arg(dil.uid)), QStringList{"YABANCI DİL"});
    // The matched student keeps its link to the course e-Okul did not bring.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM b WHERE d=%1").arg(a.uid)), QStringList{"2"});

    // Confirmed: the stored course absent from e-Okul goes with its links.
    EokulSonucData ikinci = sonuc;
    sunucu.cevaplar.enqueue(true);
    EXPECT_TRUE(EokulIslemleri().kaydet(ikinci));
    EXPECT_FALSE(dersler().join(QLatin1Char(',')).contains(QStringLiteral("Eski Ders")));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM b WHERE d=%1").arg(a.uid)), QStringList{"1"});
}

TEST_F(EokulIslemleriTest, FoldedCourseKeys)
{
    const std::pair<const char*, const char*> ayni[] = {
        {"MATEMATİK", "Matematik"}, {" matematik ", "Matematik"}, {"YABANCI DİL", "Yabancı Dil"},
        {"BİLİŞİM TEKNOLOJİLERİ", "bilişim teknolojileri"}, {"DİN KÜLTÜRÜ", "Din Kültürü"},
        // Decomposed letters and a pasted line break.
        {"DI\u0307N KU\u0308LTU\u0308RU\u0308", "Din Kültürü"}, {"Matematik\r\n", "Matematik"},
        {"Yabanc\u0131\nDil", "Yabancı Dil"},
        // Invisible characters and spaces of other kinds.
        {"D\u0130N\u00A0K\u00DCLT\u00DCR\u00DC", "Din Kültürü"}, {"Mate\u00ADmatik\u200B", "Matematik"},
    };
    for (const auto& [x, y] : ayni)
        EXPECT_EQ(EokulIslemleri::dersAdiAnahtari(QString::fromUtf8(x)), EokulIslemleri::dersAdiAnahtari(QString::fromUtf8(y))) << x;
    EXPECT_NE(EokulIslemleri::dersAdiAnahtari(QStringLiteral("Fizik")), EokulIslemleri::dersAdiAnahtari(QStringLiteral("Kimya")));
}

// Names e-Okul sends with decomposed letters are stored composed, and such a
// course name is the stored course.
TEST_F(EokulIslemleriTest, DecomposedNamesAreStoredComposedAndMatch)
{
    const OgrenciEntity a = ogrenciEkle(1, QStringLiteral("A"));
    const DersEntity turkce = dersEkle(QStringLiteral("T\u00FCrk\u00E7e"), 9, {a.uid});
    OkulDataPtr okul = sonuc.getOkulYoksaEkle(QStringLiteral("Okul"));
    const auto oa = eokulOgrenci(1, QStringLiteral("S\u0327u\u0308kran"), QStringLiteral("C\u0327elik"), 9, QStringLiteral("A"));
    okul->ekleOgrenci(oa);
    okul->getDersDataYoksaEkle(QStringLiteral("TU\u0308RKC\u0327E"), 9, QStringLiteral("A"))->ekle(oa);
    EXPECT_TRUE(EokulIslemleri().kaydet(sonuc));
    EXPECT_TRUE(sunucu.mesajlar.isEmpty()) << "the stored course is not missing";
    // sqlite3 counts characters: the composed forms.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f || ':' || length(f) FROM c")), QStringList{QStringLiteral("\u015E\u00FCkran \u00C7elik:12")});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || c || ':' || length(c) FROM a")),
              QStringList{QStringLiteral("%1:T\u00DCRK\u00C7E:6").arg(turkce.uid)});
}

// Names e-Okul sends with a no-break space, a zero-width space, a soft
// hyphen or direction marks are stored with one plain space and without
// them, and such a course name is the stored course.
TEST_F(EokulIslemleriTest, NamesWithInvisibleCharactersAreStoredWithoutAndMatch)
{
    const OgrenciEntity a = ogrenciEkle(1, QStringLiteral("A"));
    const DersEntity turkce = dersEkle(QStringLiteral("T\u00FCrk\u00E7e"), 9, {a.uid});
    OkulDataPtr okul = sonuc.getOkulYoksaEkle(QStringLiteral("Okul"));
    const auto oa = eokulOgrenci(1, QStringLiteral("\u200F\u015E\u00FCkran\u00A0"), QStringLiteral("\u00C7e\u00ADlik\u200B\u200E"), 9,
                                 QStringLiteral("A"));
    okul->ekleOgrenci(oa);
    okul->getDersDataYoksaEkle(QStringLiteral("T\u00DCRK\u00ADÇE\u00A0"), 9, QStringLiteral("A"))->ekle(oa);
    // A course whose name is invisible characters alone is no course.
    okul->getDersDataYoksaEkle(QStringLiteral("\u2068\u200B\u2069"), 9, QStringLiteral("A"))->ekle(oa);
    EXPECT_TRUE(EokulIslemleri().kaydet(sonuc));
    EXPECT_TRUE(sunucu.mesajlar.isEmpty()) << "the stored course is not missing";
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f || ':' || length(f) FROM c")), QStringList{QStringLiteral("\u015E\u00FCkran \u00C7elik:12")});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a || ':' || c || ':' || length(c) FROM a")),
              QStringList{QStringLiteral("%1:T\u00DCRK\u00C7E:6").arg(turkce.uid)});
}

// e-Okul's names over the table of names: a course named with nothing that
// shows is no course; a joiner that joins nothing is not stored, so that
// "Tarih" with a joiner at its end is the stored course; the joiners that
// scripts and emoji need are stored.
TEST_F(EokulIslemleriTest, NamesFollowTheOneRuleOfNames)
{
    const OgrenciEntity a = ogrenciEkle(1, QStringLiteral("A"));
    const DersEntity tarih = dersEkle(QStringLiteral("Tarih"), 9, {a.uid});
    OkulDataPtr okul = sonuc.getOkulYoksaEkle(QStringLiteral("Okul"));
    const auto oa = eokulOgrenci(1, QStringLiteral("A"), QStringLiteral("B"), 9, QStringLiteral("A"));
    okul->ekleOgrenci(oa);
    okul->getDersDataYoksaEkle(QStringLiteral("Tarih\u200D"), 9, QStringLiteral("A"))->ekle(oa);
    for (const AdOrnekleri::Ornek& o : AdOrnekleri::bosAdlar())
        okul->getDersDataYoksaEkle(AdOrnekleri::metin(o.girdi), 9, QStringLiteral("A"))->ekle(oa);
    QStringList ogrenciBeklenen{QStringLiteral("1:") + QString::fromLatin1(QByteArray("A B").toHex().toUpper())};
    QStringList dersBeklenen{QStringLiteral("9:") + QString::fromLatin1(QByteArray("Tarih").toHex().toUpper())};
    const auto& kalanlar = AdOrnekleri::kalanAdlar();
    for (qsizetype i = 0; i < qsizetype(kalanlar.size()); ++i) {
        const QString ad = AdOrnekleri::metin(kalanlar[i].girdi);
        const QString hex = QString::fromLatin1(AdOrnekleri::metin(kalanlar[i].saklanan).toUtf8().toHex().toUpper());
        auto o = std::make_shared<OgrenciData>();
        o->numara = 10 + i;
        o->ad = ad;
        o->sinif = 10 + i;
        o->sube = QStringLiteral("A");
        okul->ekleOgrenci(o);
        okul->getDersDataYoksaEkle(ad, 10 + i, QStringLiteral("A"))->ekle(o);
        ogrenciBeklenen << QStringLiteral("%1:%2").arg(10 + i).arg(hex);
        dersBeklenen << QStringLiteral("%1:%2").arg(10 + i).arg(hex);
    }
    EXPECT_TRUE(EokulIslemleri().kaydet(sonuc));
    EXPECT_TRUE(sunucu.mesajlar.isEmpty()) << "the stored course is not missing";
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c || ':' || hex(f) FROM c ORDER BY c")), ogrenciBeklenen);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || ':' || hex(c) FROM a ORDER BY d")), dersBeklenen);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a FROM a WHERE d = 9")), QStringList{QString::number(tarih.uid)});
}

TEST_F(EokulIslemleriTest, CancelledOrEmptyWritesNothing)
{
    ogrenciEkle(1, QStringLiteral("Kalan"));
    dersEkle(QStringLiteral("Tarih"), 9);
    const QStringList once = ogrenciler() + dersler();
    sonuc.getOkulYoksaEkle(QStringLiteral("Okul"))->ekleOgrenci(eokulOgrenci(7, QStringLiteral("Y"), QStringLiteral("Z"), 9, QStringLiteral("A")));
    sonuc.isIptal = true;
    EXPECT_FALSE(EokulIslemleri().kaydet(sonuc));
    EXPECT_FALSE(EokulIslemleri().kaydet(EokulSonucData()));
    EXPECT_TRUE(sunucu.dialoglar.isEmpty());
    EXPECT_EQ(ogrenciler() + dersler(), once);
}

TEST_F(EokulIslemleriTest, PartOfASchoolDeletesNothingAndKeepsLinks)
{
    const OgrenciEntity a = ogrenciEkle(1, QStringLiteral("A"));
    const OgrenciEntity b = ogrenciEkle(2, QStringLiteral("B"));
    dersEkle(QStringLiteral("Tarih"), 9, {a.uid, b.uid});
    dersEkle(QStringLiteral("Coğrafya"), 9);
    OkulDataPtr okul = sonuc.getOkulYoksaEkle(QStringLiteral("Okul"));
    const auto oa = eokulOgrenci(1, QStringLiteral("A"), QStringLiteral("X"), 9, QStringLiteral("A"));
    okul->ekleOgrenci(oa);
    okul->getDersDataYoksaEkle(QStringLiteral("Tarih"), 9, QStringLiteral("A"))->ekle(oa);
    sonuc.isEksik = true;
    EXPECT_TRUE(EokulIslemleri().kaydet(sonuc));
    EXPECT_TRUE(sunucu.dialoglar.isEmpty()) << "a part of the school is no ground to delete";
    EXPECT_EQ(ogrenciler(), QStringList({"1 A X 9A", "2 B 9A"}));
    EXPECT_EQ(dersler(), QStringList({"Coğrafya 9:", "Tarih 9:1,2"}));
}

TEST_F(EokulIslemleriTest, AFailedWriteLeavesTheOldState)
{
    ogrenciEkle(1, QStringLiteral("A"));
    const QStringList once = ogrenciler() + dersler();
    OkulDataPtr okul = sonuc.getOkulYoksaEkle(QStringLiteral("Okul"));
    okul->ekleOgrenci(eokulOgrenci(1, QStringLiteral("Yeni"), QStringLiteral("Ad"), 9, QStringLiteral("A")));
    okul->ekleOgrenci(eokulOgrenci(2, QStringLiteral("B"), QStringLiteral("C"), 9, QStringLiteral("A")));
    okul->getDersDataYoksaEkle(QStringLiteral("Tarih"), 9, QStringLiteral("A"));
    // The course step fails after the students were written.
    sqlite3(QStringLiteral("CREATE TRIGGER dolu BEFORE INSERT ON a BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_ANY_THROW(EokulIslemleri().kaydet(sonuc));
    EXPECT_EQ(ogrenciler() + dersler(), once);
}

TEST_F(EokulIslemleriTest, FieldsTheFetchDoesNotCarryKeepTheStoredValues)
{
    OgrenciEntity kiz;
    kiz.numara = 5;
    kiz.adSoyad = QStringLiteral("Ece Su");
    kiz.sinif = 9;
    kiz.sube = QStringLiteral("A");
    kiz.cinsiyet = 2;
    Veritabani::inst().ogrenci().ekle(kiz);
    OgrenciEntity erkek = kiz;
    erkek.uid = 0;
    erkek.numara = 6;
    erkek.cinsiyet = 1;
    Veritabani::inst().ogrenci().ekle(erkek);

    OkulDataPtr okul = sonuc.getOkulYoksaEkle(QStringLiteral("Okul"));
    // The mobile list: no gender; the web pages: a gender read.
    okul->ekleOgrenci(eokulOgrenci(5, QStringLiteral("Ece"), QStringLiteral("Su"), 10, QStringLiteral("B")));
    okul->ekleOgrenci(eokulOgrenci(6, QStringLiteral("Can"), QStringLiteral("Su"), 10, QStringLiteral("B"), 2));
    auto yalnizNumara = std::make_shared<OgrenciData>();
    yalnizNumara->numara = 7;
    okul->ekleOgrenci(yalnizNumara);
    ASSERT_TRUE(EokulIslemleri().kaydet(sonuc));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c, f, d, e, g FROM c ORDER BY c")),
              QStringList({"5|Ece Su|10|B|2", "6|Can Su|10|B|2", "7||0||0"}));
}

TEST_F(EokulIslemleriTest, NumberZeroNeverPairs)
{
    const OgrenciEntity kayitliSifir = ogrenciEkle(0, QStringLiteral("Numarasız Kayıtlı"));
    const OgrenciEntity bir = ogrenciEkle(1, QStringLiteral("Bir"));
    dersEkle(QStringLiteral("Tarih"), 9, {bir.uid});
    OkulDataPtr okul = sonuc.getOkulYoksaEkle(QStringLiteral("Okul"));
    const auto sifir = eokulOgrenci(0, QStringLiteral("Numarasız"), QStringLiteral("Gelen"), 9, QStringLiteral("A"));
    const auto ob = eokulOgrenci(1, QStringLiteral("Bir"), QStringLiteral("B"), 9, QStringLiteral("A"));
    okul->ekleOgrenci(sifir);
    okul->ekleOgrenci(ob);
    const auto tarih = okul->getDersDataYoksaEkle(QStringLiteral("Tarih"), 9, QStringLiteral("A"));
    tarih->ekle(sifir);
    tarih->ekle(ob);

    sunucu.cevaplar.enqueue(false);
    ASSERT_TRUE(EokulIslemleri().kaydet(sonuc));
    // The stored numberless student is offered for deletion like any other not fetched.
    ASSERT_EQ(sunucu.mesajlar.size(), 1);
    EXPECT_EQ(sunucu.mesajlar.first(), SilmeSorusu::metin(1, Dil::inst().ogrenci(), {QStringLiteral("Numarasız Kayıtlı")}));
    QStringList hepsi = ogrenciler();
    hepsi.sort();
    EXPECT_EQ(hepsi, QStringList({"0 Numarasız Gelen 9A", "0 Numarasız Kayıtlı 9A", "1 Bir B 9A"}));
    // Neither numberless student is linked through the number 0.
    EXPECT_EQ(dersler(), QStringList({"Tarih 9:1"}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM b JOIN c ON c.a = b.d WHERE c.c = 0")), QStringList{"0"});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f FROM c WHERE a = %1").arg(kayitliSifir.uid)), QStringList{"Numarasız Kayıtlı"});
}

// The stored students are read before anything else: a data base that cannot
// be read (here a damaged one, its student table gone) fails the future of
// either road into e-Okul, rather than throwing at the click that started it.
TEST_F(EokulIslemleriTest, AnUnreadableDataBaseFailsTheFuture)
{
    // A MEBBIS sign-in that waits for its code.
    EokulHelper::MebbisOnBellekErisimi bekleyen;
    bekleyen.getir = [] {
        return std::optional<EokulHelper::MebbisOnBellek>({1, QDateTime::currentSecsSinceEpoch(), std::nullopt});
    };
    EokulHelper::setMebbisOnBellekErisimi(bekleyen);
    const std::shared_ptr<void> geriAl(nullptr, [](void*) { EokulHelper::setMebbisOnBellekErisimi(std::nullopt); });

    ogrenciEkle(1, QStringLiteral("A"));
    sqlite3(QStringLiteral("ALTER TABLE c RENAME TO hasarli"));
    const struct
    {
        const char* ad;
        std::function<std::optional<QFuture<bool>>()> cagri;
    } yollar[] = {
        {"eokuldanAl", [] { return std::optional(EokulIslemleri().eokuldanAl()); }},
        {"eokulDagrulamaKontrol", [] { return EokulIslemleri().eokulDagrulamaKontrol(nullptr); }},
    };
    for (const auto& y : yollar) {
        SCOPED_TRACE(y.ad);
        std::optional<QFuture<bool>> f;
        EXPECT_NO_THROW(f = y.cagri());
        ASSERT_TRUE(f.has_value());
        ASSERT_TRUE(f->isFinished());
        EXPECT_THROW(f->result(), VeritabaniHatasi);
        EXPECT_TRUE(sunucu.dialoglar.isEmpty()) << "nothing was asked before the students were read";
    }
}

// Two students of one number (two schools' lists) and a student without a
// number: each stored student takes its own fetched one, so nothing is
// asked, no record takes another's name, and a course's student is the one
// of its class. Stored in the other order than fetched.
TEST_F(EokulIslemleriTest, StudentsSharingANumberEachKeepTheirOwnRecord)
{
    OgrenciEntity mehmet;
    mehmet.numara = 101;
    mehmet.adSoyad = QStringLiteral("Mehmet Demir");
    mehmet.sinif = 10;
    mehmet.sube = QStringLiteral("B");
    mehmet.cinsiyet = 1;
    mehmet.fotograf = QByteArray("mehmet-photo");
    mehmet.setIsSinavlardaSabit(true);
    ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(mehmet));
    const OgrenciEntity ayse = ogrenciEkle(101, QStringLiteral("Ayşe Kaya"));
    const OgrenciEntity zeynep = ogrenciEkle(0, QStringLiteral("Zeynep Ak"));
    const QStringList once = sqlite3(QStringLiteral("SELECT a, c, f, d, e, g, h, l, k FROM c ORDER BY a"));

    OkulDataPtr a = sonuc.getOkulYoksaEkle(QStringLiteral("Okul A"));
    a->ekleOgrenci(eokulOgrenci(101, QStringLiteral("Ayşe"), QStringLiteral("Kaya"), 9, QStringLiteral("A")));
    a->ekleOgrenci(eokulOgrenci(0, QStringLiteral("Zeynep"), QStringLiteral("Ak"), 9, QStringLiteral("A")));
    OkulDataPtr b = sonuc.getOkulYoksaEkle(QStringLiteral("Okul B"));
    b->ekleOgrenci(eokulOgrenci(101, QStringLiteral("Mehmet"), QStringLiteral("Demir"), 10, QStringLiteral("B"), 1));
    // The course lists carry their own copies of the students.
    a->getDersDataYoksaEkle(QStringLiteral("Tarih"), 9, QStringLiteral("A"))
        ->ekle(eokulOgrenci(101, QStringLiteral("Ayşe"), QStringLiteral("Kaya"), 9, QStringLiteral("A")));
    b->getDersDataYoksaEkle(QStringLiteral("Fizik"), 10, QStringLiteral("B"))
        ->ekle(eokulOgrenci(101, QStringLiteral("Mehmet"), QStringLiteral("Demir"), 10, QStringLiteral("B")));

    ASSERT_TRUE(EokulIslemleri().kaydet(sonuc));
    EXPECT_TRUE(sunucu.dialoglar.isEmpty()) << sunucu.mesajlar.join(u'|').toStdString();
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a, c, f, d, e, g, h, l, k FROM c ORDER BY a")), once);
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a.c, b.d FROM b JOIN a ON a.a = b.c ORDER BY a.c")),
              (QStringList{QStringLiteral("Fizik|%1").arg(mehmet.uid), QStringLiteral("Tarih|%1").arg(ayse.uid)}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f FROM c WHERE a = %1").arg(zeynep.uid)), QStringList{"Zeynep Ak"});
}

// Two schools each with a student numbered 101, fetched in either order,
// moved up a class or not, with the names in capitals as e-Okul writes them:
// each record takes its own child's name and class and keeps its photo,
// flags and course links; each school's course links its own student.
TEST_F(EokulIslemleriTest, StudentsOfOneNumberPairByWhatAgrees)
{
    struct Durum
    {
        const char* ad;
        bool sinifAtladi;
        bool tersSira;
    };
    const Durum durumlar[] = {
        {"same classes, stored order", false, false},
        {"same classes, other order", false, true},
        {"moved up, stored order", true, false},
        {"moved up, other order", true, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Veritabani::inst().tumVerileriSil();
        sunucu.dialoglar.clear();
        sunucu.mesajlar.clear();
        OgrenciEntity can;
        can.numara = 101;
        can.adSoyad = QStringLiteral("Can Ak");
        can.sinif = 9;
        can.sube = QStringLiteral("A");
        can.cinsiyet = 1;
        can.fotograf = QByteArray("can-photo");
        can.setIsUyariNotuEkle(true);
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(can));
        OgrenciEntity ayse;
        ayse.numara = 101;
        ayse.adSoyad = QStringLiteral("Ayşe Kaya");
        ayse.sinif = 9;
        ayse.sube = QStringLiteral("A");
        ayse.cinsiyet = 2;
        ayse.setIsSinavlardaSabit(true);
        ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(ayse));
        const qint64 sinif = d.sinifAtladi ? 10 : 9;
        dersEkle(QStringLiteral("Tarih"), sinif, {ayse.uid});
        dersEkle(QStringLiteral("Fizik"), sinif, {can.uid});

        EokulSonucData s;
        const auto okulEkle = [&s, sinif](const char* okulAdi, const char* ad, const char* soyad, const char* ders) {
            OkulDataPtr okul = s.getOkulYoksaEkle(QString::fromUtf8(okulAdi));
            okul->ekleOgrenci(eokulOgrenci(101, QString::fromUtf8(ad), QString::fromUtf8(soyad), sinif,
                                           QStringLiteral("A")));
            okul->getDersDataYoksaEkle(QString::fromUtf8(ders), sinif, QStringLiteral("A"))
                ->ekle(eokulOgrenci(101, QString::fromUtf8(ad), QString::fromUtf8(soyad), sinif, QStringLiteral("A")));
        };
        if (d.tersSira) {
            okulEkle("Okul B", "AYŞE", "KAYA", "Tarih");
            okulEkle("Okul A", "CAN", "AK", "Fizik");
        } else {
            okulEkle("Okul A", "CAN", "AK", "Fizik");
            okulEkle("Okul B", "AYŞE", "KAYA", "Tarih");
        }
        ASSERT_TRUE(EokulIslemleri().kaydet(s));
        EXPECT_TRUE(sunucu.mesajlar.isEmpty()) << sunucu.mesajlar.join(u'|').toStdString();
        const QString sinifi = QString::number(sinif) + u'A';
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT a, c, f, d||e, g, h, l, k FROM c ORDER BY a")),
                  (QStringList{QStringLiteral("%1|101|CAN AK|%2|1|1|0|can-photo").arg(can.uid).arg(sinifi),
                               QStringLiteral("%1|101|AYŞE KAYA|%2|2|0|1|").arg(ayse.uid).arg(sinifi)}));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT a.c, b.d FROM b JOIN a ON a.a = b.c ORDER BY a.c")),
                  (QStringList{QStringLiteral("Fizik|%1").arg(can.uid), QStringLiteral("Tarih|%1").arg(ayse.uid)}));
    }
}

// Grade 9 holds "MATEMATİK" from an earlier fetch and a hand-made
// "Matematik"; e-Okul lists "MATEMATİK": that course keeps its record and
// takes the links, and the question tells the other apart by its grade.
TEST_F(EokulIslemleriTest, ACourseOfTheExactNamePairsBeforeOtherLetterCase)
{
    const OgrenciEntity ali = ogrenciEkle(7, QStringLiteral("Ali Veli"));
    const DersEntity elle = dersEkle(QStringLiteral("Matematik"), 9);
    const DersEntity eokul = dersEkle(QStringLiteral("MATEMATİK"), 9);
    dersEkle(QStringLiteral("Resim"), 9);
    OkulDataPtr okul = sonuc.getOkulYoksaEkle(QStringLiteral("Okul"));
    const auto o = eokulOgrenci(7, QStringLiteral("Ali"), QStringLiteral("Veli"), 9, QStringLiteral("A"));
    okul->ekleOgrenci(o);
    okul->getDersDataYoksaEkle(QStringLiteral("MATEMATİK"), 9, QStringLiteral("A"))->ekle(o);

    sunucu.cevaplar.enqueue(false);
    ASSERT_TRUE(EokulIslemleri().kaydet(sonuc));
    EXPECT_EQ(sunucu.mesajlar.join(u'|').toStdString(),
              SilmeSorusu::metin(2, Dil::inst().ders(), {QStringLiteral("Matematik (9)"), QStringLiteral("Resim")}).toStdString());
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a.a, a.c, b.d FROM b JOIN a ON a.a = b.c")),
              QStringList{QStringLiteral("%1|MATEMATİK|%2").arg(eokul.uid).arg(ali.uid)});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM a WHERE a = %1").arg(elle.uid)), QStringList{"1"});
}

// A course's student that the school's own list lacks (a list cut short) is
// the stored student of its number and name that no fetched student took:
// the one of its class, else the one of its number. Where several share the
// number and name and none is of its class, none is linked rather than the
// first in the list; a name that differs links nobody.
TEST_F(EokulIslemleriTest, ACourseStudentTheSchoolListLacksIsLinkedOnlyWhereTheDataDecides)
{
    const OgrenciEntity deniz9 = ogrenciEkle(101, QStringLiteral("Deniz Su"), 9, QStringLiteral("A"));
    const OgrenciEntity deniz10 = ogrenciEkle(101, QStringLiteral("Deniz Su"), 10, QStringLiteral("B"));
    const OgrenciEntity ece = ogrenciEkle(102, QStringLiteral("Ece Su"), 9, QStringLiteral("A"));
    OkulDataPtr okul = sonuc.getOkulYoksaEkle(QStringLiteral("Okul"));
    const auto ders = [&](const QString& ad, qint64 sinif, const QString& sube, qint64 numara, const QString& adi) {
        okul->getDersDataYoksaEkle(ad, sinif, sube)
            ->ekle(eokulOgrenci(numara, adi, QStringLiteral("SU"), sinif, sube));
    };
    ders(QStringLiteral("Fizik"), 10, QStringLiteral("b"), 101, QStringLiteral("DENİZ"));  // class decides: 10B's
    ders(QStringLiteral("Kimya"), 11, QStringLiteral("C"), 101, QStringLiteral("DENİZ"));  // two, neither of 11C: none
    ders(QStringLiteral("Tarih"), 11, QStringLiteral("C"), 102, QStringLiteral("ECE"));    // one 102: Ece
    ders(QStringLiteral("Müzik"), 9, QStringLiteral("A"), 102, QStringLiteral("ALİ"));     // 102 is Ece: none
    sonuc.isEksik = true;

    ASSERT_TRUE(EokulIslemleri().kaydet(sonuc));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT a.c || '|' || IFNULL(b.d, '') FROM a LEFT JOIN b ON a.a = b.c ORDER BY a.c")),
              (QStringList{QStringLiteral("Fizik|%1").arg(deniz10.uid), QStringLiteral("Kimya|"), QStringLiteral("Müzik|"),
                           QStringLiteral("Tarih|%1").arg(ece.uid)}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT count(*) FROM b WHERE d = %1").arg(deniz9.uid)), QStringList{"0"})
        << "the 9A namesake takes no course of another class";
}

// Stored students and e-Okul's fetched ones pair by what agrees over the
// whole list, with names in capitals folded the same in every interface
// language: two students of one school whose numbers were swapped, two
// schools' 101s of 9A fetched in the other order, and two schools' namesakes
// of one number whose branches e-Okul gives in lower case. Each record keeps its
// photo, flags and course links, and takes its own child's course.
TEST_F(EokulIslemleriTest, FetchedStudentsPairByWhatAgreesInEveryInterfaceLanguage)
{
    struct Ogrenci
    {
        const char* okul;
        qint64 numara;
        const char* ad;
        const char* eokulAdi;
        const char* eokulSoyadi;
        qint64 eokulNumarasi;
        const char* ders;
        const char* sube = "A";
        const char* eokulSube = "A";
    };
    const struct
    {
        const char* ad;
        QList<Ogrenci> ogrenciler;
    } durumlar[] = {
        {"numbers swapped in one school",
         {{"Okul", 101, "Ali Veli", "ALİ", "VELİ", 102, "Tarih"},
          {"Okul", 102, "Ayşe Kaya", "AYŞE", "KAYA", 101, "Fizik"}}},
        {"two schools' 101, fetched in the other order",
         {{"Okul A", 101, "Mehmet Yılmaz", "MEHMET", "YILMAZ", 101, "Tarih"},
          {"Okul B", 101, "Halil Kılıç", "HALİL", "KILIÇ", 101, "Fizik"}}},
        {"two schools' namesakes of one number, branches in lower case",
         {{"Okul A", 101, "Deniz Su", "DENİZ", "SU", 101, "Tarih", "A", "a"},
          {"Okul B", 101, "Deniz Su", "DENİZ", "SU", 101, "Fizik", "B", "b"}}},
        // 9İ and 9I are two classes: e-Okul's small i is İ, its small ı is I.
        {"namesakes of one number in 9İ and 9I, branches in lower case",
         {{"Okul A", 101, "Deniz Su", "DENİZ", "SU", 101, "Tarih", "İ", "i"},
          {"Okul B", 101, "Deniz Su", "DENİZ", "SU", 101, "Fizik", "I", "ı"}}},
    };
    herDildeHerDurum(durumlar, [&](const auto& d) {
        QList<OgrenciEntity> kayitlilar;
        for (const Ogrenci& o : d.ogrenciler) {
            OgrenciEntity k;
            k.numara = o.numara;
            k.adSoyad = QString::fromUtf8(o.ad);
            k.sinif = 9;
            k.sube = QString::fromUtf8(o.sube);
            k.fotograf = QByteArray("photo-") + o.ad;
            k.setIsUyariNotuEkle(kayitlilar.isEmpty());
            ASSERT_TRUE(Veritabani::inst().ogrenci().ekle(k));
            kayitlilar << k;
        }
        // Fetched in the other order than stored, the course lists
        // carrying their own copies of the students.
        EokulSonucData s;
        for (qsizetype i = d.ogrenciler.size() - 1; i >= 0; --i) {
            const Ogrenci& o = d.ogrenciler.at(i);
            OkulDataPtr okul = s.getOkulYoksaEkle(QString::fromUtf8(o.okul));
            const auto eokul = [&o] {
                return eokulOgrenci(o.eokulNumarasi, QString::fromUtf8(o.eokulAdi), QString::fromUtf8(o.eokulSoyadi),
                                    9, QString::fromUtf8(o.eokulSube));
            };
            okul->ekleOgrenci(eokul());
            okul->getDersDataYoksaEkle(QString::fromUtf8(o.ders), 9, QString::fromUtf8(o.eokulSube))->ekle(eokul());
        }
        ASSERT_TRUE(EokulIslemleri().kaydet(s));
        EXPECT_TRUE(sunucu.mesajlar.isEmpty()) << sunucu.mesajlar.join(u'|').toStdString();
        QStringList beklenen, dersler;
        for (qsizetype i = 0; i < d.ogrenciler.size(); ++i) {
            const Ogrenci& o = d.ogrenciler.at(i);
            beklenen << QStringLiteral("%1|%2|%3 %4|9%5|%6|photo-%7")
                            .arg(kayitlilar.at(i).uid)
                            .arg(o.eokulNumarasi)
                            .arg(QString::fromUtf8(o.eokulAdi), QString::fromUtf8(o.eokulSoyadi),
                                 QString::fromUtf8(o.sube))
                            .arg(i == 0 ? 1 : 0)
                            .arg(QString::fromUtf8(o.ad));
            dersler << QStringLiteral("%1|%2").arg(QString::fromUtf8(o.ders)).arg(kayitlilar.at(i).uid);
        }
        dersler.sort();
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT a, c, f, d||e, h, CAST(k AS TEXT) FROM c ORDER BY a")), beklenen);
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT a.c, b.d FROM b JOIN a ON a.a = b.c ORDER BY a.c")), dersler);
    });
}

// A school's list cut short lacks a student its course lists, "ALİ VELİ"
// 101 9A: the course links the stored student of that number only where the
// name agrees (folded, in either interface language) and no fetched student
// took that record; otherwise nobody, never another school's 101 of 9A.
TEST_F(EokulIslemleriTest, ACourseStudentNoListHoldsLinksOnlyAStoredStudentOfItsName)
{
    const struct
    {
        const char* ad;
        bool aliKayitli;
        bool canKayitli;
        // School B's list, fetched too, holds this student as 101 of 9A.
        const char* bOkulundaki;
        // The stored student the course links: "ali", "can" or none.
        const char* bagli;
    } durumlar[] = {
        {"another school's 101 stored and fetched", false, true, "CAN AK", nullptr},
        {"another school's 101 stored, not fetched", false, true, nullptr, nullptr},
        {"his own record stored, not fetched", true, true, nullptr, "ali"},
        {"his own record stored, another school's list takes it", true, false, "ALİ VELİ", nullptr},
    };
    herDildeHerDurum(durumlar, [&](const auto& d) {
        const OgrenciEntity can = d.canKayitli ? ogrenciEkle(101, QStringLiteral("Can Ak")) : OgrenciEntity();
        const OgrenciEntity ali = d.aliKayitli ? ogrenciEkle(101, QStringLiteral("Ali Veli")) : OgrenciEntity();
        EokulSonucData s;
        OkulDataPtr a = s.getOkulYoksaEkle(QStringLiteral("Okul A"));
        a->ekleOgrenci(eokulOgrenci(102, QStringLiteral("ECE"), QStringLiteral("SU"), 9, QStringLiteral("A")));
        a->getDersDataYoksaEkle(QStringLiteral("Tarih"), 9, QStringLiteral("A"))
            ->ekle(eokulOgrenci(101, QStringLiteral("ALİ"), QStringLiteral("VELİ"), 9, QStringLiteral("A")));
        if (d.bOkulundaki) {
            const QStringList ad = QString::fromUtf8(d.bOkulundaki).split(u' ');
            s.getOkulYoksaEkle(QStringLiteral("Okul B"))
                ->ekleOgrenci(eokulOgrenci(101, ad.at(0), ad.at(1), 9, QStringLiteral("A")));
        }
        s.isEksik = true;
        ASSERT_TRUE(EokulIslemleri().kaydet(s));
        const QString beklenen = !d.bagli ? QString()
                                 : QLatin1String(d.bagli) == QLatin1String("ali") ? QString::number(ali.uid)
                                                                                  : QString::number(can.uid);
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT a.c || '|' || IFNULL(b.d, '') FROM a LEFT JOIN b ON a.a = b.c")),
                  QStringList{QStringLiteral("Tarih|") + beklenen});
        if (d.canKayitli) {
            EXPECT_EQ(sqlite3(QStringLiteral("SELECT lower(f) FROM c WHERE a = %1").arg(can.uid)), QStringList{"can ak"})
                << "another school's student keeps his record";
        }
    });
}
