/*
 * Writes a hall as a JSON object whose student array keeps the order of `ogrenciler`.
 */
#include "reports/optik/FormSinifData.h"

JsonDeger FormSinifData::toJson() const
{
    JsonDeger liste = JsonDeger::dizi();
    for (const FormOgrenciData& ogrenci : ogrenciler)
        liste.ekle(ogrenci.toJson());
    return JsonDeger::nesne({
        {QStringLiteral("a"), salonAd},
        {QStringLiteral("b"), planAd},
        {QStringLiteral("c"), liste},
    });
}
