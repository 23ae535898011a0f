/*
 * Checks the registry that routes a call by channel name and method to a registered handler and
 * brings the result back through a callback. A call gets one answer, whether the handler replies
 * at once, replies later, throws or does not exist. Kanallar::inst() is shared by the tests, so
 * they remove the channels they register.
 */
#include "engine/channels/KanalKaydedici.h"
#include "engine/channels/Kanallar.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
// Returns nothing if no answer came during the call. Use it only with handlers that answer before
// returning, because the callback writes to a local variable.
std::optional<KanalSonuc> cagir(const QString& kanal, const QString& metot, const QVariant& arg = {})
{
    std::optional<KanalSonuc> sonuc;
    Kanallar::inst().cagir(kanal, metot, arg, [&](const KanalSonuc& s) { sonuc = s; });
    return sonuc;
}
} // namespace

TEST(Kanallar, ARegisteredHandlerAnswersTheCall)
{
    KanalKaydedici kaydedici(QStringLiteral("TestEklenti"));
    // The handler itself must reject methods it does not know; metotYok turns that into the code
    // metot_yok with the method named in the message.
    kaydedici.kanalKaydet(QStringLiteral("test/hesap"), [](const QString& metot, const QVariant& arg, const KanalYanit& yanit) {
        if (metot == QStringLiteral("iki_kat"))
            yanit(KanalSonuc::basari(arg.toInt() * 2));
        else
            yanit(KanalSonuc::metotYok(QStringLiteral("test/hesap"), metot));
    });
    EXPECT_EQ(kaydedici.kanallar(), QStringList{QStringLiteral("test/hesap")});

    auto s = cagir(QStringLiteral("test/hesap"), QStringLiteral("iki_kat"), 21);
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(s->basarili);
    EXPECT_EQ(s->deger.toInt(), 42);

    s = cagir(QStringLiteral("test/hesap"), QStringLiteral("uc_kat"), 1);
    ASSERT_TRUE(s.has_value());
    EXPECT_FALSE(s->basarili);
    EXPECT_EQ(s->hataKodu, QStringLiteral("metot_yok"));
    EXPECT_TRUE(s->hataMesaji.contains(QStringLiteral("uc_kat")));
    Kanallar::inst().kaldir(QStringLiteral("test/hesap"));
}

TEST(Kanallar, AnUnregisteredChannelFailsAtOnceWithAClearError)
{
    auto s = cagir(QStringLiteral("test/olmayan"), QStringLiteral("ac"));
    // An unknown channel must still answer within the call, or a caller waiting for its callback
    // would wait forever.
    ASSERT_TRUE(s.has_value()) << "the call went unanswered";
    EXPECT_FALSE(s->basarili);
    EXPECT_EQ(s->hataKodu, QStringLiteral("kanal_yok"));
    EXPECT_TRUE(s->hataMesaji.contains(QStringLiteral("\"test/olmayan\"")));
    EXPECT_TRUE(s->hataMesaji.contains(QStringLiteral("\"ac\"")));

    // Registered, then removed: fails the same way.
    Kanallar::inst().kaydet(QStringLiteral("test/gecici"), [](auto&, auto&, const KanalYanit& y) { y(KanalSonuc::basari()); });
    EXPECT_TRUE(cagir(QStringLiteral("test/gecici"), QStringLiteral("x"))->basarili);
    Kanallar::inst().kaldir(QStringLiteral("test/gecici"));
    EXPECT_EQ(cagir(QStringLiteral("test/gecici"), QStringLiteral("x"))->hataKodu, QStringLiteral("kanal_yok"));
}

TEST(Kanallar, AnswersOnceEvenWhenTheHandlerAnswersTwiceOrThrows)
{
    // The first answer wins: 1 reaches the caller, and the later 2 is dropped without a second
    // callback.
    Kanallar::inst().kaydet(QStringLiteral("test/iki"), [](auto&, auto&, const KanalYanit& y) {
        y(KanalSonuc::basari(1));
        y(KanalSonuc::basari(2));
    });
    int cevap = 0;
    QVariant deger;
    Kanallar::inst().cagir(QStringLiteral("test/iki"), QStringLiteral("m"), {}, [&](const KanalSonuc& s) {
        ++cevap;
        deger = s.deger;
    });
    EXPECT_EQ(cevap, 1);
    EXPECT_EQ(deger.toInt(), 1);

    // The exception must not reach the caller. It arrives as an ordinary failed result, with the
    // text from what() as its message.
    Kanallar::inst().kaydet(QStringLiteral("test/atan"), [](auto&, auto&, const KanalYanit&) {
        throw std::runtime_error("disk okunamadi");
    });
    auto s = cagir(QStringLiteral("test/atan"), QStringLiteral("m"));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->hataKodu, QStringLiteral("isleyici_hatasi"));
    EXPECT_EQ(s->hataMesaji, QStringLiteral("disk okunamadi"));
    Kanallar::inst().kaldir(QStringLiteral("test/iki"));
    Kanallar::inst().kaldir(QStringLiteral("test/atan"));
}

TEST(Kanallar, ALaterAnswerReachesTheCaller)
{
    KanalYanit sakli;
    // Copying the reply callback lets it outlive the handler, as a handler that waits for the user
    // would need.
    Kanallar::inst().kaydet(QStringLiteral("test/sonra"), [&](auto&, auto&, const KanalYanit& y) { sakli = y; });
    std::optional<KanalSonuc> sonuc;
    Kanal kanal(QStringLiteral("test/sonra"));
    kanal.cagir(QStringLiteral("sec"), {}, [&](const KanalSonuc& s) { sonuc = s; });
    // The handler has returned without answering; this must not be taken for a failure, so the
    // caller has no result yet.
    EXPECT_FALSE(sonuc.has_value());
    sakli(KanalSonuc::basari(QStringLiteral("/tmp/a.xlsx")));
    ASSERT_TRUE(sonuc.has_value());
    EXPECT_EQ(sonuc->deger.toString(), QStringLiteral("/tmp/a.xlsx"));
    Kanallar::inst().kaldir(QStringLiteral("test/sonra"));
}
