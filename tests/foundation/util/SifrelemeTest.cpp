/*
 * Checks text encryption from three sides: fixed ciphertexts, round trips and agreement with the
 * openssl command line tool. Calls without a key argument depend on the aes.key and aes.iv
 * settings in the shared Yapilandirma instance, so changing either breaks the known answers. Bad
 * ciphertext and unusable keys must surface as SifrelemeHatasi.
 */
#include "foundation/config/Yapilandirma.h"
#include "foundation/util/Sifreleme.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(SifrelemeTest, BilinenCevap)
{
    EXPECT_EQ(Sifreleme::sifreleAES(QStringLiteral("[]")), QStringLiteral("B+gArWohxJek2n4v8lkI6A=="));
    EXPECT_EQ(Sifreleme::sifreCozAES(QStringLiteral("B+gArWohxJek2n4v8lkI6A==")), QStringLiteral("[]"));
}

TEST(SifrelemeTest, GidisDonus)
{
    const QString metinler[] = {
        QStringLiteral("a"), QStringLiteral("0123456789abcdef"), QStringLiteral("Çağrı Şükrü İğdır ıi"),
        QStringLiteral("مرحبا بالعالم"), QString(1000, QLatin1Char('x')),
    };
    for (const QString& m : metinler) {
        const QString s = Sifreleme::sifreleAES(m);
        EXPECT_EQ(Sifreleme::sifreCozAES(s), m);
        EXPECT_EQ(Sifreleme::sifreleAES(m), s) << "fixed IV gives the same text";
    }
    // Padding adds a whole block when the text already fills one: 16 bytes become 32, which Base64
    // writes as 44 characters.
    EXPECT_EQ(Sifreleme::sifreleAES(QStringLiteral("0123456789abcdef")).size(), 44);
    EXPECT_EQ(Sifreleme::sifreleAES(QString()), QString());
    EXPECT_EQ(Sifreleme::sifreCozAES(QString()), QString());
}

TEST(SifrelemeTest, OpensslIleAyni)
{
    const QString key = Yapilandirma::inst().metin(QStringLiteral("aes.key"));
    const QString iv = Yapilandirma::inst().metin(QStringLiteral("aes.iv"));
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {"enc", "-aes-256-cbc", "-a", "-A", "-K", QString::fromLatin1(key.toUtf8().toHex()), "-iv",
             QString::fromLatin1(iv.toUtf8().toHex())});
    ASSERT_TRUE(p.waitForStarted());
    const QString metin = QStringLiteral("Sınav planı 2026");
    p.write(metin.toUtf8());
    // openssl reads its input to the end, so without this close it would keep waiting and
    // waitForFinished would time out.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed(), Sifreleme::sifreleAES(metin));
}

TEST(SifrelemeTest, BozukMetinAcikHataVerir)
{
    // QUJD is valid Base64 but decodes to 3 bytes, short of a 16-byte block. The third text is the
    // known answer with its first character changed, so its length is right and only decryption
    // can reveal the damage.
    const QString bozuklar[] = {
        QStringLiteral("this is not base64!"), QStringLiteral("QUJD"), QStringLiteral("A+gArWohxJek2n4v8lkI6A=="),
        QStringLiteral("ğğğğ"), Sifreleme::sifreleAES(QStringLiteral("[]"), QStringLiteral("another key of 32 characters....")),
    };
    for (const QString& b : bozuklar)
        EXPECT_THROW(Sifreleme::sifreCozAES(b), SifrelemeHatasi) << b.toStdString();
}

TEST(SifrelemeTest, AnahtarUzunlugu)
{
    EXPECT_THROW(Sifreleme::sifreleAES(QStringLiteral("x"), QStringLiteral("short")), SifrelemeHatasi);
    const QString k16 = QStringLiteral("0123456789abcdef");
    EXPECT_EQ(Sifreleme::sifreCozAES(Sifreleme::sifreleAES(QStringLiteral("x"), k16), k16), QStringLiteral("x"));
}

TEST(SifrelemeTest, AnahtarYoksaAcikHata)
{
    const QString eski = Yapilandirma::inst().metin(QStringLiteral("aes.key"));
    Yapilandirma::inst().ayarla(QStringLiteral("aes.key"), QString());
    EXPECT_THROW(Sifreleme::sifreleAES(QStringLiteral("x")), SifrelemeHatasi);
    // Later tests in this process share the setting, so it must be put back. EXPECT_THROW above
    // lets the test go on after a failure, so this line still runs.
    Yapilandirma::inst().ayarla(QStringLiteral("aes.key"), eski);
    EXPECT_EQ(Sifreleme::sifreleAES(QStringLiteral("[]")), QStringLiteral("B+gArWohxJek2n4v8lkI6A=="));
}

} // namespace
