#pragma once

#include <optional>

// The kind of school whose e-Okul pages are read.
enum class OkulType { lise, ilkOgretim };

// The state of an e-Okul web screen.
enum class DurumType {
    oturumKontrolEdiliyor,
    girisYapilmadi,
    baslamadi,
    baslatiliyor,
    basladi,
    bitti,
    iptalEdildi,
    hata,
};
