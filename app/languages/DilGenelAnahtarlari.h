#pragma once

// The keys of the shared table DilGenel, in the order a load copies them. This
// list is the one place the keys are named: the fields, the getters, the key
// names and the key count are all made from it.
//   METIN(key)              a plain text
//   ITEM(key, style)        a template whose "_item" the caller fills
//   ADET(key, style)        a template whose "_adet" the caller fills
//   ADET_ITEM(key, style)   both, "_adet" first
// style is the capitalisation after filling: cumle, kelime or yok.
#define VIRELSA_DILGENEL_ANAHTARLARI(METIN, ITEM, ADET, ADET_ITEM) \
    METIN(ekle) \
    METIN(sil) \
    METIN(guncelle) \
    METIN(hepsiniSec) \
    METIN(iptal) \
    METIN(tamam) \
    METIN(uyari) \
    METIN(hata) \
    METIN(bilgi) \
    METIN(basarili) \
    METIN(basarisiz) \
    METIN(goster) \
    METIN(gosterme) \
    METIN(siralamaYonu) \
    METIN(artan) \
    METIN(azalan) \
    METIN(aktif) \
    METIN(pasif) \
    METIN(metinYonu) \
    METIN(dileGore) \
    METIN(soldanSaga) \
    METIN(sagdanSola) \
    METIN(sayiSistemi) \
    METIN(latinSayiSistemi) \
    METIN(doguArap) \
    METIN(farsca) \
    METIN(tamilce) \
    METIN(tema) \
    METIN(sistem) \
    METIN(parlak) \
    METIN(koyu) \
    METIN(siralamaTuru) \
    METIN(ayarlar) \
    METIN(kayitSayisi) \
    METIN(ara) \
    METIN(dilAyarlari) \
    METIN(sesliBildirim) \
    METIN(dil) \
    METIN(evet) \
    METIN(hayir) \
    METIN(ekranAlintisi) \
    METIN(mesaj) \
    METIN(yardim) \
    METIN(emailGonder) \
    METIN(gonderilemedi) \
    METIN(tekrarGondermekIcinDokunun) \
    METIN(dosyaAc) \
    METIN(paylas) \
    METIN(duzenleVeGeriGonder) \
    METIN(gonder) \
    METIN(sifirla) \
    METIN(detay) \
    METIN(ad) \
    METIN(bitis) \
    METIN(kullaniciGiris) \
    METIN(sifremiUnuttum) \
    METIN(hesapOlustur) \
    METIN(hesap) \
    METIN(girisYap) \
    METIN(cikisYap) \
    METIN(olustur) \
    METIN(adSoyad) \
    METIN(email) \
    METIN(telefon) \
    METIN(sifre) \
    METIN(sifreTekrar) \
    METIN(sifirlamaKodu) \
    METIN(kullanici) \
    METIN(sifrelerAyniDegil) \
    METIN(girisYapildi) \
    METIN(cikisYapildi) \
    METIN(esitleme) \
    METIN(anlik) \
    METIN(aralikli) \
    METIN(baslangista) \
    METIN(manuel) \
    METIN(simdiEsitle) \
    METIN(cihaziBagla) \
    METIN(kapat) \
    METIN(geri) \
    METIN(tarih) \
    METIN(kirp) \
    METIN(fotograf) \
    METIN(excel) \
    METIN(exceleAktar) \
    METIN(exceldenAl) \
    METIN(bosSablon) \
    METIN(adet) \
    ADET(adetOge, yok) \
    ADET(adetOgeCogul, yok) \
    METIN(fontBoyutu) \
    METIN(kucuk) \
    METIN(normal) \
    METIN(buyuk) \
    METIN(sitil) \
    METIN(acikRenk) \
    METIN(koyuRenk) \
    METIN(dokumanYonu) \
    METIN(dikey) \
    METIN(yatay) \
    METIN(dosyalar) \
    METIN(dosya) \
    METIN(kayit) \
    METIN(kenarBosluk) \
    METIN(dar) \
    METIN(genis) \
    METIN(sayfa) \
    METIN(font) \
    METIN(resim) \
    METIN(raporlar) \
    METIN(dokumanTuru) \
    METIN(gorunum) \
    METIN(sira) \
    METIN(videolariIzleyin) \
    METIN(belgeleriOkuyun) \
    METIN(mesajYazin) \
    METIN(biziTakipEdin) \
    METIN(uygulamayiPaylas) \
    METIN(mevcutSurum) \
    METIN(yeniSurum) \
    METIN(geriBildirim) \
    METIN(onizleme) \
    METIN(kaldir) \
    METIN(klonla) \
    METIN(devamEt) \
    METIN(sec) \
    METIN(iptalEt) \
    METIN(duzenle) \
    METIN(numara) \
    ITEM(itemBirlesikHucreKendiDegeri, yok) \
    ITEM(itemBirlesikHucreSatirlaraYayiliyor, yok) \
    ITEM(itemBirlesikAdAyniSaatteIkiDers, yok) \
    METIN(gunlukDersSayilariUyusmuyor) \
    ADET_ITEM(adetItemBasliktakiGunlukDersSayisi, yok) \
    METIN(gunlukDersSayisiniBasliklaraEsitleyin) \
    METIN(no) \
    METIN(kopyala) \
    METIN(islem) \
    METIN(diger) \
    METIN(arsivlenmis) \
    METIN(dataIslemleri) \
    METIN(tumVerileriSil) \
    METIN(yedekOlustur) \
    METIN(yedegiGeriYukle) \
    METIN(hakkinda) \
    METIN(yenilikler) \
    METIN(birdahaGosterme) \
    METIN(kaydet) \
    METIN(cinsiyet) \
    METIN(kiz) \
    METIN(erkek) \
    METIN(secilmedi) \
    METIN(pazartesi) \
    METIN(sali) \
    METIN(carsamba) \
    METIN(persembe) \
    METIN(cuma) \
    METIN(cumartesi) \
    METIN(pazar) \
    METIN(tanimsiz) \
    METIN(yedekle) \
    METIN(manuelYedekleme) \
    METIN(manuelYedeklemeAciklama) \
    METIN(tumDatalariSilAciklama) \
    METIN(gunlukleriPaylas) \
    METIN(atla) \
    METIN(degisikliklerAtilsinMi) \
    METIN(degisiklikleriAt) \
    METIN(izle) \
    METIN(metinOlcekleme) \
    METIN(cokBuyuk) \
    METIN(datalariYonetin) \
    METIN(arkaplanIslemleri) \
    METIN(sonEsitleme) \
    METIN(goruntuKalitesi) \
    METIN(cokDusuk) \
    METIN(dusuk) \
    METIN(iyi) \
    METIN(cokIyi) \
    METIN(yuksek) \
    METIN(cokYuksek) \
    METIN(tumMesajlariGetir) \
    METIN(ogrenci) \
    METIN(ogretici) \
    METIN(ogreticiler) \
    METIN(konular) \
    METIN(ogreticilerdeAra) \
    METIN(tumOgreticiler) \
    METIN(populerOgreticiler) \
    METIN(videoIzle) \
    METIN(asistan) \
    METIN(asistanDevreDisiKalacak) \
    METIN(asistaniEtkinlestirmeYolu) \
    METIN(ekraninKenarinda) \
    METIN(ekraninDisinda) \
    METIN(devreDisi) \
    METIN(saat) \
    ADET(adetinciSaat, yok) \
    METIN(tamEkran) \
    METIN(yerlesim) \
    METIN(ogrenciNumara) \
    METIN(fotografCek) \
    METIN(galeridenSec) \
    METIN(secildi) \
    ADET(adetSecili, yok) \
    METIN(kapasite) \
    METIN(satir) \
    METIN(sutun) \
    METIN(imza) \
    METIN(cokKucuk) \
    METIN(temizle) \
    METIN(klasik) \
    METIN(modern) \
    METIN(sikistirVePaylas) \
    METIN(okul) \
    METIN(simdiKapat) \
    METIN(alternatifler) \
    METIN(yontemSecin) \
    METIN(ogrenciKimligi) \
    METIN(duzenledigimDiller) \
    METIN(standartDiller) \
    METIN(genel) \
    METIN(otomatikEsitleme) \
    METIN(incelemeIcinGonder) \
    METIN(iptalEdildi) \
    METIN(lutfenBekleyiniz) \
    METIN(islemIcinIzinVermediniz) \
    METIN(sayisalDegerGiriniz) \
    METIN(internetBaglantisiYok) \
    METIN(gerekliAlanlariDoldurunuz) \
    METIN(bosBirakmayiniz) \
    METIN(cihazinizdaDosyayiAcacakUygulamaYok) \
    METIN(dosyaAcilamadi) \
    METIN(oturumAcmanizGerekiyor) \
    METIN(islemGerceklestirilemedi) \
    METIN(yardimTalebiniziAldikCevapVerecegiz) \
    METIN(sifreSifirlamaKoduEmailAdresinizeGonderildi) \
    METIN(emailZatenMevcutBuHesaplaOturumAcabilirsiniz) \
    METIN(devamEtmekIstediginizdenEminMisiniz) \
    METIN(cikisYapmakIstediginizdenEminMisiniz) \
    METIN(esitlemeManuelAciklama) \
    METIN(esitlemeAnlikAciklama) \
    METIN(esitlemeEkranKapanincaAciklama) \
    METIN(esitlemeBaslangictaAciklama) \
    METIN(silindi) \
    METIN(silinemedi) \
    METIN(sagaSolaKaydirin) \
    METIN(okTuslariVeyaSurukleyin) \
    METIN(uygulamayiGuncellemekIstermisiniz) \
    METIN(guncellemeBulunuyor) \
    METIN(uygulamayiPaylasmakIstermisiniz) \
    METIN(uygulamayiPuanlayin) \
    METIN(yazdirirkenSayfayaSigdirin) \
    METIN(uygulamaExcelSablonunuSecin) \
    METIN(dosyaExcelDegil) \
    METIN(calismaKitabiParcalariOrtusuyor) \
    ITEM(itemTamSayiDegil, yok) \
    ITEM(itemCinsiyetHarfiDegil, yok) \
    ITEM(itemSifirdanKucuk, yok) \
    ITEM(itemFormulHatasi, yok) \
    ITEM(itemDogruYanlisDegeri, yok) \
    METIN(hataliHucreler) \
    ADET(veAdetDahaFazla, yok) \
    METIN(hucreleriDuzeltipYenidenAktarin) \
    METIN(calismaKitabiOkunamiyor) \
    METIN(calismaKitabiOkunamadi) \
    METIN(calismaKitabiHasarli) \
    ITEM(itemSayfasiHasarli, yok) \
    ITEM(itemSayfasiBirlesimleriOrtusuyor, yok) \
    ITEM(itemSayfasiCokBuyuk, yok) \
    METIN(kitabiExcelOlarakKaydedin) \
    METIN(birlesikHucreleriAyirin) \
    METIN(kullanilmayanHucreleriSilin) \
    ITEM(itemBirlesikHucreGizliyor, yok) \
    METIN(islemTamamlandi) \
    METIN(sifirlamaKoduYanlis) \
    METIN(sifirlamaKoduSuresiDolmus) \
    METIN(bilgisayardaTarayiciAcin) \
    METIN(adresineGidipKoduTaratin) \
    METIN(sorunlariBizeBildirin) \
    METIN(ekranAlintisiGonderAciklama) \
    METIN(islemIcinYetkinizYok) \
    METIN(tumVerilerSilinecek) \
    METIN(hesabimiSil) \
    METIN(hesabimiSilAciklama) \
    METIN(kullanimKosullari) \
    METIN(cevapIcinBuEkraniKontrolEdin) \
    METIN(yedeklemeAciklama) \
    METIN(yedekGeriYukleAciklama) \
    METIN(yardimVideolariniIzleyin) \
    METIN(uygulamayiTamamenKapatipYenidenAcmalisiniz) \
    METIN(bildirimIzinleriniCihazdanVerUyari) \
    METIN(buOzellikIcinUygulamaGuncellenmeli) \
    METIN(servislerGeciciOlarakKullanilamiyor) \
    METIN(simdiOturumAcmakIstermisiniz) \
    METIN(emailAdresiGecerliDegil) \
    METIN(diskDoluVeriKaydedilemedi) \
    METIN(veriKaydedilemedi) \
    METIN(kayitliVeriOkunamadi) \
    METIN(islemBeklenmedikHatayaTakildi) \
    METIN(cikisYapilamadi) \
    METIN(uygulamayiYenidenBaslatin) \
    METIN(nasilKullanilir) \
    METIN(nasilKullanilirAciklama) \
    METIN(asistanAramaVeMesajAciklama) \
    METIN(ayniNumaraliOgrenciZatenVar) \
    METIN(yeniListedeOlmayanlariSilmekIsterMisiniz) \
    METIN(uzerineUzunBasarakDosyalariSecin) \
    METIN(boslukBirakmayin) \
    METIN(raporlariGoruntulemekIsterMisiniz) \
    METIN(yeniEklemeIslemiYapabilirsiniz) \
    METIN(yapilmadi) \
    METIN(yapildi) \
    METIN(ogrenmekIcinDokunun) \
    METIN(videosunuIzle) \
    METIN(resimliOgreticiIle) \
    METIN(nasilKullanilacaginiOgrenKapat) \
    METIN(nasilKullanilacaginiOgrenNerede) \
    METIN(simdiOgren) \
    METIN(exceldenEkle) \
    METIN(manuelEkle) \
    METIN(raporlariGoruntule) \
    METIN(mesleginizNedir) \
    METIN(benBirOgretmenim) \
    METIN(benBirOgrenciyim) \
    METIN(benOgrenciVelisiyim) \
    METIN(benOkulYoneticisiyim) \
    METIN(ogretmenDegilsenizAppSilin) \
    METIN(ogretmenYonlendirmediyseAppSilin) \
    METIN(onizlemeVideosu) \
    METIN(uygulamaIle) \
    METIN(digerUygulamalar) \
    METIN(digerUygulamalariIncele) \
    METIN(internetiAcipYenidenBaslatin) \
    METIN(cihazAyarlarindanIzinVer) \
    METIN(kaynakDiliSecin) \
    METIN(dilDosyasiniDuzenlemekIstermisiniz) \
    METIN(qrKoduTarayin) \
    METIN(yorum5puanDestekOlabilirsiniz) \
    METIN(destekOlabilirsiniz) \
    METIN(destekEkibiIsteyinceYapin) \
    METIN(destekEkibiIleIletisimeGecin) \
    METIN(asistanOgretici) \
    METIN(yardimMenusuOgretici) \
    ITEM(itemZatenMevcut, cumle) \
    ITEM(yeniItem, kelime) \
    ITEM(itemBulunmuyor, cumle) \
    ITEM(aramayaUyanItemYok, cumle) \
    ITEM(itemSecmediniz, cumle) \
    ITEM(itemEklendi, cumle) \
    ITEM(itemEklenemedi, cumle) \
    ITEM(itemSilindi, cumle) \
    ITEM(itemSilinecek, cumle) \
    ITEM(itemGuncellendi, cumle) \
    ITEM(itemGuncellenemedi, cumle) \
    ADET_ITEM(adetItemSilinecek, cumle) \
    ITEM(itemBilgileri, kelime) \
    ITEM(itemOlustur, kelime) \
    ITEM(itemGonder, kelime) \
    ITEM(itemGecersiz, kelime) \
    ITEM(itemBulunamadi, cumle) \
    ITEM(itemHatali, kelime) \
    ITEM(itemGuncelle, kelime) \
    ITEM(itemAyarlari, kelime) \
    ITEM(itemIslemleri, kelime) \
    ITEM(itemSec, kelime) \
    ITEM(itemEkle, kelime) \
    ITEM(itemBelirlemediniz, cumle) \
    ITEM(itemKullanmayin, cumle) \
    ITEM(itemAd, kelime) \
    ITEM(itemDegistir, kelime) \
    METIN(adetKezDahaOnaylamalisiniz) \
    ADET(enFazlaAdetKarakterOlabilir, yok) \
    ITEM(itemKaydedildi, cumle) \
    ADET_ITEM(adetItemYeniListedeBulunmuyorSilmekIstermisiniz, cumle) \
    METIN(servisUlasilamiyor) \
    METIN(buAdimIcinVideoYok) \
    METIN(ogreticilerIcinInternetGerekli) \
    METIN(ogreticilerAlinamadi) \
    METIN(webSayfasiAcilamadi) \
    METIN(epostaProgramiAcilamadi) \
    ADET_ITEM(adetItemYeniListedeBulunmuyorSilmekIstermisinizCogul, cumle)
