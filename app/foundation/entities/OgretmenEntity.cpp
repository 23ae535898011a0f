/*
 * Looks up timetable cells and counts reserve duties in the lists the teacher holds, copies the
 * teacher and writes the name to JSON without those lists. The two ways of copying differ:
 * getKopya tidies the cells, setKopya takes them as they are.
 */
#include "foundation/entities/OgretmenEntity.h"

std::optional<OgretmenProgramEntity> OgretmenEntity::getOgretmenProgram(qint64 gun, qint64 saat) const
{
    // The first matching cell wins, and the caller gets a copy: changing it leaves the list as it
    // was.
    for (const auto& p : programlar)
        if (p.gun == gun && p.saat == saat)
            return p;
    return std::nullopt;
}

int OgretmenEntity::getYedekGorevSayisi() const
{
    int sayi = 0;
    for (const auto& g : gorevler)
        if (g.salonUid == 0)
            ++sayi;
    return sayi;
}

OgretmenEntity OgretmenEntity::getKopya() const
{
    OgretmenEntity kopya;
    kopya.setKopya(*this);
    kopya.isSecildi = isSecildi;
    // A copy holds copies of the cells, tidied as every copied cell is.
    kopya.programlar.clear();
    // setKopya has already filled the list with untidied cells; without the clear each cell would
    // be in it twice.
    for (const auto& p : programlar)
        kopya.programlar.append(p.getKopya());
    return kopya;
}

void OgretmenEntity::setKopya(const OgretmenEntity& diger)
{
    _uniqKopyala(diger);
    adSoyad = adKirp(diger.adSoyad);
    // The other teacher's cells as they are, not copies of them.
    programlar = diger.programlar;
    gorevler = diger.gorevler;
}

void OgretmenEntity::setKopya(const Esitlenebilir& diger)
{
    if (const auto* d = dynamic_cast<const OgretmenEntity*>(&diger))
        setKopya(*d);
}

QVariantMap OgretmenEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::adSoyad, adSoyad},
    };
}

void OgretmenEntity::adlariDuzelt()
{
    adSoyad = adKirp(adSoyad);
}
