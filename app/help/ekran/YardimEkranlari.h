#pragma once

// Installs what the help service opens on the screen: the star dialog, the
// other-apps screen and the share function.
namespace YardimEkranlari {
void kur();
}
