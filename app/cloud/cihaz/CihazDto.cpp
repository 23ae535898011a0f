#include "cloud/cihaz/CihazDto.h"

#include "cloud/cihaz/CihazServis.h"
#include "foundation/device/CihazData.h"

CihazDto CihazDto::getLocalCihazDto()
{
    const CihazData& v = CihazData::inst();
    CihazDto dto;
    dto.b = v.uygulamaId;
    dto.c = v.uid;
    dto.d = v.cihazType;
    dto.e = v.dil;
    dto.g = v.surum;
    dto.h = v.cihazDetay;
    dto.p = CihazServis::inst().kullaniciId();
    return dto;
}

JsonDeger CihazDto::getMap() const
{
    return JsonDeger::nesne({{QStringLiteral("a"), a},
                             {QStringLiteral("b"), b},
                             {QStringLiteral("c"), c},
                             {QStringLiteral("d"), d},
                             {QStringLiteral("e"), e},
                             {QStringLiteral("f"), f},
                             {QStringLiteral("g"), g},
                             {QStringLiteral("h"), h},
                             {QStringLiteral("j"), j},
                             {QStringLiteral("k"), k},
                             {QStringLiteral("l"), l},
                             {QStringLiteral("m"), m},
                             {QStringLiteral("n"), n},
                             {QStringLiteral("o"), o},
                             {QStringLiteral("p"), p}});
}

QString CihazDto::getJson() const { return QString::fromUtf8(getMap().yaz()); }

bool CihazDto::isEsit(const Esitlenebilir& diger) const
{
    const auto* o_ = dynamic_cast<const CihazDto*>(&diger);
    return o_ && o_->a == a;
}

void CihazDto::setKopya(const Esitlenebilir& diger)
{
    const auto* v = dynamic_cast<const CihazDto*>(&diger);
    if (!v)
        return;
    *this = *v;
    j = 0;
    k = 0;
    o.clear();
}
