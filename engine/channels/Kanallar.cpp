/*
 * Keeps one handler per channel name and routes calls to it. Each call wraps the caller's answer
 * in a guard before looking up the handler, so a missing channel, a handler that throws and a
 * normal answer all end in the same place. Handlers run directly inside the call.
 */
#include "engine/channels/Kanallar.h"

#include "engine/core/HataSiniri.h"

#include <QtGlobal>

#include <exception>
#include <memory>

Kanallar& Kanallar::inst()
{
    // Never deleted, so the registry can still be used while other static objects are destroyed at
    // exit.
    static auto* kanallar = new Kanallar;
    return *kanallar;
}

void Kanallar::kaydet(const QString& kanal, KanalIsleyici isleyici)
{
    // An empty handler means removal; stored, it would throw when called.
    if (!isleyici) {
        kaldir(kanal);
        return;
    }
    _isleyiciler.insert(kanal, std::move(isleyici));
}

void Kanallar::kaldir(const QString& kanal)
{
    _isleyiciler.remove(kanal);
}

bool Kanallar::kayitliMi(const QString& kanal) const
{
    return _isleyiciler.contains(kanal);
}

QStringList Kanallar::kanallar() const
{
    QStringList liste = _isleyiciler.keys();
    // QHash gives its keys in no fixed order.
    liste.sort();
    return liste;
}

void Kanallar::cagir(const QString& kanal, const QString& metot, const QVariant& arguman, KanalYanit yanit)
{
    // Answers exactly once, whatever the handler does.
    auto cevaplandi = std::make_shared<bool>(false);
    // The handler may copy this function, so the flag is shared: an answer through one copy blocks
    // the others.
    KanalYanit birKez = [cevaplandi, yanit = std::move(yanit), kanal, metot](const KanalSonuc& s) {
        if (*cevaplandi) {
            qWarning("Kanallar->cagir: %s/%s answered twice; the second answer is dropped",
                     qUtf8Printable(kanal), qUtf8Printable(metot));
            return;
        }
        *cevaplandi = true;
        // The caller's answer runs when the handler answers, often later
        // from a plug-in's event: a failure in it stops there.
        if (yanit)
            HataSiniri::koru(QStringLiteral("Kanallar->cagir %1/%2").arg(kanal, metot), [&] { yanit(s); });
    };

    const auto it = _isleyiciler.constFind(kanal);
    if (it == _isleyiciler.constEnd()) {
        birKez(KanalSonuc::kanalYok(kanal, metot));
        return;
    }
    // A copy: the handler may re-register its channel while it runs.
    const KanalIsleyici isleyici = it.value();
    // If the handler answered before it threw, the error below counts as a second answer and is
    // dropped, leaving only the warnings.
    try {
        isleyici(metot, arguman, birKez);
    } catch (...) {
        const QString mesaj = HataSiniri::metin(std::current_exception());
        qWarning("Kanallar->cagir: the handler of %s/%s failed: %s", qUtf8Printable(kanal), qUtf8Printable(metot),
                 qUtf8Printable(mesaj));
        birKez(KanalSonuc::hata(QStringLiteral("isleyici_hatasi"), mesaj));
    }
}

void Kanallar::cagir(const QString& kanal, const QString& metot, const QVariant& arguman)
{
    // A missing channel is logged here too, as it arrives as an error.
    cagir(kanal, metot, arguman, [kanal, metot](const KanalSonuc& s) {
        if (!s.basarili)
            qWarning("Kanallar->cagir: %s/%s failed: %s", qUtf8Printable(kanal), qUtf8Printable(metot),
                     qUtf8Printable(s.hataMesaji));
    });
}
