/*
 * Builds the one shared string table on first use and connects it to the settings object and the
 * time helpers.
 */
#include "languages/DilGenel.h"

#include "foundation/settings/GenelAyar.h"
#include "foundation/util/ZamanHelper.h"

DilGenel& DilGenel::inst()
{
    static DilGenel tablo;
    return tablo;
}

DilGenel::DilGenel()
{
    // Qualified on purpose: the table has a key getter of the same name, which would read a field
    // not yet filled.
    _metinler.fill(DilBase::tanimsiz());
    // The settings object loads the shared table before the app table.
    GenelAyar::inst().setGenelDilTablosu(this);
    // Day names of the time helpers come from this table.
    ZamanHelper::setMetinKaynagi([](const QString& anahtar) {
        // Looked up at each call, so day names follow the table's current texts.
        const DilGenel& d = DilGenel::inst();
        static const QHash<QString, const QString& (DilGenel::*)() const> gunler{
            {QStringLiteral("pazartesi"), &DilGenel::pazartesi}, {QStringLiteral("sali"), &DilGenel::sali},
            {QStringLiteral("carsamba"), &DilGenel::carsamba},   {QStringLiteral("persembe"), &DilGenel::persembe},
            {QStringLiteral("cuma"), &DilGenel::cuma},           {QStringLiteral("cumartesi"), &DilGenel::cumartesi},
            {QStringLiteral("pazar"), &DilGenel::pazar},         {QStringLiteral("tanimsiz"), &DilGenel::tanimsiz},
        };
        // A key outside the map gets the "tanimsiz" text.
        const auto getir = gunler.value(anahtar, &DilGenel::tanimsiz);
        return (d.*getir)();
    });
}
