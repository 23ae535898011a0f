#pragma once

#include "help/kullanim/KullanimData.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>

// The how-to content: a list the cloud service delivers per app and language
// into the folder "Kullanim" ("<app><language>.json"), and the program's own
// checklist whose states it takes.
class KullanimServis
{
public:
    static KullanimServis& inst();

    // Asks the cloud service for newer content (without messages to the
    // user); a non-empty answer replaces the file. True when the service
    // answered with success, whatever it sent.
    QFuture<bool> kontrolEt();

    // The downloaded list, each top-level entry with the state of the
    // checklist entry of the same id. Never fails: an error is logged and the
    // entries read before it are answered.
    QList<KullanimData> getKullanimListe();

    // The app's checklist (set by the start-up); none when the app has none.
    std::function<QList<KullanimData>()> kullanimListesi;
    int uygulamaId = 6;

    // The language text of the file name: the device's language as taken at
    // start, "bilinmiyor" when empty.
    static QString dilMetni();
    // The content file of the current language; empty when the folder cannot be made.
    QString getDosyaYol() const;

private:
    KullanimServis() = default;
    qint64 _getDosyaSonGuncellenmeUtc() const;
    void _setLocal(const QString& icerik) const;
};
