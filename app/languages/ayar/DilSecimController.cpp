/*
 * Fills the language picker from dilDataListe() and narrows it by the typed text. Each search
 * starts from the whole list again, so deleting letters brings rows back.
 */
#include "languages/ayar/DilSecimController.h"

#include "foundation/util/StringExtension.h"

#include "foundation/ui/Bildirim.h"

QList<DilData> DilSecimController::ara(const QList<DilData>& kaynak, const QString& metin)
{
    if (metin.isEmpty())
        return kaynak;
    // Source names and search text are folded the same way, otherwise letter case would decide the
    // match.
    const auto katla = [](const QString& s) { return StringExtension::adKatla(s); };
    const QString aranan = katla(metin);
    QList<DilData> sonuc;
    for (const DilData& dil : kaynak) {
        // The English name is optional, so it is tested before it is read.
        const bool bulundu = katla(dil.yerelAd).contains(aranan) || katla(dil.languageCode).contains(aranan)
                             || (dil.ingilizceAd && !dil.ingilizceAd->isEmpty() && katla(*dil.ingilizceAd).contains(aranan));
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

// Notices are closed first, since `kapatici` ends the picker.
void DilSecimController::onKapat(const DilData& dil)
{
    Bildirim::hepsiniKapat();
    if (kapatici)
        kapatici(dil);
}

#include "moc_DilSecimController.cpp"
