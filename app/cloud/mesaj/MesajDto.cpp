/*
 * Turns message requests into JSON and replies into records. A fetched list passes through
 * MesajDto::fromMap() element by element, and getMesajEntity() makes the form that is stored.
 */
#include "cloud/mesaj/MesajDto.h"

#include "cloud/servis/Cevap.h"
#include "cloud/servis/JsonOku.h"
#include "foundation/store/Mesaj.h"

#include <QJsonArray>

using JsonOku::metin;
using JsonOku::nesne;
using JsonOku::tamsayi;

QByteArray MesajEkleTalepDto::getJson() const
{
    return JsonDeger::nesne({{"a", a}, {"b", b}, {"c", c}, {"d", d}, {"e", e}, {"f", f}}).yaz();
}

MesajEkleCevapDto MesajEkleCevapDto::fromJson(const QString& json)
{
    const QJsonObject map = nesne(json);
    // Filled by position, so the order of the struct's fields must stay a, b, c.
    return {tamsayi(map, QStringLiteral("a")), tamsayi(map, QStringLiteral("b")), metin(map, QStringLiteral("c"))};
}

QByteArray MesajEslemeTalepDto::getJson() const
{
    return JsonDeger::nesne({{"a", a}, {"b", b}}).yaz();
}

QByteArray MesajDosyaIndirTalepDto::getJson() const
{
    return JsonDeger::nesne({{"a", a}}).yaz();
}

MesajDto MesajDto::fromMap(const QJsonObject& map)
{
    MesajDto m;
    m.a = tamsayi(map, QStringLiteral("a"));
    m.b = tamsayi(map, QStringLiteral("b"));
    m.c = tamsayi(map, QStringLiteral("c"));
    m.d = tamsayi(map, QStringLiteral("d"));
    m.e = metin(map, QStringLiteral("e"));
    m.f = metin(map, QStringLiteral("f"));
    m.g = metin(map, QStringLiteral("g"));
    m.h = tamsayi(map, QStringLiteral("h"));
    m.k = tamsayi(map, QStringLiteral("k"));
    m.l = tamsayi(map, QStringLiteral("l"));
    return m;
}

// The fields h and k are not carried over to the new entity.
std::shared_ptr<Mesaj> MesajDto::getMesajEntity() const
{
    auto m = Mesaj::bos();
    m->id = a;
    m->olusturmaUtc = b;
    m->okunmaUtc = c;
    m->gelen = d;
    m->metin = e;
    m->ceviri = f;
    m->dosyaAdi = g;
    m->dosyaBoyutu = l;
    return m;
}

// The id alone decides: two records with id 5 and different texts are equal.
bool MesajDto::isEsit(const Esitlenebilir& diger) const
{
    const auto* o = dynamic_cast<const MesajDto*>(&diger);
    return o && o->a == a;
}

// Takes over the other record but keeps this one's selection mark, which the assignment would
// overwrite. A different type leaves the object unchanged.
void MesajDto::setKopya(const Esitlenebilir& diger)
{
    if (const auto* o = dynamic_cast<const MesajDto*>(&diger)) {
        const bool secili = isSecildi;
        *this = *o;
        isSecildi = secili;
    }
}

MesajEslemeCevapDto MesajEslemeCevapDto::fromJson(const QString& json)
{
    const QJsonObject map = nesne(json);
    const QJsonValue liste = map.value(QLatin1String("a"));
    // A missing "a" is no array either and throws, while an empty array gives an empty list.
    if (!liste.isArray())
        throw CevapHatasi("The fetch reply holds no message list");
    MesajEslemeCevapDto cevap;
    for (const QJsonValue& v : liste.toArray()) {
        // One bad element rejects the whole reply; messages already read are dropped with the
        // local record.
        if (!v.isObject())
            throw CevapHatasi("A fetched message is not a JSON object");
        cevap.a.append(MesajDto::fromMap(v.toObject()));
    }
    return cevap;
}
