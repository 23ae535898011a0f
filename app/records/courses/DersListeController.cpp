/*
 * Supplies the course-specific parts of the record list: reading, deleting, ordering, search text
 * and the filter by grade. The filter compares texts, the chosen grade from _filtreDegeri with
 * each course's grade from _filtreMetni. The grades on offer are gathered from tumKayitlar, so
 * onSiniflariAyarla has to run again when the courses change.
 */
#include "records/courses/DersListeController.h"

#include "foundation/db/Veritabani.h"
#include "foundation/ui/Adaslar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "records/eokul/EokulIslemleri.h"

#include <algorithm>

DersListeController::DersListeController()
{
    itemAdi = Dil::inst().ders();
    cogulBaslik = Dil::inst().dersler();
    // The value 0 stands for no grade chosen; _filtreDegeri turns it into no filter.
    sinifSecPair = AdDeger{DilGenel::inst().itemSec(Dil::inst().sinif()), 0};
}

QList<DersEntity> DersListeController::_oku()
{
    return Veritabani::inst().ders().listele();
}

bool DersListeController::_tablodanSil(const DersEntity& kayit)
{
    return Veritabani::inst().ders().sil(kayit);
}

KayitSiralama::Karsilastirma<DersEntity> DersListeController::_karsilastirma(int siralamaType) const
{
    return KayitSiralama::ders(siralamaType);
}

QString DersListeController::_aramaMetni(const DersEntity& kayit) const
{
    return StringExtension::adKatla(kayit.ad);
}

std::optional<QString> DersListeController::_filtreDegeri() const
{
    const QVariant& filtre = sinifFiltre.sessizDeger().deger;
    // Grade 9 gives "9", while 0 or an invalid value gives nothing.
    if (filtre.isValid() && filtre.toLongLong() >= 1)
        return QString::number(filtre.toLongLong());
    return std::nullopt;
}

QString DersListeController::_filtreMetni(const DersEntity& kayit) const
{
    // Must be written the same way as in _filtreDegeri, or no course would match.
    return QString::number(kayit.sinif);
}

void DersListeController::onSiniflariAyarla()
{
    QList<qint64> siniflar;
    for (const KayitT& d : tumKayitlar) {
        if (!siniflar.contains(d->sinif))
            siniflar.append(d->sinif);
    }
    // A filter value below 1 is replaced by the current sinifSecPair; a chosen grade is kept, even
    // when no course has it any more.
    const QVariant& filtre = sinifFiltre.sessizDeger().deger;
    if (filtre.isValid() && filtre.toLongLong() < 1)
        sinifFiltre.set(sinifSecPair);
    // Sorted as numbers, so 9 comes before 10; the entry for no choice stays in front.
    std::sort(siniflar.begin(), siniflar.end());
    QList<AdDeger> secenekler{sinifSecPair};
    for (qint64 s : siniflar)
        secenekler.append(AdDeger{QString::number(s), s});
    sinifSecenekleri.set(secenekler);
}

void DersListeController::sinifSecildi(const AdDeger& secim)
{
    sinifFiltre.set(secim);
    onTextDegisti(QString());
}

void DersListeController::sinifFiltreAyari(int deger)
{
    ayar.setSinifFiltre(deger);
    // The counter is raised after the setting is stored, so whoever reacts to it finds the new
    // value.
    ayarSurumu.set(ayarSurumu.sessizDeger() + 1);
}

void DersListeController::eokuldanAl()
{
    _eokulIsiniBekle(EokulIslemleri().eokuldanAl(), QStringLiteral("DersListeController->eokuldanAl"));
}

QString DersListeController::_baslik(const DersEntity& kayit) const
{
    // Built for the one record a sheet or question names.
    return Adaslar::kayitlardan(tumKayitlar).ad(kayit);
}

#include "moc_DersListeController.cpp"
