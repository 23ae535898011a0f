/*
 * Puts together the texts of a seating run's two questions and of its failure message from the
 * string tables, turning plain conflict counts into rows for display.
 */
#include "plans/dagitim/DagitimMetinleri.h"

#include "languages/Dil.h"
#include "languages/DilGenel.h"

namespace DagitimMetinleri {

SabitOgrenciSorusu sabitOgrenciSorusu(const QList<const OgrenciEntity*>& ogrenciler)
{
    SabitOgrenciSorusu soru;
    soru.baslik = DilGenel::inst().uyari();
    soru.mesaj = Dil::inst().sabitOgrenciSinifYokUyari();
    // Only the pointers are copied, so the student records must stay alive while the question is
    // in use.
    soru.ogrenciler = ogrenciler;
    soru.olumsuzYazi = DilGenel::inst().iptal();
    soru.olumluYazi = Dil::inst().sabitYapma();
    return soru;
}

QList<OnaySatiri> onaySatirlari(const Sayaclar& s)
{
    using Tur = OnaySatiri::Tur;
    const Dil& dil = Dil::inst();
    QList<OnaySatiri> satirlar;
    // One heading covers all three same-course counts; with only capraz at 2, the list is this
    // heading and one count line.
    if (s.yanyana > 0 || s.capraz > 0 || s.arkaArkaya > 0)
        satirlar.append({Tur::baslik, dil.ayniDersten()});
    if (s.yanyana > 0)
        satirlar.append({Tur::adet, dil.adetOgrenciYanyanaGeldi(s.yanyana)});
    if (s.capraz > 0)
        satirlar.append({Tur::adet, dil.adetOgrenciCaprazGeldi(s.capraz)});
    if (s.arkaArkaya > 0)
        satirlar.append({Tur::adet, dil.adetOgrenciArkaArkayaGeldi(s.arkaArkaya)});
    // The flag alone opens this part, so a farkliCinsiyet of 0 still gets its gap, heading and
    // count line.
    if (s.isFarkliCinsiyetBildirilsin) {
        satirlar.append({Tur::bosluk, QString(), 10});
        satirlar.append({Tur::baslik, dil.farkliCinsiyetten()});
        satirlar.append({Tur::adet, dil.adetOgrenciYanyanaGeldi(s.farkliCinsiyet)});
    }
    return satirlar;
}

KaydetOnaySorusu kaydetOnaySorusu(const Sayaclar& sayaclar)
{
    KaydetOnaySorusu soru;
    soru.baslik = DilGenel::inst().uyari();
    soru.satirlar = onaySatirlari(sayaclar);
    soru.olumsuzYazi = DilGenel::inst().iptal();
    soru.olumluYazi = DilGenel::inst().devamEt();
    return soru;
}

QString yerYetersiz()
{
    return Dil::inst().ogrencilerIcinYeterliYerYok();
}

} // namespace DagitimMetinleri
