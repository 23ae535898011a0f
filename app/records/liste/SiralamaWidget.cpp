/*
 * Pairs the sort numbers with their labels in the interface language and builds the settings row
 * that offers them. The four public functions differ in their choice list alone and share one
 * builder. The numbers are the contract with the comparisons in KayitSiralama: a number changed
 * here would sort by another rule than its label says.
 */
#include "records/liste/SiralamaWidget.h"

#include "languages/Dil.h"
#include "languages/DilGenel.h"

namespace SiralamaSecenekleri {

MenuElemanListe ogrenci()
{
    const DilGenel& g = DilGenel::inst();
    return {MenuEleman::yap(0, g.ad()), MenuEleman::yap(1, g.ogrenciNumara()), MenuEleman::yap(2, Dil::inst().sinif())};
}

MenuElemanListe ders()
{
    const Dil& d = Dil::inst();
    // The label for 1 is the word for class, while the sort behind it compares the grade; 2 counts
    // the student links.
    return {MenuEleman::yap(0, DilGenel::inst().ad()), MenuEleman::yap(1, d.sinif()), MenuEleman::yap(2, d.ogrenciSayisi())};
}

MenuElemanListe ogretmen()
{
    return {MenuEleman::yap(0, DilGenel::inst().ad()), MenuEleman::yap(1, Dil::inst().yedekGorev())};
}

MenuElemanListe salon()
{
    const DilGenel& g = DilGenel::inst();
    return {MenuEleman::yap(0, g.ad()), MenuEleman::yap(1, g.kapasite())};
}

} // namespace SiralamaSecenekleri

namespace {

// The row is made without a parent, so the caller has to place it in a layout or own it.
RadioListAyarWidget* siralamaSatiri(int deger, MenuElemanListe secenekler, std::function<void(int)> degisti)
{
    return new RadioListAyarWidget(deger, DilGenel::inst().siralamaTuru(), std::move(secenekler), std::move(degisti),
                                   Ikon::sirala);
}

} // namespace

RadioListAyarWidget* OgrenciSiralamaWidget(int deger, std::function<void(int)> degisti)
{
    return siralamaSatiri(deger, SiralamaSecenekleri::ogrenci(), std::move(degisti));
}

RadioListAyarWidget* DersSiralamaWidget(int deger, std::function<void(int)> degisti)
{
    return siralamaSatiri(deger, SiralamaSecenekleri::ders(), std::move(degisti));
}

RadioListAyarWidget* OgretmenSiralamaWidget(int deger, std::function<void(int)> degisti)
{
    return siralamaSatiri(deger, SiralamaSecenekleri::ogretmen(), std::move(degisti));
}

RadioListAyarWidget* SalonSiralamaWidget(int deger, std::function<void(int)> degisti)
{
    return siralamaSatiri(deger, SiralamaSecenekleri::salon(), std::move(degisti));
}
