/*
 * Searches a plan's seats by student or hall, copies the plan and writes it to JSON. Copies take
 * the seats and duties along; the JSON form holds the plan's own fields without them.
 */
#include "foundation/entities/PlanEntity.h"

std::optional<PlanDagilimEntity> PlanEntity::getOgrenciDagilim(qint64 ogrenciUid) const
{
    // Empty seats carry student 0, so asking for uid 0 returns the first of them instead of
    // nullopt.
    for (const auto& d : dagilimlar)
        if (d.ogrenciUid == ogrenciUid)
            return d;
    return std::nullopt;
}

bool PlanEntity::isSalonDagilimVar(qint64 salonUid) const
{
    // Any seat of the hall counts, also an empty one or the teacher desk.
    for (const auto& d : dagilimlar)
        if (d.salonUid == salonUid)
            return true;
    return false;
}

PlanEntity PlanEntity::getKopya() const
{
    PlanEntity kopya;
    kopya.setKopya(*this);
    // setKopya does not assign the selection itself, so it is carried over here.
    kopya.isSecildi = isSecildi;
    return kopya;
}

void PlanEntity::setKopya(const PlanEntity& diger)
{
    _uniqKopyala(diger);
    ad = adKirp(diger.ad);
    tarih = diger.tarih;
    saat = diger.saat;
    isKizErkekYanyanaGelmesinInt = diger.isKizErkekYanyanaGelmesinInt;
    isOgretmenMasasinaOgrenciYerlestirInt = diger.isOgretmenMasasinaOgrenciYerlestirInt;
    dagilimlar = diger.dagilimlar;
    gorevler = diger.gorevler;
}

void PlanEntity::setKopya(const Esitlenebilir& diger)
{
    if (const auto* d = dynamic_cast<const PlanEntity*>(&diger))
        setKopya(*d);
}

QVariantMap PlanEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::ad, ad},
        {JsonAnahtar::tarih, tarih},
        {JsonAnahtar::saat, saat},
        {JsonAnahtar::isKizErkekYanyanaGelmesinInt, isKizErkekYanyanaGelmesinInt},
        {JsonAnahtar::isOgretmenMasasinaOgrenciYerlestirInt, isOgretmenMasasinaOgrenciYerlestirInt},
    };
}
