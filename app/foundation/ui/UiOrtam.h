#pragma once

#include <QString>

// What the dialogs and toasts read from the app-wide settings and the shared
// string table, kept in one place.
namespace UiOrtam {

// A number written in the numerals chosen in the settings.
QString sayi(qint64 n);
// The sound switch (general setting 3): 0 means sounds on.
bool sesAcik();
// The first character in upper case, the rest in lower case.
QString cumleninIlkHarfiniBuyut(const QString& metin);

} // namespace UiOrtam
