#pragma once

#include "help/ekran/SolMenuGirdisi.h"

#include <QPixmap>
#include <QStringList>

// The follow-us entry and its sheet: the support e-mail and the maker's pages
// on six networks; the addresses are configuration values ("takip.youtube",
// ...). A row without a configured address is left out, and the entry is
// hidden when no row is left.
class BiziTakipEdinWidget : public SolMenuGirdisi
{
    Q_OBJECT
public:
    explicit BiziTakipEdinWidget(QWidget* parent = nullptr);
    void calistir() override { dialog(); }

    // The names of the rows that have an address, in the sheet's order.
    static QStringList adresliSatirlar();
    // Whether the sheet has a row at all.
    static bool varMi();
    // Shows the sheet.
    static void dialog();
    // The picture of the row named `ad` ("E-Mail", "Youtube", ...) in its own
    // colours, `boyut` pixels square at the pixel ratio `oran`; empty for
    // an unknown row.
    static QPixmap satirResmi(const QString& ad, int boyut = 24, qreal oran = 1.0);
};
