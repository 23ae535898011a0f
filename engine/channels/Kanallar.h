#pragma once

#include "engine/channels/KanalSonuc.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

// The named channels through which the application reaches the host's
// plug-ins (sound, disks, file dialogs, sharing, URLs, ...). One handler per
// channel name; the host's plug-ins register theirs at start, tests register
// fakes. The registry lives in the engine library, so the host and app.so
// see the same one. Interface thread only.
//
//   Kanallar::inst().cagir("virelsa/url", "ac", QUrl(adres),
//                          [](const KanalSonuc& s) { if (!s.basarili) ... });
//
// A call to a channel without a handler answers at once with the error
// "kanal_yok" and a message naming the channel; it never goes unanswered.
class Kanallar
{
public:
    static Kanallar& inst();

    // Registers (or replaces) the handler of a channel.
    void kaydet(const QString& kanal, KanalIsleyici isleyici);
    void kaldir(const QString& kanal);
    bool kayitliMi(const QString& kanal) const;
    QStringList kanallar() const;

    void cagir(const QString& kanal, const QString& metot, const QVariant& arguman, KanalYanit yanit);
    // Fire and forget: a failure is logged as a warning.
    void cagir(const QString& kanal, const QString& metot, const QVariant& arguman = {});

private:
    Kanallar() = default;
    QHash<QString, KanalIsleyici> _isleyiciler;
};

// A channel by name, for callers that use one channel often.
class Kanal
{
public:
    explicit Kanal(QString ad) : _ad(std::move(ad)) {}
    const QString& ad() const { return _ad; }
    void cagir(const QString& metot, const QVariant& arguman, KanalYanit yanit) const
    {
        Kanallar::inst().cagir(_ad, metot, arguman, std::move(yanit));
    }

private:
    QString _ad;
};
