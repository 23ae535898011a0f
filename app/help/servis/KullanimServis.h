#pragma once

#include "help/kullanim/KullanimData.h"

#include <QList>
#include <QString>

#include <functional>

// The how-to content: a list downloaded from the cloud service into the
// folder "Kullanim", or else the program's own checklist.
class KullanimServis
{
public:
    static KullanimServis& inst();

    // The content check with the cloud service. Without a reachable service
    // it answers false at once and leaves the local file alone.
    bool kontrolEt();

    // The downloaded list of the language in use, with the states of the
    // checklist entries of the same id; the checklist itself when there is no
    // downloaded list. Never fails: an error is logged and what was read is answered.
    QList<KullanimData> getKullanimListe();

    // The app's checklist (set by the start-up).
    std::function<QList<KullanimData>()> kullanimListesi;
    // The language text of the device ("tr", "en_US"); "bilinmiyor" when empty.
    std::function<QString()> dilMetni;
    int uygulamaId = 6;

    QString getDosyaYol() const;

private:
    KullanimServis() = default;
};
