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
    sube = adKirpBuyuk(diger.sube);
    adSoyad = adKirp(diger.adSoyad);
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
    // The photo is not part of the JSON form; the own-class flag takes its key.
    return {
        {JsonAnahtar::uid, uid},
        {JsonAnahtar::zaman, zaman},
        {JsonAnahtar::numara, numara},
        {JsonAnahtar::sinif, sinif},
        {JsonAnahtar::sube, sube},
        {JsonAnahtar::adSoyad, adSoyad},
        {JsonAnahtar::cinsiyet, cinsiyet},
        {JsonAnahtar::isUyariNotuEkleInt, isUyariNotuEkleInt},
        {JsonAnahtar::isSinavlardaSabitInt, isSinavlardaSabitInt},
    };
}

void OgrenciEntity::adlariDuzelt()
{
    adSoyad = adKirp(adSoyad);
    sube = adKirpBuyuk(sube);
}

QList<OgrenciEntity::EslesmeAnahtari> OgrenciEntity::eslesmeAnahtarlari(const AdKatlama& katla)
{
    // Fields joined with a separator no stored name holds (control
    // characters are taken out of names).
    const auto birlestir = [](const QStringList& alanlar) { return alanlar.join(QChar(0x1F)); };
    QList<EslesmeAnahtari> anahtarlar{[birlestir](const OgrenciEntity& o) -> std::optional<QString> {
        return birlestir({QString::number(o.numara), QString::number(o.sinif), o.sube, o.adSoyad,
                          QString::number(o.cinsiyet)});
    }};
    // Every choice of name, class and gender, ordered as the name outweighs
    // the class and the class the gender: (name, class, gender), (name,
    // class), (name, gender), (name), (class, gender), (class), (gender), ().
    for (int secim = 7; secim >= 0; --secim) {
        const bool ad = secim & 4;
        const bool sinif = secim & 2;
        const bool cinsiyet = secim & 1;
        anahtarlar.append([=](const OgrenciEntity& o) -> std::optional<QString> {
            // Without a number only the name tells a student.
            if (o.numara == 0 && !ad)
                return std::nullopt;
            QStringList alanlar{QString::number(o.numara)};
            if (ad)
                alanlar << katla(o.adSoyad);
            if (sinif)
                alanlar << QString::number(o.sinif) << o.sube;
            if (cinsiyet)
                alanlar << QString::number(o.cinsiyet);
            return birlestir(alanlar);
        });
    }
    return anahtarlar;
}
