#pragma once

#include <QFuture>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

// A reply of the cloud service that has the wrong shape.
class CevapHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The reply envelope of the cloud service: the result code and the payload
// (usually the operation's reply record as JSON text; with code 2 an error
// text for the user).
struct Cevap
{
    int m = 0;
    std::optional<QString> d;

    // "m" missing gives 0, "d" missing or null gives none; a value of another
    // type throws CevapHatasi.
    static Cevap getFromMap(const QJsonObject& map);

    // The general reading of a reply: false after a warning toast for no
    // reply and codes 0, 3, 4 (after signing out), 5, 6 and 7; true otherwise.
    static QFuture<bool> isBasarili(const std::optional<Cevap>& cevap);

    // The sign-out without the device check that code 4 runs; the account
    // service installs it.
    static void setOturumSonlandirici(std::function<QFuture<void>()> sonlandirici);
};
