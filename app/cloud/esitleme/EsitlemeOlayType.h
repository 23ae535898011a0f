#pragma once

#include <QString>

// The change events that screens raise.
enum class EsitlemeOlayType {
    uygulamaBasladi, // the app started
    veriDegisti,     // records were added, changed or deleted
    ekranKapatildi,  // a screen that changed records closed
};

namespace EsitlemeOlayTypeHelper {
// "EsitlemeOlayType." followed by the value's name.
QString metin(EsitlemeOlayType tur);
}

// The change hook. This program does not synchronise records, so every event
// only leaves a line on the standard output; it changes nothing and never fails.
class EsitlemeOlayIsleyici
{
public:
    static void olay(EsitlemeOlayType tur);
    static QString satir() { return QStringLiteral("Veritabanı tanımlı değil EsitlemeOlayIsleyici"); }
};

// The number under which the cloud service keeps this app's data: 50 for app
// id 1, 51 for app id 2, 0 for any other (this program is 6).
namespace SayfaType {
int uygulama();
}
