/*
 * Builds the record of one document run by storing the caller's choices as given; only the tables
 * pass through a copying step first.
 */
#include "reports/documents/DokumanData.h"

DokumanData::DokumanData(const QString& sayfaKelimesi, int fontSizeType, int dokumanYonType,
                         std::optional<QByteArray> fontData, bool isRtl, int marginType,
                         std::optional<QList<TabloData>> tablolar, const DokumanTema& dokumanTema)
    : fontData(std::move(fontData))
    , sayfaKelimesi(sayfaKelimesi)
    , isRtl(isRtl)
    , dokumanTema(dokumanTema)
    , dokumanYonType(dokumanYonType)
    , marginType(marginType)
    , fontSizeType(fontSizeType)
{
    // Each copy comes back with isAktif set. Without a list the member stays nullopt, which is
    // distinct from an empty list.
    if (tablolar)
        this->tablolar = TabloData::getKopya(*tablolar);
}
