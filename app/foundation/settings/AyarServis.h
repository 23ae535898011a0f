#pragma once

#include "foundation/settings/AyarBase.h"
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
    std::shared_ptr<Ayar> getAyar(int anahtar, int grup) const;
    qint64 getAyarInt(int anahtar, int grup, qint64 varsayilan) const;
    bool getAyarBool(int anahtar, int grup, bool varsayilan) const;
    void setDeger(int anahtar, qint64 deger, int grup);
    void setAyarBool(int anahtar, bool deger, int grup);

    // Shown items (box "gs").
    void gosterimKaydet(const QString& ad);
    std::shared_ptr<Gosterim> getGosterim(const QString& ad) const;

    // Keys of the general settings (group -1); 6, 12, 13, 24, 27 and 30 are unused.
    enum class Anahtar : int {
        metinYonu = 1,
        sayiSistemi = 2,
        sesliBildirim = 3,
        tema = 4,
        ekranAlintisi = 5,
        esitlemeZamanlamaType = 7,
        esitlemeSonKontrolUtc = 8,
        esitlemeSonKayitUtc = 9,
        mesajSonEsitlemeUtc = 10,
        guncellemeDialogSonUtc = 11,
        uygulamayaVerilenPuan = 14,
        uygulamaPuanlamaUtc = 15,
        uygulamayaPuanlamaDialogGosterimUtc = 16,
        uygulamaPaylasimSoruldu = 17,
        metinOlcek = 18,
        arkaplanIslemleri = 19,
        ogreticiSonKontrolUtc = 20,
        tamEkran = 21,
        asistan = 22,
        temaGorunum = 23,
        isNasilKullanilirGoster = 25,
        isDigerUygulamalariInceleSoruldu = 26,
        isDilDosyasiDuzenlemeSoruldu = 28,
        kurulumTarihi = 29,
        isHedefKitleDisindanKullanici = 31,
        otomatikEsitleme = 32,
    };
    // The value a general setting reads while it was never written.
    static constexpr qint64 varsayilan(Anahtar anahtar)
    {
        switch (anahtar) {
        case Anahtar::esitlemeZamanlamaType: return 3; // every desktop takes the Windows default: sync at once
        case Anahtar::tamEkran: return 1;
        case Anahtar::temaGorunum: return 1;
        case Anahtar::isNasilKullanilirGoster: return 1;
        default: return 0;
        }
    }
    qint64 getAyarInt(Anahtar anahtar) const { return getAyarInt(int(anahtar), AyarGrup::genel, varsayilan(anahtar)); }
    bool getAyarBool(Anahtar anahtar) const { return getAyarBool(int(anahtar), AyarGrup::genel, varsayilan(anahtar) == 1); }
    void setDeger(Anahtar anahtar, qint64 deger) { setDeger(int(anahtar), deger, AyarGrup::genel); }

    // General settings (group -1).
    int metinYonu() const { return _int(Anahtar::metinYonu); }           // 0 by language, 1 LTR, 2 RTL
    void setMetinYonu(int deger) { setDeger(Anahtar::metinYonu, deger); }
    int sayiSistemi() const { return _int(Anahtar::sayiSistemi); }       // 0 by language, 1 Latin, 2 ar, 3 fa, 4 ta
    void setSayiSistemi(int deger) { setDeger(Anahtar::sayiSistemi, deger); }
    int sesliBildirim() const { return _int(Anahtar::sesliBildirim); }   // 0 on, other off
    void setSesliBildirim(int deger) { setDeger(Anahtar::sesliBildirim, deger); }
    int tema() const { return _int(Anahtar::tema); }                     // 0 system, 1 light, 2 dark
    void setTema(int deger) { setDeger(Anahtar::tema, deger); }
    int ekranAlintisi() const { return _int(Anahtar::ekranAlintisi); }   // 0 on, other off
    void setEkranAlintisi(int deger) { setDeger(Anahtar::ekranAlintisi, deger); }
    int esitlemeZamanlamaType() const { return _int(Anahtar::esitlemeZamanlamaType); }
    void setEsitlemeZamanlamaType(int deger) { setDeger(Anahtar::esitlemeZamanlamaType, deger); }
    qint64 esitlemeSonKontrolUtc() const { return getAyarInt(Anahtar::esitlemeSonKontrolUtc); }
    // The change bookkeeping only ever resets it.
    void setEsitlemeSonKontrolUtc() { setDeger(Anahtar::esitlemeSonKontrolUtc, 0); }
    void setEsitlemeSonKayitUtc(qint64 deger) { setDeger(Anahtar::esitlemeSonKayitUtc, deger); }
    qint64 mesajSonEsitlemeUtc() const { return getAyarInt(Anahtar::mesajSonEsitlemeUtc); }
    void setMesajSonEsitlemeUtc(qint64 deger) { setDeger(Anahtar::mesajSonEsitlemeUtc, deger); }
    qint64 guncellemeDialogSonUtc() const { return getAyarInt(Anahtar::guncellemeDialogSonUtc); }
    void setGuncellemeDialogSonUtc(qint64 deger) { setDeger(Anahtar::guncellemeDialogSonUtc, deger); }
    int uygulamayaVerilenPuan() const { return _int(Anahtar::uygulamayaVerilenPuan); }
    void setUygulamayaVerilenPuan(int deger) { setDeger(Anahtar::uygulamayaVerilenPuan, deger); }
    qint64 uygulamaPuanlamaUtc() const { return getAyarInt(Anahtar::uygulamaPuanlamaUtc); }
    void setUygulamaPuanlamaUtc(qint64 deger) { setDeger(Anahtar::uygulamaPuanlamaUtc, deger); }
    void setUygulamayaPuanlamaDialogGosterimUtc(qint64 deger) { setDeger(Anahtar::uygulamayaPuanlamaDialogGosterimUtc, deger); }
    bool uygulamaPaylasimSoruldu() const { return getAyarBool(Anahtar::uygulamaPaylasimSoruldu); }
    void setUygulamaPaylasimSoruldu() { setDeger(Anahtar::uygulamaPaylasimSoruldu, 1); }
    int metinOlcek() const { return _int(Anahtar::metinOlcek); }         // 0 system, 1 small .. 4 very large
    void setMetinOlcek(int deger) { setDeger(Anahtar::metinOlcek, deger); }
    int arkaplanIslemleri() const { return _int(Anahtar::arkaplanIslemleri); } // 0 on, 1 off
    void setArkaplanIslemleri(int deger) { setDeger(Anahtar::arkaplanIslemleri, deger); }
    qint64 ogreticiSonKontrolUtc() const { return getAyarInt(Anahtar::ogreticiSonKontrolUtc); }
    void setOgreticiSonKontrolUtc(qint64 deger) { setDeger(Anahtar::ogreticiSonKontrolUtc, deger); }
    int tamEkran() const { return _int(Anahtar::tamEkran); }             // 1 overlays shown, 0 full screen
    void setTamEkran(int deger) { setDeger(Anahtar::tamEkran, deger); }
    bool isTamEkranAktif() const { return tamEkran() == 0; }
    int asistan() const { return _int(Anahtar::asistan); }               // 0 edge tab, 1 swipe, 2 off
    void setAsistan(int deger) { setDeger(Anahtar::asistan, deger); }
    int temaGorunum() const { return _int(Anahtar::temaGorunum); }       // 1 modern, other classic
    void setTemaGorunum(int deger) { setDeger(Anahtar::temaGorunum, deger); }
    bool isModernTema() const { return temaGorunum() == 1; }
    bool isNasilKullanilirGoster() const { return getAyarBool(Anahtar::isNasilKullanilirGoster); }
    // Only ever switched off.
    void setIsNasilKullanilirGoster() { setDeger(Anahtar::isNasilKullanilirGoster, 0); }
    bool isDigerUygulamalariInceleSoruldu() const { return getAyarBool(Anahtar::isDigerUygulamalariInceleSoruldu); }
    void setIsDigerUygulamalariInceleSoruldu() { setDeger(Anahtar::isDigerUygulamalariInceleSoruldu, 1); }
    bool isDilDosyasiDuzenlemeSoruldu() const { return getAyarBool(Anahtar::isDilDosyasiDuzenlemeSoruldu); }
    void setIsDilDosyasiDuzenlemeSoruldu() { setDeger(Anahtar::isDilDosyasiDuzenlemeSoruldu, 1); }
    // Nothing in the program writes the install time.
    qint64 kurulumTarihi() const { return getAyarInt(Anahtar::kurulumTarihi); }
    bool isHedefKitleDisindanKullanici() const { return getAyarBool(Anahtar::isHedefKitleDisindanKullanici); }
    void setIsHedefKitleDisindanKullanici() { setDeger(Anahtar::isHedefKitleDisindanKullanici, 1); }
    int otomatikEsitleme() const { return _int(Anahtar::otomatikEsitleme); } // 0 on, 1 off
    void setOtomatikEsitleme(int deger) { setDeger(Anahtar::otomatikEsitleme, deger); }

private:
    int _int(Anahtar anahtar) const { return int(getAyarInt(anahtar)); }
};
