#pragma once

#include <QString>
#include <stdexcept>

// A text could not be encrypted or decrypted (bad Base64, another key,
// broken padding, a key of the wrong length, no key configured).
class SifrelemeHatasi : public std::runtime_error
{
public:
    explicit SifrelemeHatasi(const char* mesaj) : std::runtime_error(mesaj) {}
};

// AES in CBC mode with PKCS7 padding; texts as UTF-8, cipher bytes as Base64.
// The default key and the IV come from the configuration ("aes.key", "aes.iv")
// and must stay what they were when stored data was written.
class Sifreleme
{
public:
    // An empty text gives an empty text. An empty key means the default key.
    static QString sifreleAES(const QString& metin, const QString& sifre32karekter = {});
    // Throws SifrelemeHatasi when the text does not decrypt.
    static QString sifreCozAES(const QString& metin, const QString& sifre32karekter = {});
};
