/*
 * Names the change events as text, prints the same line for whichever event is raised, and maps
 * the app id to the number of its cloud service.
 */
#include "cloud/esitleme/EsitlemeOlayType.h"

#include "foundation/settings/GenelAyar.h"

#include <cstdio>

namespace EsitlemeOlayTypeHelper {
QString metin(EsitlemeOlayType tur)
{
    switch (tur) {
    case EsitlemeOlayType::uygulamaBasladi:
        return QStringLiteral("EsitlemeOlayType.uygulamaBasladi");
    case EsitlemeOlayType::veriDegisti:
        return QStringLiteral("EsitlemeOlayType.veriDegisti");
    case EsitlemeOlayType::ekranKapatildi:
        return QStringLiteral("EsitlemeOlayType.ekranKapatildi");
    }
    // The switch covers each named event, so only a number cast to the enum arrives here and gets
    // a null string.
    return {};
}
} // namespace EsitlemeOlayTypeHelper

void EsitlemeOlayIsleyici::olay(EsitlemeOlayType tur)
{
    Q_UNUSED(tur);
    std::fputs(satir().toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int SayfaType::uygulama()
{
    switch (GenelAyar::inst().uygulamaId()) {
    case 1:
        return 50;
    case 2:
        return 51;
    default:
        return 0;
    }
}
