/*
 * Runs the start-up services one after another and keeps going when one throws. `adimlar` turns
 * the set of functions into a named, ordered list; `calistir` walks it, logs and collects
 * failures, then switches to the main screen, reports a data base failure there, and last starts
 * the new-version check.
 */
#include "shell/startup/BaslangicSirasi.h"

#include <QDebug>

#include <exception>

QString BaslangicSirasi::yer()
{
    return QStringLiteral("KarsilamaEkrani->widgetYuklendi");
}

QString BaslangicSirasi::veritabaniAdimi()
{
    return QStringLiteral("veritabani");
}

QList<BaslangicSirasi::Adim> BaslangicSirasi::adimlar(const BaslangicServisleri& s)
{
    // The position in this list is the run order. With only `veritabaniInit` and `esitlemeYap`
    // set, the result is "veritabani", then "esitleme".
    const QList<Adim> hepsi = {
        {QStringLiteral("cihazServis"), s.cihazServisInit},
        {QStringLiteral("kaplamalar"), s.kaplamalariSifirla},
        {QStringLiteral("kullanimKontrol"), s.kullanimKontrol},
        {QStringLiteral("dilCevirileri"), s.dilCevirileriniYukle},
        {QStringLiteral("yerelBildirim"), s.yerelBildirimInit},
        {veritabaniAdimi(), s.veritabaniInit},
        {QStringLiteral("veritabaniSistem"), s.veritabaniSistemInit},
        {QStringLiteral("esitleme"), s.esitlemeYap},
        {QStringLiteral("ogreticiKontrol"), s.ogreticiKontrol},
        {QStringLiteral("mesajlar"), s.mesajlariEsitle},
    };
    QList<Adim> sonuc;
    for (const Adim& adim : hepsi) {
        if (adim.calistir)
            sonuc.append(adim);
    }
    return sonuc;
}

BaslangicSirasi::BaslangicSirasi(BaslangicServisleri servisler)
    : _servisler(std::move(servisler))
{
}

QStringList BaslangicSirasi::calistir()
{
    QStringList hatalar;
    QString veritabaniHatasiMetni;
    for (const Adim& adim : adimlar(_servisler)) {
        QString hata;
        QString kullaniciyaHata;
        try {
            adim.calistir();
            // Success skips the failure handling below, which both catch branches share.
            continue;
        } catch (const std::exception& e) {
            hata = QString::fromUtf8(e.what());
            kullaniciyaHata = kullaniciMetni ? kullaniciMetni(e) : hata;
        } catch (...) {
            // `kullaniciyaHata` stays null here, as there is no exception object to word; the user
            // text then falls back to `hata`.
            hata = QStringLiteral("unknown error");
        }
        hatalar.append(adim.ad);
        const QString mesaj = adim.ad + QStringLiteral(": ") + hata;
        if (logla)
            logla(mesaj, yer());
        else
            qWarning().noquote() << yer() << mesaj;
        // Compared through the same function that names the step, so the two cannot drift apart. A
        // null text means the step did not fail, which is why null is tested and not empty.
        if (adim.ad == veritabaniAdimi())
            veritabaniHatasiMetni = kullaniciyaHata.isNull() ? hata : kullaniciyaHata;
    }
    if (anaEkranaGec)
        anaEkranaGec();
    // Told on the main screen, which the user sees from now on.
    if (!veritabaniHatasiMetni.isNull() && veritabaniHatasi)
        veritabaniHatasi(veritabaniHatasiMetni);
    // Skipped when the screen is already gone; without `halaEkranda` it counts as still there. A
    // failure here is not added to the returned names.
    if (_servisler.guncellemeKontrol && (!halaEkranda || halaEkranda())) {
        try {
            _servisler.guncellemeKontrol();
        } catch (const std::exception& e) {
            // The check only prints its errors; it never stops the program.
            qWarning().noquote() << "YardimServis->guncellemeKontrol" << e.what();
        }
    }
    return hatalar;
}
