#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The program's own line icons, drawn in any colour and size; the screen
// parts need a few dozen and no icon font is delivered.
enum class Ikon {
    kapat, geri, ara, temizle, hata, uyari, onay, bilgi, kalkanSoru, sayi, duzenle, sil, dahaFazla,
    yeniPencere, paylas, gorunur, sirala, resim, dosya, takvim, sagOk, klasor, arti, ayar, muzik, yon,
    metinBuyut, renkTers, isilti, tamEkran, kirp, bulut, destek, servis, onayDaire, dil,
    hesap, giris, kisiEkle, gonder, solaDondur, supurge,
    cikis, anahtar, gorunmez, menu
};

namespace Ikonlar {
QPixmap pixmap(Ikon ikon, const QColor& renk, int boyut, qreal dpr = 1.0);
QIcon al(Ikon ikon, const QColor& renk, int boyut = 24);
}
