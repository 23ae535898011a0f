/*
 * Turns the account record into JSON and back under the keys "a" to "f", and compares and copies
 * it. The box key is left out of both forms, so whoever loads a record has to set it afterwards.
 */
#include "cloud/kullanici/KullaniciData.h"

#include "cloud/servis/JsonOku.h"

JsonDeger KullaniciData::getMap() const
{
    return JsonDeger::nesne({{JsonAnahtar::kullaniciId, a},
                             {JsonAnahtar::oturum, b},
                             {JsonAnahtar::telefon, c},
                             {JsonAnahtar::email, d},
                             {JsonAnahtar::ad, e},
                             {JsonAnahtar::bayrak, f}});
}

QString KullaniciData::getJson() const { return QString::fromUtf8(getMap().yaz()); }

KullaniciData KullaniciData::getFromMap(const QJsonObject& map)
{
    KullaniciData k;
    k.a = JsonOku::tamsayi(map, JsonAnahtar::kullaniciId);
    k.b = JsonOku::metin(map, JsonAnahtar::oturum);
    k.c = JsonOku::metin(map, JsonAnahtar::telefon);
    k.d = JsonOku::metin(map, JsonAnahtar::email);
    k.e = JsonOku::metin(map, JsonAnahtar::ad);
    k.f = JsonOku::kod(map, JsonAnahtar::bayrak);
    return k;
}

QVariantMap KullaniciData::toJson() const
{
    return {{JsonAnahtar::kullaniciId, a}, {JsonAnahtar::oturum, b}, {JsonAnahtar::telefon, c},
            {JsonAnahtar::email, d},       {JsonAnahtar::ad, e},     {JsonAnahtar::bayrak, f}};
}

// Compares the address exactly, letter case included; the search in KullaniciServis ignores case
// and outer spaces.
bool KullaniciData::isEsit(const Esitlenebilir& diger) const
{
    const auto* k = dynamic_cast<const KullaniciData*>(&diger);
    return k && k->d == d;
}

// An object of another type leaves this one unchanged. Unlike the JSON forms, the copy keeps the
// box key, so saving it replaces the same entry.
void KullaniciData::setKopya(const Esitlenebilir& diger)
{
    const auto* k = dynamic_cast<const KullaniciData*>(&diger);
    if (!k)
        return;
    _uniqKopyala(*k);
    a = k->a;
    b = k->b;
    c = k->c;
    d = k->d;
    e = k->e;
    f = k->f;
    kutuAnahtari = k->kutuAnahtari;
}
