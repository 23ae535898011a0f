/*
 * Checks the conversion of JSON values, doubles and wider integers to a chosen integer type, which
 * answers an empty optional whenever the exact value does not fit. One table sends each JSON text
 * through a real parse and asks for two targets from the same value; the second test hands numbers
 * over directly.
 */
#include "foundation/util/DisSayi.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The text is wrapped in a one-member object and the member read back. Text that fails to parse
// gives an undefined value, so a mistyped row would look like a refused number.
QJsonValue json(const char* sayi)
{
    return QJsonDocument::fromJson(QByteArray("{\"x\":") + sayi + "}").object().value(QStringLiteral("x"));
}

} // namespace

// Numbers as they come in a reply: not whole or out of the target's range
// gives none, never a wrapped or cut value.
TEST(DisSayiTest, JsonNumbersToInt64AndInt)
{
    struct Durum
    {
        const char* metin;
        // An empty optional means that this target must refuse the value.
        std::optional<qint64> uzun;
        std::optional<int> kisa;
    };
    const Durum durumlar[] = {
        {"42", 42, 42},
        {"-7", -7, -7},
        {"1.0", 1, 1},
        {"1.5", std::nullopt, std::nullopt},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", -2147483648LL, std::numeric_limits<int>::min()},
        {"2147483648", 2147483648LL, std::nullopt},
        {"4294967297", 4294967297LL, std::nullopt},
        {"9007199254740992", 9007199254740992LL, std::nullopt},
        {"9007199254740993", 9007199254740993LL, std::nullopt},   // exact past 2^53
        {"9223372036854775807", std::numeric_limits<qint64>::max(), std::nullopt},
        {"-9223372036854775808", std::numeric_limits<qint64>::min(), std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},   // 2^63
        {"1e19", std::nullopt, std::nullopt},
        {"-1e19", std::nullopt, std::nullopt},
        {"1e300", std::nullopt, std::nullopt},
        {"\"5\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.metin);
        const QJsonValue v = json(d.metin);
        EXPECT_EQ(DisSayi::tamSayi<qint64>(v), d.uzun);
        EXPECT_EQ(DisSayi::tamSayi<int>(v), d.kisa);
    }
}

TEST(DisSayiTest, DoublesAndNarrowing)
{
    // -2^63 is a double exactly and the lowest qint64, so it passes. The highest qint64 turned
    // into a double rounds up to 2^63, so a bound check made with <= against it would let the next
    // line's value through.
    EXPECT_EQ(DisSayi::tamSayi<qint64>(-9223372036854775808.0), std::numeric_limits<qint64>::min());
    EXPECT_EQ(DisSayi::tamSayi<qint64>(9223372036854775808.0), std::nullopt);
    EXPECT_EQ(DisSayi::tamSayi<qint64>(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(DisSayi::tamSayi<qint64>(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(DisSayi::tamSayi<quint32>(-1.0), std::nullopt);
    EXPECT_EQ(DisSayi::tamSayi<quint32>(4294967295.0), 4294967295u);
    // This is 2^32 + 1; a plain cast would keep the low 32 bits and give 1.
    EXPECT_EQ(DisSayi::tamSayi<int>(qint64(4294967297)), std::nullopt);
    EXPECT_EQ(DisSayi::tamSayi<int>(qint64(-5)), -5);
    // One past the top of quint8; wrapping would give 0.
    EXPECT_EQ(DisSayi::tamSayi<quint8>(256), std::nullopt);
}
