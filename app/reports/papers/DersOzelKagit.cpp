/*
 * Keeps the description of a course-special paper as a small JSON file in the paper's folder.
 * `oku` reads and parses the file and hands the object to `fromJson`; `kaydet` writes what
 * `toJson` gives. `fromJson` checks everything before it changes a field, so a failed read leaves
 * the object as it was. `klasorYol` must be set before reading or saving, since `dosyaYol` builds
 * the path from it.
 */
#include "reports/papers/DersOzelKagit.h"

#include "foundation/entities/UniqEntity.h"
#include "foundation/files/DiskEsitleme.h"
#include "foundation/log/LogHelper.h"
#include "languages/DilGenel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <stdexcept>

namespace {
// The keys are the file format shared by `toJson` and `fromJson`; with a changed letter, files
// already saved would no longer give that field.
const QString kAd = QStringLiteral("a");
const QString kSinif = QStringLiteral("b");
const QString kSiniflar = QStringLiteral("c");
const QString kOgrenciler = QStringLiteral("d");

// A missing key and a JSON null count alike, and `fromJson` then takes its default.
bool bos(const QVariantMap& json, const QString& anahtar)
{
    const auto it = json.find(anahtar);
    return it == json.end() || it->isNull() || it->typeId() == QMetaType::Nullptr;
}

// Accepts numbers only: 12 and 12.0 give 12, while 12.5 and the text "12" give nothing.
std::optional<qint64> tamSayi(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return v.toLongLong();
    case QMetaType::Double: {
        // Exact only below 2^53; larger values lost digits when they were read.
        const double d = v.toDouble();
        // The finite and range tests also keep the cast defined, as a double beyond the range of
        // `qint64` must not be converted.
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) <= 9007199254740992.0)
            return static_cast<qint64>(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}
} // namespace

QString DersOzelKagit::dosyaYol() const
{
    QString klasor = klasorYol;
    // Any number of closing slashes is cut, so "x/y" and "x/y//" both lead to "x/y/data.dat".
    while (klasor.endsWith(QLatin1Char('/')))
        klasor.chop(1);
    return klasor + QStringLiteral("/data.dat");
}

// Throws to itself so that an unreadable file, broken JSON and wrong field types are logged in one
// place. The caller gets no sign of a failure; the fields just keep their former values.
void DersOzelKagit::oku()
{
    try {
        QFile dosya(dosyaYol());
        if (!dosya.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("Cannot read %1").arg(dosyaYol()).toStdString());
        QJsonParseError hata;
        const QJsonDocument belge = QJsonDocument::fromJson(dosya.readAll(), &hata);
        if (hata.error != QJsonParseError::NoError || !belge.isObject())
            throw std::runtime_error(QStringLiteral("%1 holds no JSON object").arg(dosyaYol()).toStdString());
        fromJson(belge.object().toVariantMap());
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("DersOzelKagit->getDersOzelKagit"));
    }
}

void DersOzelKagit::kaydet() const
{
    const QByteArray metin = QJsonDocument(QJsonObject::fromVariantMap(toJson())).toJson(QJsonDocument::Compact);
    DiskEsitleme::tamYaz(dosyaYol(), metin);
}

QVariantMap DersOzelKagit::toJson() const
{
    QVariantList ogrenciListesi;
    for (qint64 id : ogrenciler)
        ogrenciListesi.append(QVariant::fromValue<qint64>(id));
    return {{kAd, ad}, {kSinif, isSinif}, {kSiniflar, siniflar}, {kOgrenciler, ogrenciListesi}};
}

// Throws on a name, flag or student id of the wrong type. The values are gathered in locals first,
// so an exception leaves all fields untouched.
void DersOzelKagit::fromJson(const QVariantMap& json)
{
    QString yeniAd = DilGenel::inst().itemBulunmuyor(DilGenel::inst().ad());
    if (!bos(json, kAd)) {
        if (json.value(kAd).typeId() != QMetaType::QString)
            throw std::runtime_error("\"a\" is not a text");
        yeniAd = json.value(kAd).toString();
    }
    bool yeniSinif = true;
    if (!bos(json, kSinif)) {
        if (json.value(kSinif).typeId() != QMetaType::Bool)
            throw std::runtime_error("\"b\" is not a flag");
        yeniSinif = json.value(kSinif).toBool();
    }
    QStringList yeniSiniflar;
    // Anything but a list counts as an empty list here, not as an error; the same holds for the
    // students below.
    if (json.value(kSiniflar).typeId() == QMetaType::QVariantList)
        for (const QVariant& v : json.value(kSiniflar).toList())
            yeniSiniflar.append(UniqEntity::subeBuyuk(v.toString()));
    QList<qint64> yeniOgrenciler;
    if (json.value(kOgrenciler).typeId() == QMetaType::QVariantList) {
        for (const QVariant& v : json.value(kOgrenciler).toList()) {
            const std::optional<qint64> id = tamSayi(v);
            // One bad id rejects the whole object, so no student is dropped silently.
            if (!id)
                throw std::runtime_error("an element of \"d\" is not a whole number");
            yeniOgrenciler.append(*id);
        }
    }
    // Nothing is checked from here on, so the four fields change together.
    ad = yeniAd;
    isSinif = yeniSinif;
    siniflar = yeniSiniflar;
    ogrenciler = yeniOgrenciler;
}

// Copies the four stored fields but not `klasorYol`, so this object goes on reading and saving in
// its own folder.
void DersOzelKagit::setKopya(const DersOzelKagit& diger)
{
    ad = diger.ad;
    isSinif = diger.isSinif;
    siniflar = diger.siniflar;
    ogrenciler = diger.ogrenciler;
}
