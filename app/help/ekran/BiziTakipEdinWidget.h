#pragma once

// The follow-us sheet: the support e-mail and the maker's pages on six
// networks; the addresses are configuration values ("takip.youtube", ...).
namespace BiziTakipEdinWidget {
void dialog();
}
