#pragma once

#include <QString>
#include <QVariant>

#include <functional>

// The answer to one channel call: a value, or an error with a code and a
// message a developer can act on.
struct KanalSonuc {
    bool basarili = false;
    QVariant deger;
    QString hataKodu;
    QString hataMesaji;

    static KanalSonuc basari(const QVariant& deger = {});
    static KanalSonuc hata(const QString& kod, const QString& mesaj);
    // The channel has no handler: code "kanal_yok".
    static KanalSonuc kanalYok(const QString& kanal, const QString& metot);
    // The handler does not know the method: code "metot_yok".
    static KanalSonuc metotYok(const QString& kanal, const QString& metot);
};

// Called once with the answer; possibly before `cagir` returns.
using KanalYanit = std::function<void(const KanalSonuc& sonuc)>;

// Serves one channel: answers a method call through `yanit`, at once or later
// (a dialog, a network or keychain job). Answering more than once is ignored.
using KanalIsleyici = std::function<void(const QString& metot, const QVariant& arguman, const KanalYanit& yanit)>;
