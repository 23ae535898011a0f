/*
 * Runs client code against two local servers, an in-memory credential store and scripted dialogs.
 * A test sets the servers' replies, hands a Gorev to calistir, which turns the event loop until
 * the task ends, and then checks the recorded requests, the stored session and the dialogs. The
 * settings, the channel table and the dialog server are process-wide: the constructors put the
 * test objects in place and the destructors take out the channel handler and the dialog server, so
 * two environments must not overlap.
 */
#pragma once

#include "support/SahteHttpSunucu.h"

#include "eokul/web/Gorev.h"
#include "eokul/web/WebOturumDeposu.h"
#include "engine/channels/KanalAdlari.h"
#include "engine/channels/Kanallar.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/ui/AdDialogModel.h"
#include "foundation/ui/AdedDialogModel.h"
#include "foundation/ui/DialogSunucu.h"

#include <QCoreApplication>
#include <QHash>
#include <QQueue>
#include <QVariantMap>

// e-Okul's two host names as two local servers, the configured addresses
// pointed at them, and a credential store in memory.
struct EokulTestOrtam
{
    SahteHttpSunucu eokul;
    SahteHttpSunucu ikinci;
    QHash<QString, QString> depo;
    int depoYazma = 0;
    // While true, each call gets the error before the map or the counter is touched.
    bool depoBozuk = false;

    EokulTestOrtam()
    {
        Yapilandirma::inst().ayarla(QStringLiteral("eokul.adres"), eokul.adres().toString());
        Yapilandirma::inst().ayarla(QStringLiteral("eokul.ikinciAdres"), ikinci.adres().toString());
        WebOturumDeposu::bellegiUnut();
        Kanallar::inst().kaydet(QString::fromLatin1(KanalAdi::guvenliDepo),
                                [this](const QString& metot, const QVariant& arguman, const KanalYanit& yanit) {
                                    const QVariantMap m = arguman.toMap();
                                    const QString a = m.value(QStringLiteral("anahtar")).toString();
                                    if (depoBozuk)
                                        return yanit(KanalSonuc::hata(QStringLiteral("depo_hatasi"), QStringLiteral("locked")));
                                    // A missing key is a success without a value, so "nothing
                                    // stored" differs from a store that fails. Every other method
                                    // counts as a write.
                                    if (metot == QLatin1String("oku"))
                                        return yanit(depo.contains(a) ? KanalSonuc::basari(depo.value(a)) : KanalSonuc::basari());
                                    ++depoYazma;
                                    depo.insert(a, m.value(QStringLiteral("deger")).toString());
                                    yanit(KanalSonuc::basari(true));
                                });
    }
    ~EokulTestOrtam()
    {
        // The handler captured this, so it has to go before the members it uses do.
        Kanallar::inst().kaldir(QString::fromLatin1(KanalAdi::guvenliDepo));
        WebOturumDeposu::bellegiUnut();
    }

    QString oturum() const { return depo.value(WebOturumDeposu::anahtar); }
    void setOturum(const QString& s)
    {
        depo.insert(WebOturumDeposu::anahtar, s);
        // The map changed without WebOturumDeposu taking part; without this call a value it
        // remembers could hide the new one.
        WebOturumDeposu::bellegiUnut();
    }
    static SahteHttpSunucu::Yanit html(const QByteArray& govde, int durum = 200)
    {
        return SahteHttpSunucu::Yanit{durum, govde, "text/html; charset=utf-8"};
    }
};

// Runs the event loop until the future finishes.
template <class T>
void bekleBitsin(const QFuture<T>& f, int enFazlaMs = 20000)
{
    QElapsedTimer t;
    t.start();
    // Returns at the time limit too, without a failure; f may then still be running.
    while (!f.isFinished() && t.elapsed() < enFazlaMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

template <class T>
T calistir(Gorev<T> g)
{
    // The loop has to turn before the result is asked for, since waitForFinished() and result()
    // block without handling events.
    QFuture<T> f = baslat(std::move(g));
    bekleBitsin(f);
    if constexpr (std::is_void_v<T>) {
        f.waitForFinished();
    } else {
        return f.result();
    }
}

// Dialog answers from a script; toasts recorded.
class KayitliSunucu : public DialogSunucu
{
public:
    KayitliSunucu() { DialogSunucu::kur(this); }
    ~KayitliSunucu() override { DialogSunucu::kur(nullptr); }

    QQueue<std::optional<bool>> mesajCevaplari;
    QQueue<std::optional<QString>> adCevaplari;
    QQueue<std::optional<int>> adetCevaplari;
    QStringList dialoglar;   // "title: message"
    QStringList toastlar;
    QStringList adBasliklari;
    QStringList adOnDegerleri;

    bool baglamVar() const override { return true; }
    std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) override
    {
        dialoglar << istek.baslik + QStringLiteral(": ") + istek.mesaj;
        // An empty queue answers like a dialog closed without a choice.
        return mesajCevaplari.isEmpty() ? std::optional<bool>() : mesajCevaplari.dequeue();
    }
    void mesajKapat(std::optional<bool>) override {}
    std::optional<QString> adSor(AdDialogModel& m) override
    {
        adBasliklari << m.baslik;
        adOnDegerleri << m.metin;
        return adCevaplari.isEmpty() ? std::nullopt : adCevaplari.dequeue();
    }
    std::optional<int> adetSor(AdedDialogModel& m) override
    {
        // Number prompts share the title list with name prompts.
        adBasliklari << m.baslik;
        return adetCevaplari.isEmpty() ? std::nullopt : adetCevaplari.dequeue();
    }
    void toastGoster(const ToastIstegi& istek) override { toastlar << istek.mesaj; }
    void toastlariKapat() override {}
    std::optional<QDate> tarihSec(const TarihIstegi&) override { return std::nullopt; }
};
