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

#define VIRELSA_RAPOR_BAYRAK(ad, setAd, anahtar, varsayilan)                                        \
    bool ad() const { return getAyarBool(anahtar, varsayilan); }                                    \
    void setAd(bool deger) const { setAyarBool(anahtar, deger); }
#define VIRELSA_RAPOR_SAYI(ad, setAd, anahtar, varsayilan)                                          \
    qint64 ad() const { return getAyarInt(anahtar, varsayilan); }                                   \
    void setAd(qint64 deger) const { setAyarInt(anahtar, deger); }

    VIRELSA_RAPOR_BAYRAK(isOturmaPlaniOgretmen, setIsOturmaPlaniOgretmen, 1, true)
    VIRELSA_RAPOR_BAYRAK(isOturmaPlaniOgrenci, setIsOturmaPlaniOgrenci, 2, true)
    VIRELSA_RAPOR_BAYRAK(isOgretmenGorevListesi, setIsOgretmenGorevListesi, 3, true)
    VIRELSA_RAPOR_BAYRAK(isOgrenciSalonlari, setIsOgrenciSalonlari, 4, true)
    VIRELSA_RAPOR_BAYRAK(isSalonYoklama, setIsSalonYoklama, 5, true)
    VIRELSA_RAPOR_BAYRAK(isIstatistik, setIsIstatistik, 6, true)
    VIRELSA_RAPOR_BAYRAK(isZip, setIsZip, 7, false)
    VIRELSA_RAPOR_BAYRAK(isOgrenciNo, setIsOgrenciNo, 8, true)
    VIRELSA_RAPOR_BAYRAK(isAdSoyad, setIsAdSoyad, 9, true)
    VIRELSA_RAPOR_BAYRAK(isSinif, setIsSinif, 10, true)
    VIRELSA_RAPOR_BAYRAK(isResim, setIsResim, 11, false)
    VIRELSA_RAPOR_BAYRAK(isDers, setIsDers, 12, false)
    VIRELSA_RAPOR_SAYI(dokumanYonType, setDokumanYonType, 13, 0)
    VIRELSA_RAPOR_SAYI(marginType, setMarginType, 14, 1)
    VIRELSA_RAPOR_SAYI(dokumanTemaType, setDokumanTemaType, 15, 0)
    VIRELSA_RAPOR_SAYI(fontSizeType, setFontSizeType, 16, 0)
    VIRELSA_RAPOR_BAYRAK(isDerseGoreRenklendir, setIsDerseGoreRenklendir, 17, true)
    VIRELSA_RAPOR_BAYRAK(isKutucuklariHizala, setIsKutucuklariHizala, 18, false)
    VIRELSA_RAPOR_BAYRAK(isSiraNumarasi, setIsSiraNumarasi, 19, false)
    VIRELSA_RAPOR_BAYRAK(isSinavKagitlari, setIsSinavKagitlari, 20, false)
    VIRELSA_RAPOR_BAYRAK(isAltBilgi, setIsAltBilgi, 21, false)
    VIRELSA_RAPOR_SAYI(sinavKagidiSiralamaType, setSinavKagidiSiralamaType, 22, 0)
    VIRELSA_RAPOR_BAYRAK(isSinavKagidiFotograf, setIsSinavKagidiFotograf, 23, true)
    VIRELSA_RAPOR_SAYI(sinavKagidiGoruntuKalitesi, setSinavKagidiGoruntuKalitesi, 24, 3)
    VIRELSA_RAPOR_SAYI(sinavKagidiMarginType, setSinavKagidiMarginType, 25, 1)
    VIRELSA_RAPOR_BAYRAK(isSinavKagidiSayfaNumarasi, setIsSinavKagidiSayfaNumarasi, 26, true)
    VIRELSA_RAPOR_SAYI(fontSizeTypeSinavKagidi, setFontSizeTypeSinavKagidi, 27, 0)
    VIRELSA_RAPOR_BAYRAK(isSinavKagidiSalonAdi, setIsSinavKagidiSalonAdi, 28, false)
    VIRELSA_RAPOR_BAYRAK(isOptikFormDosyasi, setIsOptikFormDosyasi, 29, false)

#undef VIRELSA_RAPOR_BAYRAK
#undef VIRELSA_RAPOR_SAYI

    bool isKoyuTema() const { return dokumanTemaType() == 0; }

    // The document record of one report PDF: report font, shared-table page
    // word, direction, colour set and the page choices; no tables.
    DokumanData getDokumanData() const;
};
