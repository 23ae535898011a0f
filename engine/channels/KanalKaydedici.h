#pragma once

#include "engine/channels/KanalSonuc.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// What a plug-in gets at registration: its name, the channels it may serve
// and the window its dialogs open over. The engine hands out one registrar
// per plug-in name (Motor::kaydediciAl); tests make their own.
class KanalKaydedici
{
public:
    explicit KanalKaydedici(QString eklentiAdi, QWidget* gorunum = nullptr);

    const QString& eklentiAdi() const { return _eklentiAdi; }

    // Registers the handler of a channel for this plug-in.
    void kanalKaydet(const QString& kanal, KanalIsleyici isleyici);
    // The channels this plug-in registered, in order.
    const QStringList& kanallar() const { return _kanallar; }

    // The engine's view: the parent of the plug-in's dialogs; may be null.
    QWidget* gorunum() const { return _gorunum.data(); }
    void setGorunum(QWidget* gorunum) { _gorunum = gorunum; }

private:
    QString _eklentiAdi;
    QStringList _kanallar;
    QPointer<QWidget> _gorunum;
};
