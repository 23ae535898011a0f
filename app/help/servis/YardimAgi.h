#pragma once

#include <QString>

// Where the help services would reach the maker's cloud service and the
// new-version manifest. The addresses are configuration values; with none
// configured every call fails at once as unreachable and start-up goes on.
namespace YardimAgi {
QString servisAdresi();   // "bulut.adres"
QString surumManifesti(); // "guncelleme.manifestAdresi"
bool isErisilebilir();    // an address is configured
}
