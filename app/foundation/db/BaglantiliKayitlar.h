#pragma once

#include "foundation/db/UniqTabloSqlite.h"
#include "foundation/util/ListeKiyaslama.h"

#include <QHash>
#include <functional>

// Brings the stored linked rows of a parent in step with its list in memory:
// rows matched by an item are updated (the item takes the row's uid), new
// items are inserted, rows no item matches are deleted one by one (each
// leaving a deleted-record entry).
namespace BaglantiliKayitlar {

template <class L>
bool esitle(UniqTabloSqlite<L>& tablo, QList<L>& liste, const QList<L>& kayitlilar,
            const std::function<bool(const L&, const L&)>& ikinciKural, const std::function<void(L&)>& ebeveyneBagla,
            SqlBatch* batch)
{
    const ListeKiyaslama<L> kiyas(kayitlilar, liste, ikinciKural);
    bool tamam = true;
    for (const auto& [e, n] : kiyas.eslesmeler) {
        L& item = liste[n];
        ebeveyneBagla(item);
        item.uid = kayitlilar.at(e).uid;
        tamam = tablo.guncelleBase(item, batch) && tamam;
    }
    for (qsizetype n : kiyas.eklenecekIndeksler) {
        L& item = liste[n];
        ebeveyneBagla(item);
        tamam = tablo.ekleBase(item, batch) && tamam;
    }
    for (L kayitli : kiyas.silinecekler) {
        ebeveyneBagla(kayitli);
        tamam = tablo.silBase(kayitli, batch) && tamam;
    }
    return tamam;
}

template <class L>
bool ekle(UniqTabloSqlite<L>& tablo, QList<L>& liste, const std::function<void(L&)>& ebeveyneBagla, SqlBatch* batch)
{
    bool tamam = true;
    for (L& item : liste) {
        ebeveyneBagla(item);
        tamam = tablo.ekleBase(item, batch) && tamam;
    }
    return tamam;
}

// Fills the lists of all parents from one read of the linked table. A row
// whose parent no longer exists is an orphan and is deleted (with a
// deleted-record entry). A row linked to parent 0 belongs to no parent on
// purpose (a plan's hall duty without a proctor) and is left alone.
template <class P, class L>
void hizliBagla(QList<P>& ebeveynler, UniqTabloSqlite<L>& bagliTablo, const std::function<qint64(const L&)>& ebeveynUid,
                const std::function<QList<L>&(P&)>& liste)
{
    QHash<qint64, qsizetype> indeks;
    indeks.reserve(ebeveynler.size());
    for (qsizetype i = 0; i < ebeveynler.size(); ++i)
        indeks.insert(ebeveynler.at(i).uid, i);
    QList<L> yetimler;
    // Each row goes straight to its parent as it is read, without a list of
    // the whole linked table in between. Nothing else runs on the data base
    // until the read has finished; orphans are deleted afterwards.
    bagliTablo.veritabani().sorgulaHer(bagliTablo.tabloAdi(), {}, {}, [&](const SqlSatir& s) {
        L satir = bagliTablo.getFromSqlMap(s);
        if (ebeveynUid(satir) == 0)
            return;
        const auto it = indeks.constFind(ebeveynUid(satir));
        if (it == indeks.constEnd())
            yetimler.append(std::move(satir));
        else
            liste(ebeveynler[*it]).append(std::move(satir));
    });
    if (yetimler.isEmpty())
        return;
    IslemKapsami islem(bagliTablo.veritabani());
    for (const L& y : std::as_const(yetimler))
        bagliTablo.silBase(y, nullptr);
    islem.tamam();
}

} // namespace BaglantiliKayitlar
