/*
 * Checks the plain data types behind an e-Okul import: students, courses, schools, the result, the
 * request, and the texts that explain a failed connection. The two yaz overloads flatten a list
 * into one line of text, so a single comparison covers membership, order and duplicates at once.
 * Pointer comparisons are used where it matters that an object is shared or kept rather than
 * rebuilt. No network or event loop is involved; each test builds its own objects.
 */
#include "eokul/veri/EokulAlinacakData.h"
#include "eokul/veri/EokulSonucData.h"
#include "eokul/veri/EokulTalepData.h"
#include "eokul/veri/EokulUlasim.h"
#include "eokul/veri/SinifData.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Builds a student with just the fields a test cares about. Whatever is not passed stays nullopt,
// which the types treat differently from a value, and the shared pointer lets a test compare
// identity later.
OgrenciDataPtr ogrenci(std::optional<qint64> numara, std::optional<QString> ad = std::nullopt,
                       std::optional<QString> soyad = std::nullopt)
{
    auto o = std::make_shared<OgrenciData>();
    o->numara = numara;
    o->ad = std::move(ad);
    o->soyad = std::move(soyad);
    return o;
}

// "12:Ali,13:Veli" — the numbers and first names of a list, in order.
QString yaz(const OgrenciDataListe& liste)
{
    QStringList parcalar;
    // A student without a number prints as -1, so one that slipped into a list would show up in
    // the compared text instead of vanishing.
    for (const OgrenciDataPtr& o : liste)
        parcalar << QString::number(o->numara.value_or(-1)) + QLatin1Char(':') + o->ad.value_or(QString());
    return parcalar.join(QLatin1Char(','));
}

// Gives name/class/count for each course, such as "Matematik/9A/1". Only the number of students is
// shown, which is enough to tell two courses with the same key apart.
QString yaz(const QList<EokulDersDataPtr>& liste)
{
    QStringList parcalar;
    for (const EokulDersDataPtr& d : liste)
        parcalar << d->ad + QLatin1Char('/') + d->sinifSube() + QLatin1Char('/') + QString::number(d->ogrenciler.size());
    return parcalar.join(QLatin1Char(','));
}

} // namespace

TEST(EokulVeriTest, StudentsReplaceByNumberAndMoveToTheEnd)
{
    // Number 12 is added twice: the second entry removes Ali and goes to the end, so the order
    // becomes 13, 12. The student without a number is not filed, because there is no key to find
    // it by.
    OkulData okul(QStringLiteral("Atatürk Lisesi"));
    okul.ekleOgrenci(ogrenci(12, QStringLiteral("Ali")));
    okul.ekleOgrenci(ogrenci(13, QStringLiteral("Veli")));
    okul.ekleOgrenci(ogrenci(12, QStringLiteral("Ayşe")));
    okul.ekleOgrenci(ogrenci(std::nullopt, QStringLiteral("Numarasız")));
    EXPECT_EQ(yaz(okul.ogrenciler), QStringLiteral("13:Veli,12:Ayşe"));
    EXPECT_EQ(okul.getOgrenciDataFromNumara(12)->ad, QStringLiteral("Ayşe"));
    // An unknown number gives a null pointer, so a caller must check before it dereferences the
    // result.
    EXPECT_EQ(okul.getOgrenciDataFromNumara(99), nullptr);

    // A course keeps its own student list under the same rule as the school: 5, 6, 5 becomes 6, 5,
    // and the student without a number is dropped.
    EokulDersData ders(QStringLiteral("Fizik"), 9, QStringLiteral("A"));
    const OgrenciDataPtr ali = ogrenci(5, QStringLiteral("Ali"));
    ders.ekle(ali);
    ders.ekle(ogrenci(6, QStringLiteral("Can")));
    ders.ekle(ogrenci(5, QStringLiteral("Ali2")));
    ders.ekle(ogrenci(std::nullopt));
    EXPECT_EQ(yaz(ders.ogrenciler), QStringLiteral("6:Can,5:Ali2"));
    EXPECT_EQ(ders.getOgrenciDataFromNumara(6)->ad, QStringLiteral("Can"));
}

TEST(EokulVeriTest, CoursesKeyedByNameGradeAndBranch)
{
    OkulData okul;
    okul.ekleDers(std::make_shared<EokulDersData>(QStringLiteral("Matematik"), 9, QStringLiteral("A")));
    okul.ekleDers(std::make_shared<EokulDersData>(QStringLiteral("Matematik"), 9, QStringLiteral("B")));
    // Same name, grade and branch as the first course, but a different object holding one student.
    // The count of 1 in the text proves that the newer object won and moved behind 9B.
    auto yeni = std::make_shared<EokulDersData>(QStringLiteral("Matematik"), 9, QStringLiteral("A"));
    yeni->ekle(ogrenci(1));
    okul.ekleDers(yeni);
    EXPECT_EQ(yaz(okul.dersler), QStringLiteral("Matematik/9B/0,Matematik/9A/1"));

    EXPECT_EQ(okul.getDersData(QStringLiteral("Matematik"), 9, QStringLiteral("A")), yeni);
    // The name is compared with its case, and the grade is part of the key; a near match finds
    // nothing.
    EXPECT_EQ(okul.getDersData(QStringLiteral("matematik"), 9, QStringLiteral("A")), nullptr);
    EXPECT_EQ(okul.getDersData(QStringLiteral("Matematik"), 10, QStringLiteral("A")), nullptr);

    // Unlike ekleDers, this call must not replace a course that is there. Asking again returns the
    // same object, so yeni keeps its student and its place in the list.
    const EokulDersDataPtr fizik = okul.getDersDataYoksaEkle(QStringLiteral("Fizik"), 10, QStringLiteral("C"));
    EXPECT_EQ(okul.getDersDataYoksaEkle(QStringLiteral("Fizik"), 10, QStringLiteral("C")), fizik);
    EXPECT_EQ(okul.getDersDataYoksaEkle(QStringLiteral("Matematik"), 9, QStringLiteral("A")), yeni);
    EXPECT_EQ(yaz(okul.dersler), QStringLiteral("Matematik/9B/0,Matematik/9A/1,Fizik/10C/0"));
}

TEST(EokulVeriTest, SchoolsAndWhetherStudentsArrived)
{
    EokulSonucData sonuc;
    EXPECT_FALSE(sonuc.isIptal);
    EXPECT_FALSE(sonuc.isEksik);
    EXPECT_FALSE(sonuc.isAlindi());
    const OkulDataPtr a = sonuc.getOkulYoksaEkle(QStringLiteral("A Okulu"));
    EXPECT_EQ(sonuc.getOkulYoksaEkle(QStringLiteral("A Okulu")), a);
    // School names are also case-sensitive, so this spelling makes a second school.
    sonuc.getOkulYoksaEkle(QStringLiteral("a okulu"));
    EXPECT_EQ(sonuc.okullar.size(), 2);
    // This student sits only in a course of the first school; isAlindi() looks at the students
    // filed in the schools themselves.
    a->getDersDataYoksaEkle(QStringLiteral("Fizik"), 9, QStringLiteral("A"))->ekle(ogrenci(3));
    EXPECT_FALSE(sonuc.isAlindi()) << "courses alone are no students";
    // The student goes into the second school while the first still has none, so isAlindi() has to
    // look beyond the first school.
    sonuc.okullar.last()->ekleOgrenci(ogrenci(3));
    EXPECT_TRUE(sonuc.isAlindi());
}

TEST(EokulVeriTest, DerivedTexts)
{
    struct Durum {
        std::optional<QString> ad, soyad;
        std::optional<qint64> sinif;
        std::optional<QString> sube;
        QString adSoyad, sinifSube;
    };
    // The joining space belongs to the surname: without a surname "Ali" has no trailing space,
    // while a missing first name leaves " Can" with a leading one. In the class text a missing
    // grade or branch simply drops out, so "B" and "9" are valid results.
    const Durum durumlar[] = {
        {QStringLiteral("Ali"), std::nullopt, 10, QStringLiteral("B"), QStringLiteral("Ali"), QStringLiteral("10B")},
        {std::nullopt, QStringLiteral("Can"), std::nullopt, QStringLiteral("B"), QStringLiteral(" Can"), QStringLiteral("B")},
        {QStringLiteral("Ayşe Nur"), QStringLiteral("Kaya"), 9, std::nullopt, QStringLiteral("Ayşe Nur Kaya"), QStringLiteral("9")},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, QString(), QString()},
    };
    for (const Durum& d : durumlar) {
        OgrenciData o;
        o.ad = d.ad;
        o.soyad = d.soyad;
        o.sinif = d.sinif;
        o.sube = d.sube;
        EXPECT_EQ(o.adSoyad(), d.adSoyad);
        EXPECT_EQ(o.sinifSube(), d.sinifSube);
    }
    EXPECT_EQ(EokulDersData(QStringLiteral("X"), 11, QStringLiteral("C")).sinifSube(), QStringLiteral("11C"));
}

TEST(EokulVeriTest, EqualityAndCopy)
{
    OgrenciData a;
    a.numara = 7;
    a.ad = QStringLiteral("Ali");
    a.soyad = QStringLiteral("Can");
    a.sinif = 9;
    a.sube = QStringLiteral("A");
    // Splits the name differently from a: everything is in ad and soyad is missing. Both still
    // read "Ali Can", and isEsit compares that joined text. The identity number is set only here
    // and does not count.
    OgrenciData b;
    b.numara = 7;
    b.ad = QStringLiteral("Ali Can");
    b.sinif = 9;
    b.sube = QStringLiteral("A");
    b.tcKimlikNo = QStringLiteral("x");
    EXPECT_TRUE(a.isEsit(b)) << "same number, name text and class";
    // A missing number is not a wildcard: it differs from 7 and matches only another missing one.
    b.numara.reset();
    EXPECT_FALSE(a.isEsit(b));
    OgrenciData c, d;
    EXPECT_TRUE(c.isEsit(d)) << "two missing numbers count as the same";
    // A student never equals a course, even though isEsit accepts both types.
    EXPECT_FALSE(a.isEsit(EokulDersData()));

    OgrenciData kaynak = a;
    kaynak.fotograf = QByteArray("jpeg");
    kaynak.cinsiyet = 2;
    kaynak.detayLink = QStringLiteral("/ogrenci?id=1");
    kaynak.anneTelefon = QStringLiteral("1");
    kaynak.babaTelefon = QStringLiteral("2");
    kaynak.tcKimlikNo = QStringLiteral("3");
    OgrenciData hedef;
    // The two selection marks are set to opposite values, so the check after setKopya shows that
    // the target keeps its own mark.
    hedef.isSecildi = true;
    kaynak.isSecildi = false;
    hedef.setKopya(kaynak);
    EXPECT_TRUE(hedef.isSecildi);
    // toJson() leaves out the photo and the detail link, so those two need their own comparisons
    // below.
    EXPECT_EQ(hedef.toJson(), kaynak.toJson());
    EXPECT_EQ(hedef.fotograf, kaynak.fotograf);
    EXPECT_EQ(hedef.detayLink, kaynak.detayLink);
    // Equal addresses show that QByteArray's implicit sharing is intact. constData() is needed
    // here, since a non-const data() call would detach and make the copy itself.
    EXPECT_EQ(hedef.fotograf->constData(), kaynak.fotograf->constData()) << "photo bytes shared, not copied";

    EokulDersData dA(QStringLiteral("Fizik"), 9, QStringLiteral("A"));
    const OgrenciDataPtr o = ogrenci(1);
    dA.ekle(o);
    EokulDersData dB(QStringLiteral("Kimya"), 10, QStringLiteral("B"));
    dB.ekle(ogrenci(2));
    EXPECT_FALSE(dA.isEsit(dB));
    // setKopya replaces the student list instead of adding to it: the student with number 2 is
    // gone and the size is 1, not 2.
    dB.setKopya(dA);
    EXPECT_TRUE(dA.isEsit(dB));
    ASSERT_EQ(dB.ogrenciler.size(), 1);
    EXPECT_EQ(dB.ogrenciler.first(), o) << "the same student objects";
}

TEST(EokulVeriTest, JsonOfAFreshStudentHoldsNineNullKeys)
{
    // Missing values are written as null rather than left out, so the set of keys is the same for
    // each student.
    const QJsonObject bos = OgrenciData().toJson();
    EXPECT_EQ(bos.keys(), QStringList({"a", "b", "c", "d", "e", "f", "g", "h", "k"}));
    for (const QString& k : bos.keys())
        EXPECT_TRUE(bos.value(k).isNull()) << k.toStdString();

    // Number, first name and gender land under "f", "b" and "k"; the photo and the link are set
    // but must not appear. QJsonObject keeps its keys sorted, which makes the exact text
    // comparable.
    OgrenciData o;
    o.numara = 123;
    o.ad = QStringLiteral("Ali");
    o.cinsiyet = 1;
    o.fotograf = QByteArray("x");
    o.detayLink = QStringLiteral("l");
    EXPECT_EQ(QJsonDocument(o.toJson()).toJson(QJsonDocument::Compact),
              R"({"a":null,"b":"Ali","c":null,"d":null,"e":null,"f":123,"g":null,"h":null,"k":1})");
}

TEST(EokulVeriTest, RequestFlagsFollowTheAppId)
{
    // App id 6 turns on photo, gender and courses but not phone numbers; id 1 turns on none of the
    // four.
    const EokulTalepData bu = EokulTalepData::uygulamaIcin(6);
    EXPECT_FALSE(bu.isTelefon);
    EXPECT_TRUE(bu.isFotograf);
    EXPECT_TRUE(bu.isCinsiyet);
    EXPECT_TRUE(bu.isDers);
    const EokulTalepData baska = EokulTalepData::uygulamaIcin(1);
    EXPECT_FALSE(baska.isFotograf || baska.isCinsiyet || baska.isDers || baska.isTelefon);

    OgrenciDataListe liste{ogrenci(1), ogrenci(2)};
    // The list is shortened after the request is made. The request still has two entries, yet they
    // point to the same students, so a later change to a student is seen through both.
    const EokulTalepData t = EokulTalepData::getEokulTalepData(liste);
    liste.removeLast();
    ASSERT_EQ(t.ogrenciler.size(), 2) << "the list is copied";
    EXPECT_EQ(t.ogrenciler.first(), liste.first()) << "the students are not";

    EokulAlinacakData secim;
    EXPECT_FALSE(secim.isTelefon || secim.isFotograf || secim.isCinsiyet || secim.isDers);
    EXPECT_TRUE(secim.ogrenciler.isEmpty());
    SinifData sinif(QStringLiteral("9A"));
    EXPECT_FALSE(sinif.isSecildi);
    EXPECT_TRUE(sinif.ogrenciler.isEmpty());
}

// Why e-Okul was not reached, in Turkish, the first cause that holds; the
// network layer's English text never shows.
TEST(EokulUlasimTest, TheReasonIsTurkishAndNamesTheFirstCause)
{
    // Each reply starts with an English error text, so any row that let it through would fail. The
    // callback then changes only what its case needs.
    const auto cevap = [](auto ayarla) {
        HttpCevap c;
        c.hata = QStringLiteral("Connection refused");
        ayarla(c);
        return c;
    };
    // The rows follow the order of precedence. The first has a blank address, the not-HTTPS flag
    // and an error text all at once, and the blank address wins; the second shows that not-HTTPS
    // wins over the error text. The status row clears the error text first, because "HTTP 503" is
    // reported only when no transport error is left.
    const struct
    {
        const char* ad;
        QString taban;
        bool httpsDegil;
        HttpCevap c;
        QString neden;
    } durumlar[] = {
        {"no address", QStringLiteral("  "), true, cevap([](HttpCevap& c) { c.hata = QStringLiteral("No address"); }),
         QStringLiteral("adres ayarlanmamış")},
        {"not https", QStringLiteral("http://e"), true, cevap([](HttpCevap&) {}), QStringLiteral("adres HTTPS değil")},
        {"time-out", QStringLiteral("https://e"), false, cevap([](HttpCevap& c) { c.zamanAsimi = true; }),
         QStringLiteral("süre içinde yanıt gelmedi")},
        {"too large", QStringLiteral("https://e"), false, cevap([](HttpCevap& c) { c.boyutAsimi = true; }),
         QStringLiteral("yanıt çok büyük")},
        {"unsafe redirect", QStringLiteral("https://e"), false, cevap([](HttpCevap& c) { c.guvensizYonlendirme = true; }),
         QStringLiteral("güvensiz bir adrese yönlendirme reddedildi")},
        {"refused", QStringLiteral("https://e"), false, cevap([](HttpCevap&) {}), QStringLiteral("bağlantı kurulamadı")},
        {"status", QStringLiteral("https://e"), false, cevap([](HttpCevap& c) { c.hata.clear(); c.durum = 503; }),
         QStringLiteral("HTTP 503")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(EokulUlasim::ulasilamamaNedeni(d.taban, d.c, d.httpsDegil), d.neden);
        // The full message must wrap exactly the reason tested above, so the two functions cannot
        // drift apart.
        EXPECT_EQ(EokulUlasim::ulasilamadi(d.taban, d.c, d.httpsDegil), QStringLiteral("E-Okul'a ulaşılamadı (%1)").arg(d.neden));
    }
}
