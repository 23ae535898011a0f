#pragma once

// The keys of the app table Dil, in the order a load copies them. This list is
// the one place the keys are named: the fields, the getters, the key names and
// the key count are all made from it. The entries are those of
// DilGenelAnahtarlari.h (METIN, ITEM, ADET, ADET_ITEM).
#define VIRELSA_DIL_ANAHTARLARI(METIN, ITEM, ADET, ADET_ITEM) \
    METIN(salon) \
    METIN(salonlar) \
    ADET(adetSalon, yok) \
    ADET(adetSalonCogul, yok) \
    METIN(sinavOturmaPlani) \
    METIN(plan) \
    METIN(planlar) \
    METIN(ders) \
    METIN(dersler) \
    METIN(ogrenci) \
    METIN(ogrenciler) \
    ADET(adetOgrenci, yok) \
    ADET(adetOgrenciCogul, yok) \
    METIN(ogrenciyiKaldir) \
    METIN(bosOgrenciSablonu) \
    METIN(cinsiyetBasligi) \
    METIN(ogretmen) \
    METIN(ogretmenler) \
    METIN(sinifYerlesimi) \
    METIN(blokSayisi) \
    METIN(sinif) \
    ADET(adetinciSinif, yok) \
    METIN(sube) \
    ADET(adetSube, yok) \
    ADET(adetSubeCogul, yok) \
    METIN(okulIcindekiKonumu) \
    METIN(ogrenciSayisi) \
    METIN(yedekGorev) \
    METIN(gunlukDersSayisi) \
    METIN(kizErkekYanyanaGelmesin) \
    METIN(sinifFiltre) \
    METIN(varsayilanSiraAdedi) \
    METIN(yaziTahtasi) \
    METIN(ilkSiradakiOgretmen) \
    METIN(ilkSiradakiDers) \
    METIN(yedek) \
    METIN(oturmaPlani) \
    METIN(ogrenciBakisi) \
    METIN(ogretmenBakisi) \
    METIN(ogretmenGorevListesi) \
    METIN(ogrenciSinavSalonlari) \
    METIN(salonYoklama) \
    METIN(istatistik) \
    METIN(derseGoreRenklendir) \
    METIN(ogretmenMasasinaOgrenciYerlestir) \
    METIN(yedekGozetmen) \
    METIN(gorevYeri) \
    METIN(bosYerSayisi) \
    METIN(gozetmen) \
    METIN(gozetmenYok) \
    METIN(dersPrograminaGoreYerlestir) \
    METIN(rasgeleYerlestir) \
    METIN(yedekGorevlereGoreYerlestir) \
    METIN(oturmaPlaninaUyariNotuEkle) \
    METIN(gozetmenEkle) \
    METIN(kendiSinifinaSabitle) \
    METIN(ogretmenMasasi) \
    METIN(ayniDersten) \
    METIN(farkliCinsiyetten) \
    METIN(bloktakiSiraSayisi) \
    METIN(kutucuklariHizala) \
    METIN(siraNumarasi) \
    METIN(sinavKagitlari) \
    METIN(salonYokSalonEkleyin) \
    METIN(dersYokDersEkleyin) \
    METIN(ogretmenYokOgretmenEkleyin) \
    METIN(planinTumOgrencileriYerlesti) \
    METIN(sayfaAltBilgisi) \
    METIN(tarihVeSayfaSayisi) \
    METIN(sinavKagitlariniOlustur) \
    METIN(sinavKagidiSiralama) \
    METIN(ondenArkaya) \
    METIN(arkadanOne) \
    METIN(ogrenciFotografiniYerlestir) \
    METIN(sayfaNumarasi) \
    METIN(sinifaOzel) \
    METIN(ogrenciyeOzel) \
    METIN(ozelSinavKagidi) \
    METIN(optikFormDosyasi) \
    METIN(dersSaati) \
    METIN(yerleriEldenDegistir) \
    METIN(hakkindaAciklama) \
    METIN(ayniOgrenciyiIcerenDersleriSecemezsiniz) \
    METIN(ogrencilerIcinYeterliYerYok) \
    METIN(ogrencilerYerlestirilemedi) \
    METIN(sabitOgrenciSinifYokUyari) \
    METIN(sinavKagidiNasilOlmaliUyari) \
    METIN(yazdirmaYonergesi) \
    METIN(yazdirTekYon) \
    METIN(yazdirCiftYon) \
    METIN(sinavKagidiGoruntuKalitesiUyari) \
    ADET(adetOgrenciYanyanaGeldi, yok) \
    ITEM(itemBelgelerOlusturulamadi, yok) \
    ADET(adetOgrenciArkaArkayaGeldi, yok) \
    ADET(adetOgrenciCaprazGeldi, yok) \
    METIN(sabitYapma) \
    METIN(ekranHenuzHazirDegil) \
    METIN(eokulQrTarayiciYok) \
    METIN(dersOzelKagitTanimliDegil) \
    ITEM(itemPdfAcilamadi, yok) \
    ITEM(itemSinavKagidiCizilemedi, yok) \
    ITEM(itemSinavKagidiYuklenmemis, yok) \
    METIN(paylasimMetniKopyalandi) \
    METIN(videoAdresiYok) \
    METIN(dosyaYedekDegil) \
    METIN(kullanimKosullariMetni) \
    METIN(haftalikDersProgrami) \
    ADET(adetDers, yok) \
    ADET(adetDersCogul, yok) \
    ITEM(itemSinavKagidiYuklenmemisTekDers, yok) \
    METIN(sinavKagidiYuklenmemisPlanlar) \
    METIN(siralar) \
    METIN(baskaGorevYeriYok) \
    METIN(sinifYokOgrenciEkleyin) \
    METIN(dersinTumOgrencileriPlanda) \
    METIN(sinifindaOgrenciYokOgrenciEkleyin)
