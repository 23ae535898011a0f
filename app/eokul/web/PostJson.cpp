/*
 * Builds request bodies as two parallel arrays, names and values, joined by position. GetListeJson
 * feeds its fields through a PostJson, so both share one output form.
 */
#include "eokul/web/PostJson.h"

JsonDeger PostJson::toJson() const
{
    // The lists are copied separately, so they must be equally long; adding through ekle keeps
    // them so.
    JsonDeger anahtarlar = JsonDeger::dizi();
    for (const QString& k : Keys)
        anahtarlar.ekle(JsonDeger(k));
    JsonDeger degerler = JsonDeger::dizi();
    for (const JsonDeger& d : Degerler)
        degerler.ekle(d);
    return JsonDeger::nesne({{QStringLiteral("Keys"), anahtarlar}, {QStringLiteral("Degerler"), degerler}});
}

JsonDeger GetListeJson::toJson() const
{
    // The order of these calls is the order in the body: "cmbAlani" is at index 4 of Keys, and its
    // value at index 4 of Degerler.
    PostJson p;
    p.ekle(QStringLiteral("txtTCKimlikNo"), txtTCKimlikNo);
    p.ekle(QStringLiteral("txtOkulNo"), txtOkulNo);
    p.ekle(QStringLiteral("txtAdi"), txtAdi);
    p.ekle(QStringLiteral("txtSoyadi"), txtSoyadi);
    p.ekle(QStringLiteral("cmbAlani"), cmbAlani);
    p.ekle(QStringLiteral("cmbSinifi"), cmbSinifi);
    p.ekle(QStringLiteral("cmbYabanciDil"), cmbYabanciDil);
    p.ekle(QStringLiteral("cmbDurumu"), cmbDurumu);
    p.ekle(QStringLiteral("cmbSubeler"), cmbSubeler);
    p.ekle(QStringLiteral("OkulAltTur"), OkulAltTur);
    p.ekle(QStringLiteral("lblMYDurum"), lblMYDurum);
    return p.toJson();
}
