#pragma once

#include <QStringList>

// The follow-us sheet: the support e-mail and the maker's pages on six
// networks; the addresses are configuration values ("takip.youtube", ...).
// A row without a configured address is left out.
namespace BiziTakipEdinWidget {
// The names of the rows that have an address, in the sheet's order.
QStringList adresliSatirlar();
// Whether the sheet has a row at all (the side menu hides its entry otherwise).
bool varMi();
void dialog();
}
