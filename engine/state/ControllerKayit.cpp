/*
 * Maps a key of type name and tag to a list of weak pointers, newest registration last. Lookups
 * walk the list from its end and skip pointers whose controller is gone. Removal drops a key once
 * its list is empty.
 */
#include "engine/state/ControllerKayit.h"

ControllerKayit& ControllerKayit::inst()
{
    // Never destroyed: controllers may outlive static destruction at exit.
    static auto* kayit = new ControllerKayit;
    return *kayit;
}

QString ControllerKayit::_anahtar(const char* tip, const QString& etiket)
{
    // The mangled name, not the type_info address: app.so and the engine are
    // separate libraries and must agree on the key.
    return QString::fromLatin1(tip) + u'#' + etiket;
}

void ControllerKayit::_ekle(const QString& anahtar, Controller* c)
{
    if (!c)
        return;
    auto& liste = _kayitlar[anahtar];
    // Registering the same controller again moves it to the end, so it becomes the newest without
    // being listed twice.
    liste.removeAll(QPointer<Controller>(c));
    liste.append(c);
}

Controller* ControllerKayit::_bul(const QString& anahtar) const
{
    const auto it = _kayitlar.constFind(anahtar);
    if (it == _kayitlar.constEnd())
        return nullptr;
    for (qsizetype i = it->size() - 1; i >= 0; --i) {
        if (Controller* c = it->at(i).data())
            return c;
    }
    return nullptr;
}

void ControllerKayit::_sil(const QString& anahtar)
{
    auto it = _kayitlar.find(anahtar);
    if (it == _kayitlar.end())
        return;
    if (!it->isEmpty())
        it->removeLast();
    if (it->isEmpty())
        _kayitlar.erase(it);
}

void ControllerKayit::kaldir(const Controller* controller)
{
    for (auto it = _kayitlar.begin(); it != _kayitlar.end();) {
        // When ~Controller calls this, the QPointer still holds the address, since ~QObject clears
        // it later, so the comparison matches.
        it->removeIf([controller](const QPointer<Controller>& p) { return p.isNull() || p.data() == controller; });
        if (it->isEmpty())
            it = _kayitlar.erase(it);
        else
            ++it;
    }
}

int ControllerKayit::sayi() const
{
    // A controller registered under two keys counts twice.
    int n = 0;
    for (const auto& liste : _kayitlar) {
        for (const auto& p : liste)
            n += p.isNull() ? 0 : 1;
    }
    return n;
}
