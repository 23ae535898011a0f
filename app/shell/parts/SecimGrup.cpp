/*
 * Counts and sets the ticks of groups and of groups of groups, and turns them into bytes to
 * compare. Counts are worked out from the item flags on each call, so no stored total can go
 * stale.
 */
#include "shell/parts/SecimGrup.h"

#include <QDataStream>
#include <QIODevice>

int SecimGrup::secilenAded() const
{
    int n = 0;
    for (const SecimItem& i : itemler)
        n += i.secili ? 1 : 0;
    return n;
}

bool SecimGrup::isHepsiSecili() const
{
    return !itemler.isEmpty() && secilenAded() == itemler.size();
}

void SecimGrup::hepsiniSec(bool secili)
{
    for (SecimItem& i : itemler)
        i.secili = secili;
}

int SecimGrup2::secilenGrupAded() const
{
    int n = 0;
    for (const SecimGrupPtr& g : gruplar)
        n += g->isHepsiSecili() ? 1 : 0;
    return n;
}

bool SecimGrup2::isHepsiSecili() const
{
    // An empty group never counts as full, so one among the members keeps this false even after
    // hepsiniSec(true).
    return !gruplar.isEmpty() && secilenGrupAded() == gruplar.size();
}

void SecimGrup2::hepsiniSec(bool secili)
{
    for (const SecimGrupPtr& g : gruplar)
        g->hepsiniSec(secili);
}

QByteArray secimIzi(const QList<SecimGrupPtr>& gruplar)
{
    QByteArray iz;
    QDataStream d(&iz, QIODevice::WriteOnly);
    for (const SecimGrupPtr& g : gruplar) {
        // The item count marks where a group ends, so an item moved to the next group changes the
        // bytes.
        d << g->baslik << qint32(g->itemler.size());
        for (const SecimItem& i : g->itemler)
            d << i.metin << i.secili;
    }
    return iz;
}

QByteArray secimIzi(const QList<std::shared_ptr<SecimGrup2>>& gruplar)
{
    QByteArray iz;
    for (const auto& g : gruplar)
        iz += g->baslik.toUtf8() + '\0' + secimIzi(g->gruplar);
    return iz;
}
