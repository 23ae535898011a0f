#include "help/servis/OgreticiKontrolServis.h"


OgreticiKontrolServis& OgreticiKontrolServis::inst()
{
    static OgreticiKontrolServis servis;
    return servis;
}

void OgreticiKontrolServis::setYenilikSayisi(int sayi)
{
    if (sayi == _yenilikSayisi)
        return;
    _yenilikSayisi = sayi;
    emit yenilikSayisiDegisti(sayi);
}

void OgreticiKontrolServis::kontrolEt()
{
    // No cloud client in this build: the check is unreachable and ends at
    // once; the stored tutorials and the count stay as they are.
}
