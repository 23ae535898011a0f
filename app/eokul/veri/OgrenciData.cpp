/*
 * Holds the student record's text forms, comparison, copy and JSON form, and the two list helpers
 * that schools and courses share. The helpers match students by school number, which keeps a list
 * built through them at one entry per number.
 */
#include "eokul/veri/OgrenciData.h"

#include <QJsonValue>

namespace {

template <class T>
QJsonValue jsonDeger(const std::optional<T>& deger)
{
    // A missing field is written as an explicit null, so the JSON object carries the same keys for
    // every student.
    if (!deger)
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(*deger);
}

} // namespace

QString OgrenciData::adSoyad() const
{
    QString metin = ad.value_or(QString());
    if (soyad)
        metin += QLatin1Char(' ') + *soyad;
    return metin;
}

QString OgrenciData::sinifSubeYaz(const std::optional<qint64>& sinif, const std::optional<QString>& sube)
{
    // Grade 9 with branch "A" gives "9A"; without the grade it gives "A", and with neither an
    // empty text.
    return (sinif ? QString::number(*sinif) : QString()) + sube.value_or(QString());
}

QString OgrenciData::sinifSube() const
{
    return sinifSubeYaz(sinif, sube);
}

bool OgrenciData::isEsit(const Esitlenebilir& diger) const
{
    const auto* o = dynamic_cast<const OgrenciData*>(&diger);
    // Names and classes are compared as composed texts, while two missing numbers count as equal.
    return o && numara == o->numara && adSoyad() == o->adSoyad() && sinifSube() == o->sinifSube();
}

void OgrenciData::setKopya(const Esitlenebilir& diger)
{
    const auto* o = dynamic_cast<const OgrenciData*>(&diger);
    // Another type or the object itself leaves the fields as they are.
    if (!o || o == this)
        return;
    tcKimlikNo = o->tcKimlikNo;
    ad = o->ad;
    soyad = o->soyad;
    sinif = o->sinif;
    sube = o->sube;
    numara = o->numara;
    fotograf = o->fotograf;
    anneTelefon = o->anneTelefon;
    babaTelefon = o->babaTelefon;
    cinsiyet = o->cinsiyet;
    detayLink = o->detayLink;
}

QJsonObject OgrenciData::toJson() const
{
    QJsonObject json;
    json.insert(JsonAnahtar::tcKimlikNo, jsonDeger(tcKimlikNo));
    json.insert(JsonAnahtar::ad, jsonDeger(ad));
    json.insert(JsonAnahtar::soyad, jsonDeger(soyad));
    json.insert(JsonAnahtar::sinif, jsonDeger(sinif));
    json.insert(JsonAnahtar::sube, jsonDeger(sube));
    json.insert(JsonAnahtar::numara, jsonDeger(numara));
    json.insert(JsonAnahtar::anneTelefon, jsonDeger(anneTelefon));
    json.insert(JsonAnahtar::babaTelefon, jsonDeger(babaTelefon));
    json.insert(JsonAnahtar::cinsiyet, jsonDeger(cinsiyet));
    return json;
}

OgrenciDataPtr numaradanBul(const OgrenciDataListe& liste, qint64 numara)
{
    for (const OgrenciDataPtr& o : liste) {
        if (o && o->numara == numara)
            return o;
    }
    return nullptr;
}

void numarayaGoreEkle(OgrenciDataListe& liste, const OgrenciDataPtr& ogrenci)
{
    if (!ogrenci || !ogrenci->numara)
        return;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste.at(i) && liste.at(i)->numara == ogrenci->numara) {
            // The old pointer is dropped, not overwritten: a course list that holds the old object
            // keeps it. The loop ends at once because the removal shifts the indexes.
            liste.removeAt(i);
            break;
        }
    }
    liste.append(ogrenci);
}
