/*
 * Copies a tutorial, builds its JSON form and tests it against a search text. The copy and the
 * JSON form list the fields separately, so a new one goes into both.
 */
#include "help/sistem/OgreticiEntity.h"

#include "foundation/util/StringExtension.h"

void OgreticiEntity::setKopya(const OgreticiEntity& diger)
{
    _uniqKopyala(diger);
    grupUid = diger.grupUid;
    baslik = diger.baslik;
    aciklama = diger.aciklama;
    surum = diger.surum;
    videoUrl = diger.videoUrl;
    h = diger.h;
    tur = diger.tur;
    l = diger.l;
    aramaKelimeleri = diger.aramaKelimeleri;
}

void OgreticiEntity::setKopya(const Esitlenebilir& diger)
{
    // Another record type fails the cast and changes nothing.
    if (const auto* d = dynamic_cast<const OgreticiEntity*>(&diger))
        setKopya(*d);
}

QVariantMap OgreticiEntity::toJson() const
{
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::grupUid, grupUid},
        {JsonAnahtar::baslik, baslik},
        {JsonAnahtar::aciklama, aciklama},
        {JsonAnahtar::surum, surum},
        {JsonAnahtar::videoUrl, videoUrl},
        {JsonAnahtar::h, h},
        {JsonAnahtar::tur, tur},
        {JsonAnahtar::l, l},
        {JsonAnahtar::aramaKelimeleri, aramaKelimeleri},
    };
}

bool OgreticiEntity::isEslesiyor(const QString& arama) const
{
    // The same fold whatever the language in use: "ingilizce" finds "İngilizce".
    const QString aranan = StringExtension::adKatla(arama);
    // The query must stand as one piece inside a single field: "plan ders" does not find a
    // tutorial with "plan" in the title and "ders" in the description.
    return StringExtension::adKatla(aciklama).contains(aranan) || StringExtension::adKatla(baslik).contains(aranan)
        || StringExtension::adKatla(aramaKelimeleri).contains(aranan);
}
