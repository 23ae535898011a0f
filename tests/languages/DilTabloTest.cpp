#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <gtest/gtest.h>

#include <QJsonValue>

namespace {

// A key map with every key of the table set to "<key>" except those listed.
template <typename Tablo>
DilHaritasi tamHarita()
{
    DilHaritasi harita;
    for (const DilAnahtarBilgi& bilgi : Tablo::anahtarBilgileri())
        harita.ekle(QString::fromLatin1(bilgi.ad), QString::fromLatin1(bilgi.ad));
    return harita;
}

} // namespace

TEST(DilTablo, KeyCountsAndNamesAreUnique)
{
    EXPECT_EQ(DilGenel::anahtarSayisi, 335);
    EXPECT_EQ(Dil::anahtarSayisi, 80);
    QSet<QString> adlar;
    for (const auto& b : DilGenel::anahtarBilgileri())
        adlar.insert(QString::fromLatin1(b.ad));
    EXPECT_EQ(adlar.size(), 335);
    EXPECT_STREQ(DilGenel::anahtarBilgileri().front().ad, "ekle");
    EXPECT_STREQ(Dil::anahtarBilgileri().back().ad, "adetOgrenciCaprazGeldi");
}

TEST(DilTablo, CopyRules)
{
    DilGenel& tablo = DilGenel::inst();
    DilHaritasi harita = tamHarita<DilGenel>();
    harita.ekle(QStringLiteral("iptal"), QJsonValue(QJsonValue::Null));
    harita.ekle(QStringLiteral("baskaAnahtar"), QStringLiteral("x"));
    tablo.setDilFromJson(harita);
    EXPECT_EQ(tablo.tamam(), QStringLiteral("tamam"));
    EXPECT_EQ(tablo.iptal(), QStringLiteral("UNDEFINED"));

    // A number stops the copy: the keys before it are replaced, the rest stay.
    DilHaritasi bozuk;
    bozuk.ekle(QStringLiteral("ekle"), QStringLiteral("Add"));
    bozuk.ekle(QStringLiteral("guncelle"), 5);
    bozuk.ekle(QStringLiteral("tamam"), QStringLiteral("OK"));
    EXPECT_THROW(tablo.setDilFromJson(bozuk), DilHatasi);
    EXPECT_EQ(tablo.ekle(), QStringLiteral("Add"));
    EXPECT_EQ(tablo.sil(), QStringLiteral("UNDEFINED"));
    EXPECT_EQ(tablo.tamam(), QStringLiteral("tamam"));
}
