#include "cloud/mesaj/MesajServis.h"

MesajServis& MesajServis::inst()
{
    static MesajServis servis;
    return servis;
}

void MesajServis::setOkunmamisMesajSayisi(int sayi)
{
    if (sayi == _okunmamis)
        return;
    _okunmamis = sayi;
    emit okunmamisMesajSayisiDegisti(sayi);
}

void MesajServis::esitleVeOkunmamisMesajSayisiniHesapla()
{
    // The message client is not part of this build: unreachable, at once.
}
