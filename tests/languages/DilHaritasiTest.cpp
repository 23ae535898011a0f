/*
 * Checks the map that holds a language table: parsing from JSON, order of keys, refusal of bad
 * input and writing back. Order is the main rule, since QJsonObject by itself sorts its keys and
 * would lose the order of the file.
 */
#include "languages/DilHaritasi.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

TEST(DilHaritasi, KeepsTheFileOrderOfTopLevelKeys)
{
    const QByteArray json = R"({ "zeta" : "1", "alfa":{"ic":"x","zeta2":[1,{"k":"v"}]},
        "kac\"is\u0131" : "ş", "beta": null, "alfa2": "a:b,{}" })";
    DilHaritasi harita;
    ASSERT_TRUE(DilHaritasi::fromJson(json, harita));
    EXPECT_EQ(harita.anahtarlar(), QStringList({"zeta", "alfa", QString::fromUtf8("kac\"isı"), "beta", "alfa2"}));
    // A key holding null and a key that does not exist stay distinguishable.
    EXPECT_TRUE(harita.value("beta").isNull());
    EXPECT_TRUE(harita.value("yok").isUndefined());
    EXPECT_EQ(harita.value(QString::fromUtf8("kac\"isı")).toString(), QString::fromUtf8("ş"));
}

TEST(DilHaritasi, RefusesTextThatIsNotAnObject)
{
    DilHaritasi harita;
    QString hata;
    EXPECT_FALSE(DilHaritasi::fromJson("[1,2]", harita, &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_FALSE(DilHaritasi::fromJson("{\"a\":", harita, &hata));
    EXPECT_FALSE(DilHaritasi::fromJson("", harita, &hata));
    // An object without keys is valid input and gives an empty map, unlike the empty text refused
    // above.
    EXPECT_TRUE(DilHaritasi::fromJson("{}", harita, &hata));
    EXPECT_TRUE(harita.isEmpty());
}

TEST(DilHaritasi, WritesCompactUtf8InOrder)
{
    DilHaritasi harita;
    harita.ekle("b", QString::fromUtf8("Öğrenci \"ş\"\n"));
    harita.ekle("a", QString::fromUtf8("العربية"));
    // Adding an existing key replaces its value but keeps its first position, so b is still
    // written before a.
    harita.ekle("b", QString::fromUtf8("Öğretmen"));
    const QByteArray json = harita.toJson();
    EXPECT_EQ(json, QString::fromUtf8(R"({"b":"Öğretmen","a":"العربية"})").toUtf8());

    harita.ekle("c", QString::fromUtf8("tab\there \"q\""));
    DilHaritasi geri;
    // Reading the output back shows that tabs and quotes are escaped on writing and restored on
    // parsing.
    ASSERT_TRUE(DilHaritasi::fromJson(harita.toJson(), geri));
    EXPECT_EQ(geri.anahtarlar(), harita.anahtarlar());
    EXPECT_EQ(geri.value("c").toString(), QString::fromUtf8("tab\there \"q\""));
    // Compact: no blanks or line breaks between tokens.
    EXPECT_FALSE(harita.toJson().contains("\": "));
    EXPECT_FALSE(harita.toJson().contains('\n'));
}
