#pragma once

#include "shell/parts/AyarSatirlari.h"

// The sort rows of the record lists' settings sheets: a single choice titled
// "sort type" with the list's own sort choices.
namespace SiralamaSecenekleri {
MenuElemanListe ogrenci();
MenuElemanListe ders();
MenuElemanListe ogretmen();
MenuElemanListe salon();
} // namespace SiralamaSecenekleri

RadioListAyarWidget* OgrenciSiralamaWidget(int deger, std::function<void(int)> degisti);
RadioListAyarWidget* DersSiralamaWidget(int deger, std::function<void(int)> degisti);
RadioListAyarWidget* OgretmenSiralamaWidget(int deger, std::function<void(int)> degisti);
RadioListAyarWidget* SalonSiralamaWidget(int deger, std::function<void(int)> degisti);
