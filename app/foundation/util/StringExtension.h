#pragma once

#include "foundation/util/SayiSistemi.h"

#include <QLocale>
#include <QString>
#include <optional>

// Text helpers of the screens and reports. The forms without numerals,
// direction or language arguments use those in use (DilBicimi).
namespace StringExtension {
// Case changes of texts shown, printed or matched by name. In Turkish and
// Azerbaijani i <-> İ and ı <-> I; in every language İ lowers to a plain i,
// and a combining dot above an i (left by an earlier lowering) is dropped,
// so no case change leaves a combining dot.
QString buyukHarf(const QString& metin);
QString kucukHarf(const QString& metin);
QString buyukHarf(const QString& metin, QLocale::Language dil);
QString kucukHarf(const QString& metin, QLocale::Language dil);
// A name folded for comparing, the same in every interface language: İ, I,
// ı and i one letter (a combining dot left on an i dropped), so "HALİL
// KILIÇ", "Halil Kılıç" and an English "HALIL KILIC" upper-casing of it
// meet; then full case folding, so "STRASSE" meets "Straße" and a final
// sigma its capital; then the composed form (NFC), so "ΐ" meets "Ϊ́". Only
// for matching; never shown nor stored. Classes and branches are never
// folded (I and İ are two branches).
QString adKatla(const QString& metin);
// "aLİ" -> "Ali": the first character upper case, the rest lower case.
QString cumleninIlkHarfiniBuyut(const QString& metin);
QString cumleninIlkHarfiniBuyut(const QString& metin, QLocale::Language dil);
// Runs of blanks become one blank; then each word as above.
QString kelimelerinIlkHarfiniBuyut(const QString& metin);
QString kelimelerinIlkHarfiniBuyut(const QString& metin, QLocale::Language dil);
// A text of 20 characters or more becomes its first 20, then "-" and the part
// after its first "-" when it has one, then "...".
QString kisalt(const QString& metin);
// The part between the first and the second "-" (to the end without a second).
std::optional<QString> getTireSonrasi(const QString& metin);
// Two sentences as one message: "ilk", a full stop unless "ilk" already ends
// a sentence (". ! ? …" and their Arabic and CJK forms), a blank, "ikinci".
QString cumleleriBirlestir(const QString& ilk, const QString& ikinci);
// The digits in the given / current numerals.
QString toStringDil(const QString& metin, SayiSistemi sistem);
QString toStringDil(const QString& metin);
// "% 12" left to right, "12 %" right to left.
QString toYuzdeDil(const QString& metin, bool sagdanSola);
QString toYuzdeDil(const QString& metin);
} // namespace StringExtension
