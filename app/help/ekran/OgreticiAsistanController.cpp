/*
 * Feeds the shared search with tutorials and topics from the data base and carries out what the
 * panel's buttons and chips ask for. Leaving for a tutorial, a topic or the messages goes through
 * one helper that closes the panel first and opens the target in a later turn of the event loop.
 */
#include "help/ekran/OgreticiAsistanController.h"

#include "foundation/log/LogHelper.h"
#include "help/servis/YuzenDugmeServis.h"
#include "help/sistem/VeritabaniSistem.h"

#include <QCoreApplication>
#include <QTimer>

QList<OgreticiEntity> OgreticiAsistanController::_ogreticileriOku()
{
    return VeritabaniSistem::inst().ogretici().listele(false);
}

QList<OgreticiGrupEntity> OgreticiAsistanController::_gruplariOku()
{
    // The base class filters just the tutorials, so the topics are matched against the search text
    // here.
    return OgreticiListeleme::gruplar(VeritabaniSistem::inst().ogreticiGrup().listele(false), aramaMetni.sessizDeger(),
                                      OgreticiListeleme::GrupSirasi::ad);
}

void OgreticiAsistanController::_aramaBildir(const QString& metin)
{
    // The analytics of the desktop: a log record.
    LogHelper::inst().ekle(QStringLiteral("search ") + metin, _yer());
}

void OgreticiAsistanController::onKapat()
{
    YuzenDugmeServis::inst().ogreticiAsistanKapat();
}

void OgreticiAsistanController::_kapatipAc(std::function<void()> ac)
{
    onKapat();
    // The panel and this controller go with the close; the screen opens
    // once it is done.
    QTimer::singleShot(0, qApp, std::move(ac));
}

void OgreticiAsistanController::ogreticiEkraniAc(const OgreticiEntity& ogretici)
{
    // Copies the callback and the tutorial, because this controller may be gone when the lambda
    // runs.
    _kapatipAc([f = detayAc, ogretici] {
        if (f)
            f(ogretici);
    });
}

void OgreticiAsistanController::ogreticiGrupEkraniAc(const OgreticiGrupEntity& grup)
{
    _kapatipAc([f = grupAc, grup] {
        if (f)
            f(grup);
    });
}

void OgreticiAsistanController::mesajEkrani()
{
    _kapatipAc([] {
        if (const auto& f = YuzenDugmeServis::inst().ekranlar.mesajEkrani)
            f(0);
    });
}

void OgreticiAsistanController::asistanAyar()
{
    // Runs at once and does not ask the panel to close.
    if (const auto& f = YuzenDugmeServis::inst().ekranlar.asistanAyar)
        f();
}

#include "moc_OgreticiAsistanController.cpp"
