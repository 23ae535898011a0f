#pragma once

#include <QFuture>
#include <QString>

#include <optional>

// The stored e-Okul web session: one cookie text ("name=value") in the
// protected credential store under "eokul_cookie". The empty text means no
// session. It is a secret: never logged or shown. The last value of this run
// is also kept in memory, so a keyring that fails to answer does not lose
// the session of the running program.
class WebOturumDeposu
{
public:
    static inline const QString anahtar = QStringLiteral("eokul_cookie");

    // The stored text, or nothing when none was ever written.
    static QFuture<std::optional<QString>> oku();
    // Always answers; a store failure is logged (without the value).
    static QFuture<void> yaz(const QString& deger);

    // Forgets the in-memory copy (tests start over with the store).
    static void bellegiUnut();
};
