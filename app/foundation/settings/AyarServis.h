#pragma once

#include "foundation/store/Ayar.h"
#include "foundation/store/Gosterim.h"

#include <QString>
#include <memory>
#include <stdexcept>

// A stored setting that is not an integer (this program never writes one).
class AyarTipHatasi : public std::runtime_error
{
public:
    explicit AyarTipHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()) {}
};

// The numbered settings: one integer per (group, key) as an Ayar record in
// box "ay", with defaults in code at each getter. Group -1 holds the general
// settings with the named getters and setters below. Writes change the
// in-memory record at once; a failed file write is logged, not thrown.
class AyarServis
{
public:
    static constexpr int GENEL_GRUP = -1;

    std::shared_ptr<Ayar> getAyar(int anahtar, int grup) const;
    qint64 getAyarInt(int anahtar, int grup, qint64 varsayilan) const;
    bool getAyarBool(int anahtar, int grup, bool varsayilan) const;
    void setDeger(int anahtar, qint64 deger, int grup);
    void setAyarBool(int anahtar, bool deger, int grup);

    // Shown items (box "gs").
    void gosterimKaydet(const QString& ad);
    std::shared_ptr<Gosterim> getGosterim(const QString& ad) const;

    // General settings (group -1).
    int metinYonu() const { return _int(1, 0); }                   // 0 by language, 1 LTR, 2 RTL
    void setMetinYonu(int deger) { _set(1, deger); }
    int sayiSistemi() const { return _int(2, 0); }                 // 0 by language, 1 Latin, 2 ar, 3 fa, 4 ta
    void setSayiSistemi(int deger) { _set(2, deger); }
    int sesliBildirim() const { return _int(3, 0); }               // 0 on, other off
    void setSesliBildirim(int deger) { _set(3, deger); }
    int tema() const { return _int(4, 0); }                        // 0 system, 1 light, 2 dark
    void setTema(int deger) { _set(4, deger); }
    int ekranAlintisi() const { return _int(5, 0); }               // 0 on, other off
    void setEkranAlintisi(int deger) { _set(5, deger); }
    // Every desktop takes the Windows default: sync at once.
    int esitlemeZamanlamaType() const { return _int(7, 3); }
    void setEsitlemeZamanlamaType(int deger) { _set(7, deger); }
    qint64 esitlemeSonKontrolUtc() const { return getAyarInt(8, GENEL_GRUP, 0); }
    // The change bookkeeping only ever resets it: writes 0 whatever it is given.
    void setEsitlemeSonKontrolUtc(qint64 = 0) { _set(8, 0); }
    void setEsitlemeSonKayitUtc(qint64 deger) { _set(9, deger); }
    qint64 mesajSonEsitlemeUtc() const { return getAyarInt(10, GENEL_GRUP, 0); }
    void setMesajSonEsitlemeUtc(qint64 deger) { _set(10, deger); }
    qint64 guncellemeDialogSonUtc() const { return getAyarInt(11, GENEL_GRUP, 0); }
    void setGuncellemeDialogSonUtc(qint64 deger) { _set(11, deger); }
    int uygulamayaVerilenPuan() const { return _int(14, 0); }
    void setUygulamayaVerilenPuan(int deger) { _set(14, deger); }
    qint64 uygulamaPuanlamaUtc() const { return getAyarInt(15, GENEL_GRUP, 0); }
    void setUygulamaPuanlamaUtc(qint64 deger) { _set(15, deger); }
    void setUygulamayaPuanlamaDialogGosterimUtc(qint64 deger) { _set(16, deger); }
    bool uygulamaPaylasimSoruldu() const { return getAyarBool(17, GENEL_GRUP, false); }
    void setUygulamaPaylasimSoruldu(bool = true) { _set(17, 1); }
    int metinOlcek() const { return _int(18, 0); }                 // 0 system, 1 small .. 4 very large
    void setMetinOlcek(int deger) { _set(18, deger); }
    int arkaplanIslemleri() const { return _int(19, 0); }          // 0 on, 1 off
    void setArkaplanIslemleri(int deger) { _set(19, deger); }
    qint64 ogreticiSonKontrolUtc() const { return getAyarInt(20, GENEL_GRUP, 0); }
    void setOgreticiSonKontrolUtc(qint64 deger) { _set(20, deger); }
    int tamEkran() const { return _int(21, 1); }                   // 1 overlays shown, 0 full screen
    void setTamEkran(int deger) { _set(21, deger); }
    bool isTamEkranAktif() const { return tamEkran() == 0; }
    int asistan() const { return _int(22, 0); }                    // 0 edge tab, 1 swipe, 2 off
    void setAsistan(int deger) { _set(22, deger); }
    int temaGorunum() const { return _int(23, 1); }                // 1 modern, other classic
    void setTemaGorunum(int deger) { _set(23, deger); }
    bool isModernTema() const { return temaGorunum() == 1; }
    bool isNasilKullanilirGoster() const { return getAyarBool(25, GENEL_GRUP, true); }
    // Only ever switched off.
    void setIsNasilKullanilirGoster(bool = false) { _set(25, 0); }
    bool isDigerUygulamalariInceleSoruldu() const { return getAyarBool(26, GENEL_GRUP, false); }
    void setIsDigerUygulamalariInceleSoruldu(bool = true) { _set(26, 1); }
    bool isDilDosyasiDuzenlemeSoruldu() const { return getAyarBool(28, GENEL_GRUP, false); }
    void setIsDilDosyasiDuzenlemeSoruldu(bool = true) { _set(28, 1); }
    // Nothing in the program writes the install time.
    qint64 kurulumTarihi() const { return getAyarInt(29, GENEL_GRUP, 0); }
    bool isHedefKitleDisindanKullanici() const { return getAyarBool(31, GENEL_GRUP, false); }
    void setIsHedefKitleDisindanKullanici(bool = true) { _set(31, 1); }
    int otomatikEsitleme() const { return _int(32, 0); }           // 0 on, 1 off
    void setOtomatikEsitleme(int deger) { _set(32, deger); }

private:
    int _int(int anahtar, int varsayilan) const { return int(getAyarInt(anahtar, GENEL_GRUP, varsayilan)); }
    void _set(int anahtar, qint64 deger) { setDeger(anahtar, deger, GENEL_GRUP); }
};
