#include "foundation/ui/SilmeSorusu.h"

#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/OgretmenEntity.h"
#include "foundation/entities/UniqEntity.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/DilBicimi.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "languages/DilGenel.h"

#include <QHash>
#include <algorithm>

SilmeSorusu::Kayit SilmeSorusu::kayit(const OgrenciEntity& ogrenci)
{
    const QString sinif = SayiExtension::toStringDil(ogrenci.sinif) + ogrenci.sube;
    if (ogrenci.numara == 0)
        return {ogrenci.adSoyad, sinif};
    return {ogrenci.adSoyad, SayiExtension::toStringDil(ogrenci.numara) + QStringLiteral(", ") + sinif};
}

SilmeSorusu::Kayit SilmeSorusu::kayit(const OgretmenEntity& ogretmen)
{
    QStringList siniflar;
    for (const OgretmenProgramEntity& p : ogretmen.programlar) {
        const QString sinif = UniqEntity::adKirp(p.sinifSube);
        if (!UniqEntity::adBos(sinif) && !siniflar.contains(sinif))
            siniflar << sinif;
    }
    std::sort(siniflar.begin(), siniflar.end(), [](const QString& a, const QString& b) {
        const int k = SiralamaHelper::compareTo(a, b);
        return k != 0 ? k < 0 : a < b;
    });
    return {ogretmen.adSoyad, siniflar.join(QStringLiteral(", "))};
}

SilmeSorusu::Kayit SilmeSorusu::kayit(const DersEntity& ders)
{
    return {ders.ad, SayiExtension::toStringDil(ders.sinif)};
}

QStringList SilmeSorusu::adlar(const QList<Kayit>& silinecekler, const QStringList& kayitliAdlar)
{
    // "MATEMATİK" and "Matematik" read as one name in the question.
    const auto katla = [](const QString& ad) { return StringExtension::kucukHarf(UniqEntity::adKirp(ad)); };
    QHash<QString, int> adetler;
    for (const QString& ad : kayitliAdlar)
        ++adetler[katla(ad)];
    QStringList sonuc;
    sonuc.reserve(silinecekler.size());
    for (const Kayit& k : silinecekler) {
        if (UniqEntity::adBos(k.ad) || k.ayirt.isEmpty() || adetler.value(katla(k.ad)) < 2)
            sonuc << k.ad;
        else
            sonuc << UniqEntity::adKirp(k.ad) + QStringLiteral(" (") + k.ayirt + u')';
    }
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
        if (!UniqEntity::adBos(ad))
            gosterilen << UniqEntity::adKirp(ad);
    }
    if (gosterilen.isEmpty())
        return sonuc;
    sonuc += QStringLiteral("\n\n") + gosterilen.join(QStringLiteral(", "));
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
