#pragma once

#include <QString>

#include <optional>

// The small preferences file of the program ("tercihler.ini" in the
// application-support folder): flags the user chose once, the floating
// buttons' places and the last what's-new version seen.
namespace Tercihler {
bool flag(const QString& anahtar, bool varsayilan = false);
void setFlag(const QString& anahtar, bool deger);
// A real number; none when absent or not a number.
std::optional<double> sayi(const QString& anahtar);
// False when the file could not be written (the value is then not kept).
bool setSayi(const QString& anahtar, double deger);
// A text; empty when absent.
QString metin(const QString& anahtar);
bool setMetin(const QString& anahtar, const QString& deger);
}
