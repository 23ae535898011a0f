#pragma once

// Pieces from which a string table class is made out of its key list (see
// DilGenelAnahtarlari.h). Only the table headers include this file.

#include <array>
#include <optional>

// What a table tells about each of its keys.
struct DilAnahtarBilgi
{
    const char* ad;
    bool isItem;      // the text carries "_item"
    bool isAdet;      // the text carries "_adet"
    HarfStili stil;   // capitalisation after filling
};

#define VIRELSA_DIL_ENUM(k, ...) k,
#define VIRELSA_DIL_SAY(k, ...) +1
#define VIRELSA_DIL_BILGI_METIN(k) DilAnahtarBilgi{#k, false, false, HarfStili::yok},
#define VIRELSA_DIL_BILGI_ITEM(k, s) DilAnahtarBilgi{#k, true, false, HarfStili::s},
#define VIRELSA_DIL_BILGI_ADET(k, s) DilAnahtarBilgi{#k, false, true, HarfStili::s},
#define VIRELSA_DIL_BILGI_ADET_ITEM(k, s) DilAnahtarBilgi{#k, true, true, HarfStili::s},

#define VIRELSA_DIL_GETIR_METIN(k) \
    const QString& k() const { return _metinler[static_cast<int>(Anahtar::k)]; }
#define VIRELSA_DIL_GETIR_ITEM(k, s) \
    VIRELSA_DIL_GETIR_METIN(k) \
    QString k(const QString& item) const { return _sablonDoldur(k(), std::nullopt, item, HarfStili::s); }
#define VIRELSA_DIL_GETIR_ADET(k, s) \
    VIRELSA_DIL_GETIR_METIN(k) \
    QString k(qint64 adet) const { return _sablonDoldur(k(), adet, std::nullopt, HarfStili::s); }
#define VIRELSA_DIL_GETIR_ADET_ITEM(k, s) \
    VIRELSA_DIL_GETIR_METIN(k) \
    QString k(qint64 adet, const QString& item) const { return _sablonDoldur(k(), adet, item, HarfStili::s); }

// The common part of a table class: key enumeration, key facts, the fields and
// one getter per key (templates get a second getter that fills them).
#define VIRELSA_DIL_TABLOSU(LISTE) \
public: \
    enum class Anahtar : int { LISTE(VIRELSA_DIL_ENUM, VIRELSA_DIL_ENUM, VIRELSA_DIL_ENUM, VIRELSA_DIL_ENUM) }; \
    static constexpr int anahtarSayisi = 0 LISTE(VIRELSA_DIL_SAY, VIRELSA_DIL_SAY, VIRELSA_DIL_SAY, VIRELSA_DIL_SAY); \
    static const std::array<DilAnahtarBilgi, anahtarSayisi>& anahtarBilgileri() \
    { \
        static const std::array<DilAnahtarBilgi, anahtarSayisi> bilgiler{{LISTE(VIRELSA_DIL_BILGI_METIN, \
            VIRELSA_DIL_BILGI_ITEM, VIRELSA_DIL_BILGI_ADET, VIRELSA_DIL_BILGI_ADET_ITEM)}}; \
        return bilgiler; \
    } \
    void setDilFromJson(const DilHaritasi& harita) override \
    { \
        std::array<const char*, anahtarSayisi> adlar{}; \
        for (int i = 0; i < anahtarSayisi; ++i) \
            adlar[i] = anahtarBilgileri()[i].ad; \
        _kopyala(harita, adlar.data(), _metinler.data(), anahtarSayisi); \
    } \
    LISTE(VIRELSA_DIL_GETIR_METIN, VIRELSA_DIL_GETIR_ITEM, VIRELSA_DIL_GETIR_ADET, VIRELSA_DIL_GETIR_ADET_ITEM) \
    /* The text of a key named at run time (configuration data); none for an unknown name. */ \
    std::optional<QString> adlaMetin(const QString& ad) const \
    { \
        for (int i = 0; i < anahtarSayisi; ++i) { \
            if (ad == QLatin1String(anahtarBilgileri()[i].ad)) \
                return _metinler[i]; \
        } \
        return std::nullopt; \
    } \
private: \
    std::array<QString, anahtarSayisi> _metinler;
