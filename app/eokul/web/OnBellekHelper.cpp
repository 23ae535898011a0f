/*
 * Keeps a pending sign-in as one small JSON file and gives it back while it is fresh.
 * onBellekKaydet gathers cookies, form fields and the time into an OnBellekData, which _yaz
 * writes; onBellekGetir reads it and checks its age. The cookie source and the clock are
 * process-wide functions that can be replaced, and both saving and reading take "now" from the
 * same clock. Errors in reading the file or writing it end in the log, and the caller sees just a
 * missing entry.
 */
#include "eokul/web/OnBellekHelper.h"

#include "eokul/web/EokulAdresleri.h"
#include "foundation/files/DiskEsitleme.h"
#include "foundation/log/LogHelper.h"
#include "foundation/util/DisSayi.h"
#include "foundation/util/ZamanHelper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <stdexcept>

namespace {

// Returned by reference, so setCookieKaynagi replaces the stored function by assigning to the
// result.
OnBellekHelper::CookieKaynagi& kaynak()
{
    static OnBellekHelper::CookieKaynagi k = [](const QString&) -> QList<CookieData> {
        throw std::runtime_error("This build has no browser view whose cookies could be read");
    };
    return k;
}

std::function<qint64()>& saat()
{
    static std::function<qint64()> s = [] { return QDateTime::currentSecsSinceEpoch(); };
    return s;
}

[[noreturn]] void turHatasi(const char* uye)
{
    throw std::runtime_error(std::string("Cache member of the wrong type: ") + uye);
}

// A missing or null member counts as 0, while a value that gives no whole number of type T throws.
// metin and bayrak follow the same rule with an empty string and false.
template <typename T = qint64>
T sayi(const QJsonObject& o, const char* ad)
{
    const QJsonValue v = o.value(QLatin1String(ad));
    if (v.isUndefined() || v.isNull())
        return 0;
    const std::optional<T> x = DisSayi::tamSayi<T>(v);
    if (!x)
        turHatasi(ad);
    return *x;
}

QString metin(const QJsonObject& o, const char* ad)
{
    const QJsonValue v = o.value(QLatin1String(ad));
    if (v.isUndefined() || v.isNull())
        return {};
    if (!v.isString())
        turHatasi(ad);
    return v.toString();
}

bool bayrak(const QJsonObject& o, const char* ad)
{
    const QJsonValue v = o.value(QLatin1String(ad));
    if (v.isUndefined() || v.isNull())
        return false;
    if (!v.isBool())
        turHatasi(ad);
    return v.toBool();
}

// No default here: an array entry that is not an object, null included, makes the whole read fail.
QJsonObject nesne(const QJsonValue& v, const char* ad)
{
    if (!v.isObject())
        turHatasi(ad);
    return v.toObject();
}

} // namespace

// The one-letter names are the file format, and fromJson reads the same letters. Changing one side
// alone would make stored values read as defaults or fail on their type.
QByteArray OnBellekData::toJson() const
{
    QJsonArray b;
    for (const CookieData& c : cookieler)
        b.append(QJsonObject{{"a", c.domain}, {"b", c.expires}, {"c", c.httpOnly}, {"d", c.name},
                             {"e", c.path}, {"f", c.secure}, {"g", c.value}});
    QJsonArray d;
    for (const StateData& s : alanlar)
        d.append(QJsonObject{{"a", s.name}, {"b", s.value}});
    const QJsonObject o{{"a", durum}, {"b", b}, {"c", zaman}, {"d", d}, {"e", eokulIslemType}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

OnBellekData OnBellekData::fromJson(const QByteArray& json)
{
    QJsonParseError hata;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &hata);
    if (hata.error != QJsonParseError::NoError || !doc.isObject())
        throw std::runtime_error("The cache file is not a JSON object");
    const QJsonObject o = doc.object();
    OnBellekData v;
    v.durum = sayi<int>(o, "a");
    v.zaman = sayi(o, "c");
    v.eokulIslemType = sayi<int>(o, "e");
    // A "b" that is missing or not an array leaves the list empty instead of throwing; "d" is
    // handled alike.
    if (o.value(QLatin1String("b")).isArray())
        for (const QJsonValue& x : o.value(QLatin1String("b")).toArray()) {
            const QJsonObject c = nesne(x, "b");
            // Filled by position, so the letters must follow the field order of CookieData. Two
            // swapped strings would still compile.
            v.cookieler.append({metin(c, "a"), metin(c, "b"), bayrak(c, "c"), metin(c, "d"), metin(c, "e"),
                                bayrak(c, "f"), metin(c, "g")});
        }
    if (o.value(QLatin1String("d")).isArray())
        for (const QJsonValue& x : o.value(QLatin1String("d")).toArray()) {
            const QJsonObject s = nesne(x, "d");
            v.alanlar.append({metin(s, "a"), metin(s, "b")});
        }
    return v;
}

void OnBellekHelper::setCookieKaynagi(CookieKaynagi k)
{
    kaynak() = std::move(k);
}

void OnBellekHelper::setSaat(std::function<qint64()> s)
{
    // An empty function brings the system clock back.
    saat() = s ? std::move(s) : [] { return QDateTime::currentSecsSinceEpoch(); };
}

QString OnBellekHelper::dosyaYolu()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/on_bellek/") + dosyaAdi;
}

void OnBellekHelper::onBellekKaydet(int eokulIslemType, const QList<StateData>& alanlar, const QString& adres)
{
    OnBellekData v;
    // The sign-in step is read from the address, case-sensitively. "redirect.aspx" is tested
    // first, so an address holding both names gives 1.
    v.durum = adres.contains(QLatin1String("redirect.aspx")) ? 1 : adres.contains(QLatin1String("index.aspx")) ? 2 : 0;
    // This may throw. It comes before _yaz, so the entry already on disk stays as it was.
    v.cookieler = kaynak()(EokulAdresleri::mebbis());
    v.zaman = saat()();
    v.alanlar = alanlar;
    v.eokulIslemType = eokulIslemType;
    _yaz(v);
}

std::optional<OnBellekData> OnBellekHelper::onBellekGetir()
{
    // An unreadable file, broken JSON and a wrong type are logged and answered like a missing
    // file. An entry that is merely too old gives nothing as well, but without a log line.
    try {
        QFile f(dosyaYolu());
        if (!f.exists())
            return std::nullopt;
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("The cache file cannot be opened");
        const OnBellekData v = OnBellekData::fromJson(f.readAll());
        if (ZamanHelper::isTaze(v.zaman, saat()(), gecerlilikSaniye))
            return v;
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromStdString(e.what()), QStringLiteral("OnBellekHelper->onBellekGetir"));
    }
    return std::nullopt;
}

void OnBellekHelper::onBellekTemizle()
{
    // The file is overwritten, not deleted. The blank entry has no cookies or fields, and its time
    // 0 means 1970, far past the 600 seconds by a normal clock.
    _yaz(OnBellekData{});
}

void OnBellekHelper::_yaz(const OnBellekData& veri)
{
    const QString yol = dosyaYolu();
    const QString klasor = QFileInfo(yol).absolutePath();
    if (!QDir().mkpath(klasor)) {
        LogHelper::inst().ekle(QStringLiteral("The cache folder cannot be made"), QStringLiteral("OnBellekHelper->_yaz"));
        return;
    }
    // Done on each write, so a folder that already existed with wider rights is narrowed too. The
    // execute bit is what lets the owner enter it.
    QFile::setPermissions(klasor, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Whole or not at all: a write the disk stops part-way keeps the old
    // entry, never its first pages in its place.
    QString hata;
    if (!DiskEsitleme::yaz(yol, veri.toJson(), &hata, nullptr, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        LogHelper::inst().ekle(hata, QStringLiteral("OnBellekHelper->_yaz"));
}
