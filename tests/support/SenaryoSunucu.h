#pragma once

#include "foundation/platform/PlatformServis.h"
#include "foundation/ui/DialogSunucu.h"

#include <QQueue>
#include <QStringList>
#include <QUrl>

// A presenter that answers dialogs from a script and records what it showed.
class SenaryoSunucu : public DialogSunucu
{
public:
    QQueue<std::optional<bool>> cevaplar; // empty: every dialog is confirmed
    QStringList dialoglar;                // titles in order
    QStringList mesajlar;                 // their messages
    QStringList notlar;                   // the notes under them, empty for none
    QList<bool> guvenliVarsayilan;        // whether Enter gives their negative answer
    QStringList toastlar;                 // "title: message"
    QQueue<std::optional<QDate>> tarihler; // answers of the date picker; empty: cancelled
    int tarihSorulari = 0;                // how often the date picker opened

    bool baglamVar() const override { return true; }
    std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) override
    {
        dialoglar << istek.baslik;
        mesajlar << istek.mesaj;
        notlar << istek.detayNotu;
        guvenliVarsayilan << istek.olumsuzVarsayilan;
        return cevaplar.isEmpty() ? std::optional<bool>(true) : cevaplar.dequeue();
    }
    void mesajKapat(std::optional<bool>) override {}
    std::optional<QString> adSor(AdDialogModel&) override { return std::nullopt; }
    std::optional<int> adetSor(AdedDialogModel&) override { return std::nullopt; }
    void toastGoster(const ToastIstegi& istek) override { toastlar << istek.mesaj; }
    void toastlariKapat() override {}
    std::optional<QDate> tarihSec(const TarihIstegi&) override
    {
        ++tarihSorulari;
        return tarihler.isEmpty() ? std::nullopt : tarihler.dequeue();
    }
};

// Pickers that answer what the test put in.
class SahtePlatform : public PlatformServis
{
public:
    std::optional<QString> klasor;
    QStringList dosyalar;
    QStringList acilanlar;

    std::optional<QString> klasorSec() override { return klasor; }
    QStringList dosyaSec(DosyaType, bool, const QStringList&) override { return dosyalar; }
    AcmaCevabi dosyaAc(const QString& yol) override
    {
        acilanlar << yol;
        return {AcmaSonucu::tamam, {}};
    }
    bool urlAcilir = true; // false: no browser or mail program on this computer
    bool urlAcilabilir(const QUrl&) override { return urlAcilir; }
    QList<QUrl> acilanAdresler;
    bool urlAc(const QUrl& u) override
    {
        if (!urlAcilir)
            return false;
        acilanAdresler << u;
        return true;
    }
    bool baglanti = false; // a network connection exists
    bool baglantiVar() override { return baglanti; }
    IzinDurumu izinDurumu(Izin) override { return IzinDurumu::verildi; }
    IzinDurumu izinIste(Izin) override { return IzinDurumu::verildi; }
    bool sistemCubuklari(bool) override { return true; }
};
