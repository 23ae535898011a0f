#pragma once

#include <QFuture>
#include <QString>
#include <optional>

// The protected credential store of the system (the desktop keyring), for
// secrets that must not sit in a file of ours: session tokens and the like.
// It goes through the host's credential-store channel; tests register a fake
// handler on that channel. Every call answers; a failure is logged (without
// the secret) and answers none or false. Interface thread only.
class GuvenliDepo
{
public:
    static GuvenliDepo& inst();

    // The stored value; an empty text when nothing is stored under the key,
    // none when the store failed.
    QFuture<std::optional<QString>> oku(const QString& anahtar);
    QFuture<bool> yaz(const QString& anahtar, const QString& deger);
    // Removing a missing entry succeeds.
    QFuture<bool> sil(const QString& anahtar);

private:
    GuvenliDepo() = default;
};
