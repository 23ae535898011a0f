#include "cloud/cihaz/CihazKontrolCevapDto.h"

#include "cloud/servis/JsonOku.h"

CihazKontrolCevapDto CihazKontrolCevapDto::getFromMap(const QJsonObject& map)
{
    CihazKontrolCevapDto dto;
    dto.a = JsonOku::tamsayi(map, QStringLiteral("a"));
    return dto;
}
