#pragma once

// The channels the host's plug-ins serve, with their methods. Arguments are a
// QVariantMap with the keys named here; answers are given after "→". Every
// failure answers an error (KanalSonuc::hataKodu) instead of a value.
namespace KanalAdi {

// Plays a sound. "cal" {yol: file path, or "assets/..." of the data folder;
// ses: volume 0..1, default 1} → true once playing; error "dosya_yok", or
// "ses_cihazi_yok" when the machine has no audio output.
// "durdur" → true.
inline constexpr const char* ses = "virelsa/ses";

// Network connectivity. "durum" → "wifi", "ethernet", "mobil", "diger",
// "yok" (no connection) or "bilinmiyor" (the system cannot tell).
inline constexpr const char* baglanti = "virelsa/baglanti";

// Mounted disks. "listele" → list of {yol, ad, toplam, bos (bytes),
// saltOkunur}.
inline constexpr const char* diskler = "virelsa/diskler";

// File and folder dialogs, modal over the main window.
// "dosyaAc" {baslik, uzantilar: ["xlsx", ...], coklu, klasor} → list of
//   paths, empty when cancelled;
// "klasorSec" {baslik, klasor} → path, "" when cancelled;
// "kaydet" {baslik, dosyaAdi, uzantilar, klasor} → path, "" when cancelled.
inline constexpr const char* dosyaSecici = "virelsa/dosya_secici";

// Firebase core: "baslat" → an empty map; nothing is done on the desktop.
inline constexpr const char* firebaseCore = "virelsa/firebase_core";

// The protected credential store (the desktop's keyring).
// "yaz" {anahtar, deger} → true; "oku" {anahtar} → text, or an invalid value
// when absent; "sil" {anahtar} → true. Error "depo_hatasi" with the
// keyring's message.
inline constexpr const char* guvenliDepo = "virelsa/guvenli_depo";

// Text to speech. "sesler" → list of voice names (empty when none);
// "konus" {metin, dil} → true; error "ses_yok" when no voice is installed;
// "durdur" → true.
inline constexpr const char* metinOkuma = "virelsa/metin_okuma";

// Permissions: granted on the desktop. "durum" {izin} and "iste" {izin} →
// "verildi".
inline constexpr const char* izinler = "virelsa/izinler";

// Printing. "yazicilar" → list of {ad, varsayilan}; "pdfYazdir" {yol or
// veri (bytes), isAdi} → true when printed, false when the user cancelled;
// error "pdf_acilamadi".
inline constexpr const char* yazdirma = "virelsa/yazdirma";

// Sharing in its desktop form. "dosyalar" {yollar, baslik} asks for a folder
// (or uses {klasor} when given) and copies the files there → that folder,
// "" when cancelled; error
// "kopyalanamadi". "metin" {metin} puts the text on the clipboard → true.
inline constexpr const char* paylasim = "virelsa/paylasim";

// Opening addresses with the system. "ac" {url} → true when handed to the
// system; error "gecersiz_adres". "acilabilirMi" {url} → bool.
inline constexpr const char* url = "virelsa/url";

} // namespace KanalAdi
