/*
 * Encrypts text to Base64 and back through OpenSSL's EVP interface. Both directions share one
 * path: anahtarHazirla collects and checks the key and IV, then calistir runs the cipher over the
 * bytes. Encryption applies Base64 after the cipher, decryption removes it before. Nothing is kept
 * between calls, so the configuration is read anew for each text that is not empty.
 */
#include "foundation/util/Sifreleme.h"

#include "foundation/config/Yapilandirma.h"

#include <QByteArray>
#include <QStringDecoder>
#include <memory>
#include <openssl/evp.h>

namespace {

struct Anahtar
{
    QByteArray key;
    QByteArray iv;
    const EVP_CIPHER* cipher = nullptr;
};

Anahtar anahtarHazirla(const QString& sifre)
{
    Anahtar a;
    a.key = (sifre.isEmpty() ? Yapilandirma::inst().metin(QStringLiteral("aes.key")) : sifre).toUtf8();
    a.iv = Yapilandirma::inst().metin(QStringLiteral("aes.iv")).toUtf8();
    if (a.key.isEmpty() || a.iv.isEmpty())
        throw SifrelemeHatasi("No encryption key is configured (aes.key, aes.iv)");
    // The size is in UTF-8 bytes, not characters: 32 characters with one "ş" among them make 33
    // bytes and are refused. EVP gets the key as a bare pointer, so its size must match the cipher
    // chosen here.
    switch (a.key.size()) {
    case 16: a.cipher = EVP_aes_128_cbc(); break;
    case 24: a.cipher = EVP_aes_192_cbc(); break;
    case 32: a.cipher = EVP_aes_256_cbc(); break;
    default: throw SifrelemeHatasi("The encryption key must be 16, 24 or 32 bytes long");
    }
    // CBC reads a full 16-byte block through a pointer that carries no length, so a shorter IV
    // would be read past its end.
    if (a.iv.size() != 16)
        throw SifrelemeHatasi("The encryption IV must be 16 bytes long");
    return a;
}

using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

QByteArray calistir(const Anahtar& a, const QByteArray& girdi, bool sifrele)
{
    CtxPtr ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        throw SifrelemeHatasi("The cipher could not be set up");
    const auto* key = reinterpret_cast<const unsigned char*>(a.key.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(a.iv.constData());
    if (EVP_CipherInit_ex(ctx.get(), a.cipher, nullptr, key, iv, sifrele ? 1 : 0) != 1)
        throw SifrelemeHatasi("The cipher could not be set up");
    // Padding adds up to one block. Encrypting 20 bytes writes 16 in Update and 16 in Final, so 32
    // of the 36 reserved bytes are used and the rest is cut off.
    QByteArray cikti(girdi.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    int yazilan = 0;
    auto* hedef = reinterpret_cast<unsigned char*>(cikti.data());
    if (EVP_CipherUpdate(ctx.get(), hedef, &yazilan, reinterpret_cast<const unsigned char*>(girdi.constData()),
                         int(girdi.size()))
        != 1)
        throw SifrelemeHatasi("The text could not be processed");
    int son = 0;
    // When decrypting, the padding is checked here, which is where a wrong key usually shows.
    if (EVP_CipherFinal_ex(ctx.get(), hedef + yazilan, &son) != 1)
        throw SifrelemeHatasi("The text was not encrypted with this key or is damaged");
    cikti.truncate(yazilan + son);
    return cikti;
}

} // namespace

QString Sifreleme::sifreleAES(const QString& metin, const QString& sifre32karekter)
{
    if (metin.isEmpty())
        return {};
    const Anahtar a = anahtarHazirla(sifre32karekter);
    return QString::fromLatin1(calistir(a, metin.toUtf8(), true).toBase64());
}

QString Sifreleme::sifreCozAES(const QString& metin, const QString& sifre32karekter)
{
    if (metin.isEmpty())
        return {};
    const Anahtar a = anahtarHazirla(sifre32karekter);
    const auto cozulen = QByteArray::fromBase64Encoding(metin.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Padded CBC output is one or more whole 16-byte blocks, so any other size is refused before
    // the cipher runs.
    if (!cozulen || cozulen.decoded.isEmpty() || cozulen.decoded.size() % 16 != 0)
        throw SifrelemeHatasi("The text is not an encrypted text");
    const QByteArray acik = calistir(a, cozulen.decoded, false);
    // A wrong key can leave valid padding by chance; bytes that are not UTF-8 still reveal it.
    // Stateless makes a sequence cut off at the end an error instead of a wait for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString sonuc = utf8(acik);
    if (utf8.hasError())
        throw SifrelemeHatasi("The text was not encrypted with this key or is damaged");
    return sonuc;
}
