#pragma once

// Test stand-ins for the presenter of dialogs and toasts, the sound player and
// the platform services. Dialog answers come from a script, in order.

#include "foundation/platform/PlatformServis.h"
#include "foundation/ui/AdDialogModel.h"
#include "foundation/ui/AdedDialogModel.h"
#include "foundation/ui/DialogSunucu.h"
#include "foundation/ui/SesHelper.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>

// Two of these at once don't stack: the one destroyed first leaves nullptr installed even while
// the other lives.
class SahteSunucu : public DialogSunucu
{
public:
    SahteSunucu() { DialogSunucu::kur(this); }
    ~SahteSunucu() override { DialogSunucu::kur(nullptr); }

    // Only baglamVar reads this; the other methods answer the same with or without a context.
    bool baglam = true;
    // Answers of the message dialogs, in order; when the script runs out the
    // dialog is dismissed.
    std::deque<std::optional<bool>> mesajCevaplari;
    QList<MesajDialogIstegi> mesajlar;
    // What the user does in the name or count dialog.
    std::function<std::optional<QString>(AdDialogModel&)> adKullanici;
    std::function<std::optional<int>(AdedDialogModel&)> adetKullanici;
    // Not used up by a call, unlike mesajCevaplari: the same day is given until a test changes it,
    // and an empty value plays a cancelled picker.
    std::optional<QDate> tarihCevabi;
    QList<TarihIstegi> tarihIstekleri;
    QList<ToastIstegi> toastlar;
    int toastKapatma = 0;

    bool baglamVar() const override { return baglam; }
    std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) override
    {
        // Recorded before the script is looked at, so a dismissed dialog is counted too.
        mesajlar.append(istek);
        if (mesajCevaplari.empty())
            return std::nullopt;
        const auto c = mesajCevaplari.front();
        mesajCevaplari.pop_front();
        return c;
    }
    // Nothing to close: mesajGoster has its answer at once and leaves no dialog open.
    void mesajKapat(std::optional<bool>) override {}
    // Without a scripted user the dialog counts as cancelled.
    std::optional<QString> adSor(AdDialogModel& m) override { return adKullanici ? adKullanici(m) : std::nullopt; }
    std::optional<int> adetSor(AdedDialogModel& m) override { return adetKullanici ? adetKullanici(m) : std::nullopt; }
    void toastGoster(const ToastIstegi& istek) override { toastlar.append(istek); }
    void toastlariKapat() override { ++toastKapatma; }
    std::optional<QDate> tarihSec(const TarihIstegi& istek) override
    {
        tarihIstekleri.append(istek);
        return tarihCevabi;
    }
};

class SahteSes : public SesCalici
{
public:
    SahteSes() { SesHelper::kur(this); }
    ~SahteSes() override { SesHelper::kur(nullptr); }
    QStringList calinan;
    void cal(const QString& varlik) override { calinan.append(varlik); }
};

class SahtePlatform : public PlatformServis
{
public:
    SahtePlatform() { PlatformServis::kur(this); }
    ~SahtePlatform() override { PlatformServis::kur(nullptr); }

    std::optional<QString> klasor;
    QStringList secilenDosyalar;
    AcmaCevabi acmaCevabi{AcmaSonucu::tamam, {}};
    QStringList acilanlar;
    bool urlAcilir = true;
    QList<QUrl> urller;
    bool baglanti = true;
    // izin is the present state, izinIstenince the outcome of asking. Asking doesn't change izin,
    // so a test that expects the state to follow must set it itself.
    IzinDurumu izin = IzinDurumu::verildi;
    IzinDurumu izinIstenince = IzinDurumu::verildi;
    int izinIstekSayisi = 0;
    QList<bool> cubukIstekleri;

    std::optional<QString> klasorSec() override { return klasor; }
    QStringList dosyaSec(DosyaType, bool, const QStringList&) override { return secilenDosyalar; }
    AcmaCevabi dosyaAc(const QString& yol) override
    {
        acilanlar.append(yol);
        return acmaCevabi;
    }
    bool urlAcilabilir(const QUrl&) override { return urlAcilir; }
    bool urlAc(const QUrl& url) override
    {
        // The address is recorded even when urlAcilir is false, so a failed attempt can be checked
        // as well.
        urller.append(url);
        return urlAcilir;
    }
    bool baglantiVar() override { return baglanti; }
    IzinDurumu izinDurumu(Izin) override { return izin; }
    IzinDurumu izinIste(Izin) override
    {
        ++izinIstekSayisi;
        return izinIstenince;
    }
    bool sistemCubuklari(bool goster) override
    {
        cubukIstekleri.append(goster);
        return true;
    }
};

#include "foundation/store/DilAyar.h"
#include "languages/DilGenel.h"

#include <gtest/gtest.h>

// Loads the English texts of the shared table once per test program, so the
// tests compare real texts rather than "UNDEFINED".
class IngilizceOrtam : public ::testing::Environment
{
public:
    // Runs before the first test. A test that loads another language has to load "en" again when
    // it ends, as HataMetniTest does, or later tests compare other texts.
    void SetUp() override { DilGenel::inst().diliYukle(DilAyar(QStringLiteral("en"))); }
};
