#include "cloud/cihaz/CihazKontrolTalepDto.h"

#include "cloud/cihaz/CihazServis.h"
#include "foundation/device/CihazData.h"
#include "foundation/log/LogHelper.h"

QString CihazKontrolTalepDto::dilAnahtari(const QString& dil, const QString& platformDil)
{
    if (dil.contains(QLatin1Char('_')))
        return dil;
    const QStringList parcalar = platformDil.split(QLatin1Char('_'));
    if (parcalar.size() < 2)
        return dil;
    QString anahtar = dil;
    for (qsizetype i = 1; i < parcalar.size(); ++i)
        anahtar += QLatin1Char('_') + parcalar[i];
    return anahtar;
}

CihazKontrolTalepDto CihazKontrolTalepDto::getCihazKontrolDto()
{
    const CihazData& v = CihazData::inst();
    CihazKontrolTalepDto dto;
    dto.a = CihazServis::inst().kullaniciId();
    dto.b = v.id;
    dto.c = v.cihazType;
    dto.d = v.uygulamaId;
    dto.e = v.surum;
    dto.h = v.dil;
    try {
        dto.h = dilAnahtari(v.dil, v.platformDil);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("CihazKontrolTalepDto->getCihazKontrolDto"));
    }
    return dto;
}

JsonDeger CihazKontrolTalepDto::getMap() const
{
    return JsonDeger::nesne({{QStringLiteral("a"), a},
                             {QStringLiteral("b"), b},
                             {QStringLiteral("c"), c},
                             {QStringLiteral("d"), d},
                             {QStringLiteral("e"), e},
                             {QStringLiteral("f"), f},
                             {QStringLiteral("g"), g},
                             {QStringLiteral("h"), h}});
}

QString CihazKontrolTalepDto::getJson() const { return QString::fromUtf8(getMap().yaz()); }
