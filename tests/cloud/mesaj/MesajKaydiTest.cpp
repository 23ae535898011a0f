#include "support/AyarTestOrtam.h"
#include "support/SenaryoSunucu.h"

#include "foundation/files/DosyaData.h"
#include "foundation/files/FileHelper.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/Mesaj.h"

#include <QFile>
#include <gtest/gtest.h>

class MesajKaydiTest : public AyarTestOrtam
{
protected:
    std::shared_ptr<Mesaj> ekli(qint64 id, const QString& ad, const QByteArray& bytes)
    {
        auto m = Mesaj::dosya(ad);
        m->id = id;
        GenelKutuServis::inst().mesajDosya.koy(quint32(id), std::make_shared<MesajDosya>(bytes));
        return m;
    }
};

TEST_F(MesajKaydiTest, ResimTestiDosyaYardimcisininKurali)
{
    const QList<std::pair<QString, bool>> tablo = {
        {"ekran.png", true}, {"foto.JPG", true}, {"a.jpeg", true}, {"b.bmp", true},
        {"hareketli.gif", false}, {"c.webp", false}, {"rapor.pdf", false}, {"png", false}};
    for (const auto& [ad, resim] : tablo)
        EXPECT_EQ(Mesaj::dosya(ad)->isResim(), resim) << ad.toStdString();
    auto metin = Mesaj::mesaj(QStringLiteral("merhaba"));
    EXPECT_FALSE(metin->isResim());
    EXPECT_FALSE(metin->isDosya());
}

TEST_F(MesajKaydiTest, DosyaMevcutVeDosyaData)
{
    auto m = ekli(42, QStringLiteral("rapor.v2.pdf"), "%PDF");
    EXPECT_TRUE(m->isDosyaMevcut());
    const auto d = m->getDosyaData();
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->ad, QStringLiteral("rapor.v2"));
    EXPECT_EQ(d->uzanti, QStringLiteral("pdf"));
    EXPECT_EQ(d->bytes, QByteArray("%PDF"));

    auto yok = Mesaj::dosya(QStringLiteral("a.png"));
    yok->id = 43;
    EXPECT_FALSE(yok->isDosyaMevcut());
    EXPECT_FALSE(yok->getDosyaData().has_value());
    // A message without a file name has no file, even with a stored record.
    auto metin = ekli(44, QStringLiteral("x"), "y");
    metin->dosyaAdi.reset();
    EXPECT_FALSE(metin->getDosyaData().has_value());
    // Ids that name no box key (not yet given, or too large) have no file.
    for (qint64 id : {qint64(0), qint64(-5), qint64(1) << 33}) {
        auto k = Mesaj::dosya(QStringLiteral("a.png"));
        k->id = id;
        EXPECT_FALSE(k->isDosyaMevcut());
        EXPECT_FALSE(k->getDosyaData().has_value());
    }
}

TEST_F(MesajKaydiTest, DisaridanGelenAdGuvenli)
{
    // Names from the service never reach outside the folder they are written to.
    const QList<std::tuple<QString, QString, QString>> tablo = {
        {"../../.bashrc", "bashrc", ""},
        {"..", "_", ""},
        {"C:\\Windows\\evil.exe", "evil", "exe"},
        {"/etc/passwd", "passwd", ""},
        {"a\nb\u0007.txt", "a b", "txt"}, // a line break in a name is a blank
        {"notlar.txt", "notlar", "txt"},
    };
    qint64 id = 100;
    for (const auto& [ad, govde, uzanti] : tablo) {
        auto m = ekli(++id, ad, "x");
        const auto d = m->getDosyaData();
        ASSERT_TRUE(d.has_value()) << ad.toStdString();
        EXPECT_EQ(d->ad, govde) << ad.toStdString();
        EXPECT_EQ(d->uzanti, uzanti) << ad.toStdString();
        EXPECT_FALSE(d->tamAd().contains(u'/'));
        EXPECT_FALSE(d->tamAd().contains(u'\\'));
    }
}

TEST_F(MesajKaydiTest, UzunEkAdiDosyaSistemineSigar)
{
    // An attachment name of 300 bytes: cut to what the file system takes,
    // keeping its extension, so opening or saving it writes a file.
    auto m = ekli(200, QString(296, QLatin1Char('r')) + QStringLiteral(".pdf"), "%PDF");
    const auto d = m->getDosyaData();
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->uzanti, QStringLiteral("pdf"));
    EXPECT_LE(d->tamAd().toUtf8().size(), 240);
    const QString yol = FileHelper::dosyaYazGecici(*d->bytes, d->tamAd());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF"));
}

TEST_F(MesajKaydiTest, UzunAdliEkIkinciKezDeAcilir)
{
    // 250 bytes, and names of two- and four-byte characters: each opens a
    // second time over the copy the first opening wrote, and its name stays
    // whole characters with its extension.
    SahtePlatform platform;
    PlatformServis::kur(&platform);
    struct Geri {
        ~Geri() { PlatformServis::kur(nullptr); }
    } geri;
    const QList<QString> adlar = {
        QString(246, QLatin1Char('r')) + QStringLiteral(".pdf"),
        QString(130, QChar(0x011F)) + QStringLiteral(".docx"),                                   // "ğ"
        QStringLiteral("x") + QString::fromUtf8("\xF0\x9F\x93\x8E").repeated(70) + QStringLiteral(".png"),
    };
    qint64 id = 300;
    for (const QString& ad : adlar) {
        SCOPED_TRACE(ad.left(8).toStdString());
        auto m = ekli(++id, ad, "ilk");
        const auto d = m->getDosyaData();
        ASSERT_TRUE(d.has_value());
        const QByteArray utf8 = d->tamAd().toUtf8();
        EXPECT_LE(utf8.size(), 240);
        EXPECT_EQ(QString::fromUtf8(utf8).toUtf8(), utf8);
        EXPECT_FALSE(d->tamAd().contains(QChar::ReplacementCharacter));
        EXPECT_EQ(d->uzanti, ad.section(u'.', -1));
        EXPECT_TRUE(ad.startsWith(d->ad));

        EXPECT_TRUE(FileHelper::dosyaAc(*d));
        GenelKutuServis::inst().mesajDosya.koy(quint32(id), std::make_shared<MesajDosya>(QByteArray("ikinci")));
        EXPECT_NO_THROW(EXPECT_TRUE(FileHelper::dosyaAc(*m->getDosyaData())));
        ASSERT_EQ(platform.acilanlar.size(), 2);
        EXPECT_EQ(platform.acilanlar[0], platform.acilanlar[1]);
        QFile f(platform.acilanlar[1]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("ikinci"));
        platform.acilanlar.clear();
    }
}
