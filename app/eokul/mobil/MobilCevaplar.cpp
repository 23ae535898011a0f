/*
 * Turns reply bodies of the mobile interface into plain structs. mobilJsonNesnesi parses the bytes
 * into an object, and the oku functions take typed values from it through metin, tamsayiOku and
 * nesneler. A text or number of the wrong type ends in bozuk, which throws, so a caller gets
 * either a whole struct or an exception. Several keys are read without being kept, so that a
 * change of their type is noticed too. No state is kept between calls.
 */
#include "eokul/mobil/MobilCevaplar.h"

#include "foundation/util/DisSayi.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <optional>

namespace {

// Marked noreturn so that tamsayiOku and zorunluTamsayi may dereference their optional right after
// the check.
[[noreturn]] void bozuk(const QString& anahtar)
{
    throw MobilIslemHatasi(QStringLiteral("E-Okul yanıtı okunamadı (%1)").arg(anahtar));
}

// A text key: absent reads as "", another type fails.
QString metin(const QJsonObject& json, const QString& anahtar)
{
    const QJsonValue d = json.value(anahtar);
    // Undefined means the key is absent. An explicit null is a value of another type, so it goes
    // on to the check below and fails.
    if (d.isUndefined())
        return {};
    if (!d.isString())
        bozuk(anahtar);
    return d.toString();
}

// Keeps absent and unreadable apart: nullopt stands for a missing key, while a present value that
// DisSayi cannot read throws. tamsayi and zorunluTamsayi differ only in what they make of the
// nullopt.
std::optional<qint64> tamsayiOku(const QJsonObject& json, const QString& anahtar)
{
    const QJsonValue d = json.value(anahtar);
    if (d.isUndefined())
        return std::nullopt;
    const std::optional<qint64> x = DisSayi::tamSayi<qint64>(d);
    if (!x)
        bozuk(anahtar);
    return *x;
}

qint64 tamsayi(const QJsonObject& json, const QString& anahtar, qint64 varsayilan)
{
    return tamsayiOku(json, anahtar).value_or(varsayilan);
}

qint64 zorunluTamsayi(const QJsonObject& json, const QString& anahtar)
{
    const std::optional<qint64> d = tamsayiOku(json, anahtar);
    if (!d)
        bozuk(anahtar);
    return *d;
}

// The keys every reply carries; only checked.
void ortakAlanlar(const QJsonObject& json)
{
    for (const char* a : {"IslemKodu", "GID", "Token", "Durum", "Mesaj"})
        metin(json, QString::fromLatin1(a));
    tamsayi(json, QStringLiteral("DurumKodu"), 0);
}

// The objects of a list key; not a list reads as none.
QList<QJsonObject> nesneler(const QJsonObject& json, const QString& anahtar)
{
    QList<QJsonObject> liste;
    const QJsonValue d = json.value(anahtar);
    if (!d.isArray())
        return liste;
    for (const QJsonValue& e : d.toArray()) {
        // One element that is not an object fails the whole list, so the list is not shortened
        // silently.
        if (!e.isObject())
            bozuk(anahtar);
        liste.append(e.toObject());
    }
    return liste;
}

} // namespace

QJsonObject mobilJsonNesnesi(const QByteArray& govde)
{
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(govde, &hata);
    // An array parses without an error too, hence the second test; the readers need an object.
    if (hata.error != QJsonParseError::NoError || !belge.isObject())
        throw MobilIslemHatasi(QStringLiteral("E-Okul yanıtı okunamadı (JSON)"));
    return belge.object();
}

CihazKayitCevap CihazKayitCevap::oku(const QJsonObject& json)
{
    ortakAlanlar(json);
    return {};
}

MobilGirisCevap MobilGirisCevap::oku(const QJsonObject& json)
{
    for (const char* a : {"KullaniciTipi", "OkulAltTur", "OkulAltTurKodu", "KurumIlIlceAdi", "ilkOrta", "ihoDurum",
                          "KullaniciFotograf"})
        metin(json, QString::fromLatin1(a));
    ortakAlanlar(json);
    MobilGirisCevap c;
    c.adSoyad = metin(json, QStringLiteral("AdSoyad"));
    c.kurumAdi = metin(json, QStringLiteral("KurumAdi"));
    c.islemKodu = metin(json, QStringLiteral("IslemKodu"));
    c.mesaj = metin(json, QStringLiteral("Mesaj"));
    return c;
}

// Takes the first word after the slash. "10 / C Şubesi" splits into "10 " and " C Şubesi"; trimmed
// and cut at the space, that leaves "C". Without the trim, the leading space would make the first
// word empty. A name without a slash gives "".
QString SinifSube::subeAyikla(const QString& sinifSubeAdi)
{
    const QStringList parcalar = sinifSubeAdi.split(QLatin1Char('/'));
    if (parcalar.size() < 2)
        return {};
    return parcalar.at(1).trimmed().split(QLatin1Char(' ')).first();
}

SinifSube SinifSube::oku(const QJsonObject& json)
{
    SinifSube s;
    s.subeKodu = zorunluTamsayi(json, QStringLiteral("SubeKodu"));
    s.sinifSubeAdi = metin(json, QStringLiteral("SinifSubeAdi"));
    s.sinifNo = zorunluTamsayi(json, QStringLiteral("SinifNo"));
    s.sube = subeAyikla(s.sinifSubeAdi);
    return s;
}

SinifSubeListeCevap SinifSubeListeCevap::oku(const QJsonObject& json)
{
    SinifSubeListeCevap c;
    for (const QJsonObject& o : nesneler(json, QStringLiteral("subeler")))
        c.subeler.append(SinifSube::oku(o));
    c.sinifChecksum = metin(json, QStringLiteral("Sinifchecksum"));
    ortakAlanlar(json);
    return c;
}

DersListeCevap DersListeCevap::oku(const QJsonObject& json)
{
    DersListeCevap c;
    for (const QJsonObject& o : nesneler(json, QStringLiteral("SinifDersleri"))) {
        MobilDers d;
        // An absent code becomes -1 and is dropped by the test below, as 0 is. The name is still
        // checked for its type first.
        d.dersKodu = tamsayi(o, QStringLiteral("DersKodu"), -1);
        d.dersAdi = metin(o, QStringLiteral("DersAdi"));
        if (d.dersKodu > 0)
            c.dersler.append(d);
    }
    metin(json, QStringLiteral("Derschecksum"));
    ortakAlanlar(json);
    return c;
}

DersOgrencileriListeCevap DersOgrencileriListeCevap::oku(const QJsonObject& json)
{
    DersOgrencileriListeCevap c;
    for (const QJsonObject& o : nesneler(json, QStringLiteral("subeogrencileri"))) {
        MobilOgrenci ogr;
        tamsayi(o, QStringLiteral("Tckn"), 0);
        ogr.ogrenciNo = tamsayi(o, QStringLiteral("OgrenciNo"), 0);
        ogr.ad = metin(o, QStringLiteral("Ad"));
        ogr.soyad = metin(o, QStringLiteral("Soyad"));
        // Required although the value is dropped: one student without it fails the whole reply.
        zorunluTamsayi(o, QStringLiteral("Durumu"));
        for (const char* a : {"SecmeliSaatDurum", "MudurYrd", "OgrDataDurum"})
            metin(o, QString::fromLatin1(a));
        ogr.sinifNo = tamsayi(o, QStringLiteral("SinifNo"), 0);
        ogr.fotograf = metin(o, QStringLiteral("Fotograf"));
        c.ogrenciler.append(ogr);
    }
    metin(json, QStringLiteral("ogrChecksum"));
    ortakAlanlar(json);
    return c;
}
