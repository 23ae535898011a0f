#include "foundation/entities/OgrenciEntity.h"

QString OgrenciEntity::numaraAdSoyad() const
{
    return QString::number(numara) + QLatin1Char(' ') + adSoyad;
}

bool OgrenciEntity::isEslesiyor(const QString& aranan) const
{
    const QString a = aranan.toUpper();
    return adSoyad.toUpper().contains(a) || QString::number(sinif).contains(a) || sube.toUpper().contains(a)
           || QString::number(numara).contains(a);
}

OgrenciEntity OgrenciEntity::getKopya() const
{
    OgrenciEntity kopya;
    kopya.setKopya(*this);
    kopya.isSecildi = isSecildi;
    return kopya;
}

void OgrenciEntity::setKopya(const OgrenciEntity& diger)
{
    _uniqKopyala(diger);
    numara = diger.numara;
    sinif = diger.sinif;
    sube = kirpBuyuk(diger.sube);
    adSoyad = kirp(diger.adSoyad);
    cinsiyet = diger.cinsiyet;
    isUyariNotuEkleInt = diger.isUyariNotuEkleInt;
    fotograf = diger.fotograf;
    isSinavlardaSabitInt = diger.isSinavlardaSabitInt;
    dersler = diger.dersler;
}

void OgrenciEntity::setKopya(const Esitlenebilir& diger)
{
    if (const auto* d = dynamic_cast<const OgrenciEntity*>(&diger))
        setKopya(*d);
}

QVariantMap OgrenciEntity::toJson() const
{
    // The photo is not part of the JSON form; the own-class flag's key is "k".
    return {
        {QStringLiteral("a"), uid},
        {QStringLiteral("b"), zaman},
        {QStringLiteral("c"), numara},
        {QStringLiteral("d"), sinif},
        {QStringLiteral("e"), sube},
        {QStringLiteral("f"), adSoyad},
        {QStringLiteral("g"), cinsiyet},
        {QStringLiteral("h"), isUyariNotuEkleInt},
        {QStringLiteral("k"), isSinavlardaSabitInt},
    };
}
