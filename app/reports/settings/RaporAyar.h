/*
 * Gives typed access to the report settings through a getter and a setter for each key. Two macros
 * generate these pairs, and each pair passes its key and default to the base class. Because
 * nothing is cached, separate instances see the same values, and a caller that needs a steady set
 * must copy them first, as the seating-plan report does for its cards.
 */
#pragma once

#include "foundation/settings/AyarBase.h"
#include "reports/documents/DokumanData.h"

// The report settings, group 7. Holds no state: every read and write goes to
// the settings store at once.
class RaporAyar : public AyarBase
{
public:
    RaporAyar() = default;
    int ayarGrupId() const override { return AyarGrup::rapor; }

    // These numbers identify the settings, so keep them fixed: renumbering an entry would make it
    // read a value saved for another one. Give a new setting an unused number.
    enum class Anahtar : int {
        isOturmaPlaniOgretmen = 1,
        isOturmaPlaniOgrenci = 2,
        isOgretmenGorevListesi = 3,
        isOgrenciSalonlari = 4,
        isSalonYoklama = 5,
        isIstatistik = 6,
        isZip = 7,
        isOgrenciNo = 8,
        isAdSoyad = 9,
        isSinif = 10,
        isResim = 11,
        isDers = 12,
        dokumanYonType = 13,
        marginType = 14,
        dokumanTemaType = 15,
        fontSizeType = 16,
        isDerseGoreRenklendir = 17,
        isKutucuklariHizala = 18,
        isSiraNumarasi = 19,
        isSinavKagitlari = 20,
        isAltBilgi = 21,
        sinavKagidiSiralamaType = 22,
        isSinavKagidiFotograf = 23,
        sinavKagidiGoruntuKalitesi = 24,
        sinavKagidiMarginType = 25,
        isSinavKagidiSayfaNumarasi = 26,
        fontSizeTypeSinavKagidi = 27,
        isSinavKagidiSalonAdi = 28,
        isOptikFormDosyasi = 29,
    };

// The first argument is both the getter's name and the enumerator's, so the two must match
// exactly. Setters can be const because they write to the store and change no member. Both macros
// are undefined again at the end of the class, which keeps them out of including files.
#define VIRELSA_RAPOR_BAYRAK(ad, setAd, varsayilan)                                                  \
    bool ad() const { return getAyarBool(Anahtar::ad, varsayilan); }                                \
    void setAd(bool deger) const { setAyarBool(Anahtar::ad, deger); }
// Same pattern for whole numbers: the marginType line yields marginType(), which asks for key 14
// with default 1, and setMarginType(), which writes key 14. No range is checked here, and
// getDokumanData() narrows some of these values to int.
#define VIRELSA_RAPOR_SAYI(ad, setAd, varsayilan)                                                    \
    qint64 ad() const { return getAyarInt(Anahtar::ad, varsayilan); }                               \
    void setAd(qint64 deger) const { setAyarInt(Anahtar::ad, deger); }

    // The last argument is the default handed to the getter; changing it alters what users who
    // never set that option get. A new setting needs both an enumerator above and a line here.
    VIRELSA_RAPOR_BAYRAK(isOturmaPlaniOgretmen, setIsOturmaPlaniOgretmen, true)
    VIRELSA_RAPOR_BAYRAK(isOturmaPlaniOgrenci, setIsOturmaPlaniOgrenci, true)
    VIRELSA_RAPOR_BAYRAK(isOgretmenGorevListesi, setIsOgretmenGorevListesi, true)
    VIRELSA_RAPOR_BAYRAK(isOgrenciSalonlari, setIsOgrenciSalonlari, true)
    VIRELSA_RAPOR_BAYRAK(isSalonYoklama, setIsSalonYoklama, true)
    VIRELSA_RAPOR_BAYRAK(isIstatistik, setIsIstatistik, true)
    VIRELSA_RAPOR_BAYRAK(isZip, setIsZip, false)
    VIRELSA_RAPOR_BAYRAK(isOgrenciNo, setIsOgrenciNo, true)
    VIRELSA_RAPOR_BAYRAK(isAdSoyad, setIsAdSoyad, true)
    VIRELSA_RAPOR_BAYRAK(isSinif, setIsSinif, true)
    VIRELSA_RAPOR_BAYRAK(isResim, setIsResim, false)
    VIRELSA_RAPOR_BAYRAK(isDers, setIsDers, false)
    VIRELSA_RAPOR_SAYI(dokumanYonType, setDokumanYonType, 0)
    VIRELSA_RAPOR_SAYI(marginType, setMarginType, 1)
    VIRELSA_RAPOR_SAYI(dokumanTemaType, setDokumanTemaType, 0)
    VIRELSA_RAPOR_SAYI(fontSizeType, setFontSizeType, 0)
    VIRELSA_RAPOR_BAYRAK(isDerseGoreRenklendir, setIsDerseGoreRenklendir, true)
    VIRELSA_RAPOR_BAYRAK(isKutucuklariHizala, setIsKutucuklariHizala, false)
    VIRELSA_RAPOR_BAYRAK(isSiraNumarasi, setIsSiraNumarasi, false)
    VIRELSA_RAPOR_BAYRAK(isSinavKagitlari, setIsSinavKagitlari, false)
    VIRELSA_RAPOR_BAYRAK(isAltBilgi, setIsAltBilgi, false)
    VIRELSA_RAPOR_SAYI(sinavKagidiSiralamaType, setSinavKagidiSiralamaType, 0)
    VIRELSA_RAPOR_BAYRAK(isSinavKagidiFotograf, setIsSinavKagidiFotograf, true)
    VIRELSA_RAPOR_SAYI(sinavKagidiGoruntuKalitesi, setSinavKagidiGoruntuKalitesi, 3)
    VIRELSA_RAPOR_SAYI(sinavKagidiMarginType, setSinavKagidiMarginType, 1)
    VIRELSA_RAPOR_BAYRAK(isSinavKagidiSayfaNumarasi, setIsSinavKagidiSayfaNumarasi, true)
    VIRELSA_RAPOR_SAYI(fontSizeTypeSinavKagidi, setFontSizeTypeSinavKagidi, 0)
    VIRELSA_RAPOR_BAYRAK(isSinavKagidiSalonAdi, setIsSinavKagidiSalonAdi, false)
    VIRELSA_RAPOR_BAYRAK(isOptikFormDosyasi, setIsOptikFormDosyasi, false)

#undef VIRELSA_RAPOR_BAYRAK
#undef VIRELSA_RAPOR_SAYI

    bool isKoyuTema() const { return dokumanTemaType() == 0; }

    // The document record of one report PDF: report font, shared-table page
    // word, direction, colour set and the page choices; no tables.
    DokumanData getDokumanData() const;
};
