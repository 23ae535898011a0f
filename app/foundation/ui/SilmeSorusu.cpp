/*
 * Words and asks the question before stored records are deleted. adlar() prepares the names,
 * metin() sets them under the counted question, and sor() shows the result with cancel as the
 * default answer.
 */
#include "foundation/ui/SilmeSorusu.h"

#include "foundation/entities/UniqEntity.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/DilBicimi.h"
#include "foundation/util/SayiExtension.h"
#include "languages/DilGenel.h"

QStringList SilmeSorusu::adlar(const QList<Adaslar::Ad>& silinecekler, const QList<Adaslar::Ad>& kayitlilar)
{
    // Built from the stored records rather than only those to be deleted, because a name may also
    // be shared with a record that stays.
    const Adaslar adaslar(kayitlilar);
    QStringList sonuc;
    sonuc.reserve(silinecekler.size());
    for (const Adaslar::Ad& k : silinecekler)
        sonuc << adaslar.ad(k);
    return sonuc;
}

QString SilmeSorusu::metin(qsizetype adet, const QString& item, const QStringList& adlar, int enFazlaAd)
{
    const DilGenel& g = DilGenel::inst();
    QString sonuc = SayiExtension::isTekil(adet, DilBicimi::dil())
        ? g.adetItemYeniListedeBulunmuyorSilmekIstermisiniz(adet, item)
        : g.adetItemYeniListedeBulunmuyorSilmekIstermisinizCogul(adet, item);
    QStringList gosterilen;
    for (const QString& ad : adlar) {
        if (gosterilen.size() == enFazlaAd)
            break;
        // A blank name is skipped without using up one of the places.
        if (!UniqEntity::adBos(ad))
            gosterilen << UniqEntity::adKirp(ad);
    }
    if (gosterilen.isEmpty())
        return sonuc;
    sonuc += QStringLiteral("\n\n") + gosterilen.join(QStringLiteral(", "));
    // With 7 filled names and a limit of 5, five are listed and the ellipsis follows; exactly 5
    // end without it.
    if (adlar.size() > gosterilen.size())
        sonuc += QStringLiteral(", …");
    return sonuc;
}

bool SilmeSorusu::sor(qsizetype adet, const QString& item, const QStringList& adlar)
{
    const DilGenel& g = DilGenel::inst();
    return Dialoglar::goster({.baslik = g.uyari(), .mesaj = metin(adet, item, adlar), .olumluYazi = g.sil(),
                              .olumsuzYazi = g.iptal(), .olumsuzVarsayilan = true});
}
