/*
 * Looks up and changes numbered settings and shown items in the boxes of GenelKutuServis. Each
 * write searches for a record first and updates it in place, adding one only when none is found,
 * so a group and key, or a name, does not gain a second record. A setting's KutuHatasi is logged
 * here, while gosterimKaydet catches nothing.
 */
#include "foundation/settings/AyarServis.h"

#include "foundation/log/LogHelper.h"
#include "foundation/store/GenelKutuServis.h"

#include <QDateTime>

namespace {
// Whole seconds since 1970 in UTC, not milliseconds.
qint64 simdi() { return QDateTime::currentSecsSinceEpoch(); }
}

std::shared_ptr<Ayar> AyarServis::getAyar(int anahtar, int grup) const
{
    // Box order is the order in which settings were first added.
    return GenelKutuServis::inst().ayar.bul([&](const Ayar& a) { return a.grupId == grup && a.anahtar == anahtar; });
}

qint64 AyarServis::getAyarInt(int anahtar, int grup, qint64 varsayilan) const
{
    const auto ayar = getAyar(anahtar, grup);
    if (!ayar)
        return varsayilan;
    // The default stands in only for a missing record; a value of another type throws.
    if (const auto* deger = std::get_if<qint64>(&ayar->deger))
        return *deger;
    throw AyarTipHatasi(QStringLiteral("Setting %1 of group %2 holds a %3, not an integer")
                            .arg(anahtar).arg(grup).arg(QLatin1String(KutuDegerTuru::ad(ayar->deger))));
}

bool AyarServis::getAyarBool(int anahtar, int grup, bool varsayilan) const
{
    const auto ayar = getAyar(anahtar, grup);
    if (!ayar)
        return varsayilan;
    // Only a stored integer 1 is true: 0, 2 and a value of another type read as false, without the
    // exception of getAyarInt.
    const auto* deger = std::get_if<qint64>(&ayar->deger);
    return deger && *deger == 1;
}

void AyarServis::setDeger(int anahtar, qint64 deger, int grup)
{
    // Callers never wait for the file: a failed write is logged and the
    // setting keeps its previous value.
    try {
        if (auto ayar = getAyar(anahtar, grup)) {
            // The record changes in memory before kaydet runs, so value and time are kept to put
            // both back if it throws.
            const KutuDeger eskiDeger = ayar->deger;
            const qint64 eskiZaman = ayar->zaman;
            ayar->deger = deger;
            ayar->zaman = simdi();
            try {
                ayar->kaydet();
            } catch (...) {
                ayar->deger = eskiDeger;
                ayar->zaman = eskiZaman;
                // Passed on so that the outer handler can log a KutuHatasi; an exception of
                // another type leaves the method.
                throw;
            }
            return;
        }
        GenelKutuServis::inst().ayar.ekle(std::make_shared<Ayar>(grup, anahtar, simdi(), KutuDeger(deger)));
    } catch (const KutuHatasi& e) {
        LogHelper::inst().ekle(e.mesaj(), QStringLiteral("AyarServis->setDeger"));
    }
}

void AyarServis::setAyarBool(int anahtar, bool deger, int grup) { setDeger(anahtar, deger ? 1 : 0, grup); }

std::shared_ptr<Gosterim> AyarServis::getGosterim(const QString& ad) const
{
    return GenelKutuServis::inst().gosterim.bul([&](const Gosterim& g) { return g.ad == ad; });
}

void AyarServis::gosterimKaydet(const QString& ad)
{
    const qint64 zaman = simdi();
    if (auto gosterim = getGosterim(ad)) {
        gosterim->zaman = zaman;
        gosterim->kaydet();
        return;
    }
    GenelKutuServis::inst().gosterim.ekle(std::make_shared<Gosterim>(ad, zaman));
}
