#include "languages/ayar/DilSecimController.h"

#include "foundation/ui/Bildirim.h"

QList<DilData> DilSecimController::ara(const QList<DilData>& kaynak, const QString& metin)
{
    if (metin.isEmpty())
        return kaynak;
    const QString aranan = metin.toLower();
    QList<DilData> sonuc;
    for (const DilData& dil : kaynak) {
        const bool bulundu = dil.yerelAd.toLower().contains(aranan) || dil.languageCode.toLower().contains(aranan)
                             || (dil.ingilizceAd && !dil.ingilizceAd->isEmpty() && dil.ingilizceAd->toLower().contains(aranan));
        if (bulundu)
            sonuc << dil;
    }
    return sonuc;
}

void DilSecimController::yuklendi()
{
    liste.set(dilDataListe());
}

void DilSecimController::onAra(const QString& metin)
{
    liste.set(ara(dilDataListe(), metin));
}

void DilSecimController::onKapat(const DilData& dil)
{
    Bildirim::hepsiniKapat();
    if (kapatici)
        kapatici(dil);
}

#include "moc_DilSecimController.cpp"
