/*
 * Chooses a language code, reads that language's JSON table and hands it to the derived table
 * object, with English as the last resort. diliYukle gets the code from dilKoduSec, and _diliYukle
 * fetches the table either from the delivered files or from the user's edited copy, completed by
 * the delivered one. diliOnceOku may start the file read on a worker beforehand; getDosyaIcerik
 * takes that result when folder and code are the same. _kopyala copies a table into an array of
 * texts, and _sablonDoldur fills the placeholders of a single text.
 */
#include "languages/DilBase.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/util/OnceYapilanlar.h"
#include "languages/DilDuzenlemeServis.h"
#include "languages/DilOrtam.h"

#include <QFile>
#include <QJsonValue>
#include <QtDebug>


namespace {
// Where the delivered language files lie in the asset bundle.
const char* const varlikKoku = "assets/languages/";

// Tables read ahead on a worker, by asset folder and code, until a load takes them.
OnceYapilanlar<std::optional<DilHaritasi>>& onceOkunanlar()
{
    // The stored value is itself optional, so a read that found no usable file differs from a
    // language that was not read ahead.
    static OnceYapilanlar<std::optional<DilHaritasi>> o;
    return o;
}

// Both the worker's start and the later load build their key here; the folder keeps the shared and
// the app table of one language apart.
QString onceOkunanAnahtari(const QString& dilKod, DilType tur)
{
    return Yapilandirma::varlik(DilBase::varlikKlasoru(tur)) + QLatin1Char('|') + dilKod;
}
} // namespace

const QString& DilBase::tanimsiz()
{
    static const QString metin = QStringLiteral("UNDEFINED");
    return metin;
}

QString DilBase::varlikKlasoru(DilType tur)
{
    return QString::fromLatin1(varlikKoku)
        + (tur == DilType::genel ? QStringLiteral("_standart/dil/") : QStringLiteral("dil/"));
}

// Replaces a few old language codes by their present ones and returns others unchanged. The whole
// text must match: "iw" becomes "he", but "iw-IL" stays.
QString DilBase::kanonikDilKodu(const QString& dilKod)
{
    static const QHash<QString, QString> eskiKodlar{
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    return eskiKodlar.value(dilKod, dilKod);
}

// Lists file names from the most exact to the broadest. "pt-BR" gives pt_BR, pt; "zh-HANS-CN"
// gives zh_HANS_CN, zh_Hans, zh. A code of one part, or of more than three, gives just itself with
// underscores.
QStringList DilBase::dosyaAdaylari(const QString& dilKod)
{
    QString kod = dilKod;
    kod.replace(u'-', u'_');
    const QStringList parcalar = kod.split(u'_');
    QStringList adaylar{kod};
    if (parcalar.size() == 2) {
        adaylar << parcalar.at(0).toLower();
    } else if (parcalar.size() == 3) {
        const QString yazi = parcalar.at(1);
        adaylar << parcalar.at(0).toLower() + u'_' + yazi.left(1).toUpper() + yazi.mid(1).toLower();
        adaylar << parcalar.at(0).toLower();
    }
    return adaylar;
}

std::optional<DilHaritasi> DilBase::getDosyaIcerik(const QString& dilKod, DilType tur)
{
    if (auto okunan = onceOkunanlar().al(onceOkunanAnahtari(dilKod, tur), true))
        return *okunan;
    return _dosyaOku(dilKod, tur);
}

void DilBase::diliOnceOku(const std::optional<DilAyar>& dilAyar)
{
    const QString dilKod = dilKoduSec(dilAyar);
    const DilType tur = dilType();
    // The worker gets copies of the code and the type and calls a static function, so it does not
    // depend on this object.
    onceOkunanlar().baslat(onceOkunanAnahtari(dilKod, tur), [dilKod, tur] { return _dosyaOku(dilKod, tur); });
}

// The first candidate that both opens and parses wins. A damaged file is treated like a missing
// one: the reason is logged and the next, broader name is tried. Empty when none is usable.
std::optional<DilHaritasi> DilBase::_dosyaOku(const QString& dilKod, DilType tur)
{
    const QString klasor = varlikKlasoru(tur);
    for (const QString& aday : dosyaAdaylari(dilKod)) {
        const QString yol = Yapilandirma::varlik(klasor + aday + QStringLiteral(".json"));
        QFile dosya(yol);
        if (!dosya.open(QIODevice::ReadOnly)) {
            qDebug().noquote() << "DilBase->getDosyaIcerik" << yol << dosya.errorString();
            continue;
        }
        DilHaritasi harita;
        QString hata;
        if (!DilHaritasi::fromJson(dosya.readAll(), harita, &hata)) {
            qDebug().noquote() << "DilBase->getDosyaIcerik" << yol << hata;
            continue;
        }
        return harita;
    }
    return std::nullopt;
}

// The order is the given setting, the language in use, the device's language, then English. Empty
// codes of the middle two are passed over. diliOnceOku and diliYukle both ask here, so the same
// setting leads to the same read-ahead key as long as the language in use and the device's stay
// the same.
QString DilBase::dilKoduSec(const std::optional<DilAyar>& dilAyar)
{
    if (dilAyar)
        return dilAyar->getLocale().toLanguageTag(QStringLiteral("-"));
    if (const std::optional<QString> kod = DilOrtam::kullanimdakiDilKodu(); kod && !kod->isEmpty())
        return *kod;
    if (const std::optional<QString> kod = DilOrtam::cihazDilKodu(); kod && !kod->isEmpty())
        return *kod;
    return QStringLiteral("en");
}

bool DilBase::diliYukle(const std::optional<DilAyar>& dilAyar)
{
    const QString dilKod = dilKoduSec(dilAyar);
    // Without a setting, or with the flag unset, the delivered table is used.
    const bool isDuzenlenmis = dilAyar && dilAyar->isDuzenlenmis.value_or(false);
    if (_diliYukle(dilKod, isDuzenlenmis))
        return true;
    return _diliYukle(QStringLiteral("en"));
}

// Returns false both when no table is found and when taking it over throws, so diliYukle has one
// condition for turning to English.
bool DilBase::_diliYukle(const QString& dilKod, bool isDuzenlenmis)
{
    try {
        const DilType tur = dilType();
        std::optional<DilHaritasi> harita;
        if (!isDuzenlenmis) {
            harita = getDosyaIcerik(dilKod, tur);
        } else {
            harita = DilDuzenlemeServis::inst().getDilMapDuzenlenmisFromDilKod(dilKod, tur == DilType::genel);
            // Read even when the edited table is there, because it serves as the replacement for a
            // damaged one and as the source of missing keys.
            const std::optional<DilHaritasi> varlik = getDosyaIcerik(dilKod, tur);
            // A damaged edited table leaves the language's own delivered table
            // in use rather than English; the log keeps why. (A deleted one
            // falls back to English below.)
            if (!harita && varlik && DilDuzenlemeServis::inst().isDuzenlenmisDosyaVar(dilKod, tur == DilType::genel)) {
                DilOrtam::logEkle(QStringLiteral("edited table of %1 is damaged, delivered table used").arg(dilKod),
                                  QStringLiteral("DilBase->_diliYukle"));
                harita = varlik;
            }
            // Keys added to the program after the copy was made come from the
            // delivered table; the user's texts win.
            if (harita && varlik && harita->size() != varlik->size()) {
                for (const QString& anahtar : varlik->anahtarlar()) {
                    if (!harita->contains(anahtar))
                        harita->ekle(anahtar, varlik->value(anahtar));
                }
            }
        }
        if (!harita)
            return false;
        setDilFromJson(*harita);
        return true;
    } catch (const std::exception& e) {
        qDebug().noquote() << "DilBase->_diliYukle" << dilKod << e.what();
    } catch (...) {
        qDebug().noquote() << "DilBase->_diliYukle" << dilKod << "unknown error";
    }
    return false;
}

// Both arrays must hold at least adet entries, with key i belonging to text i. A missing or null
// key becomes "UNDEFINED", an empty text stays empty, and another kind of value, such as a number,
// throws.
void DilBase::_kopyala(const DilHaritasi& harita, const char* const* anahtarlar, QString* metinler, int adet)
{
    for (int i = 0; i < adet; ++i) {
        const QString anahtar = QString::fromLatin1(anahtarlar[i]);
        const QJsonValue deger = harita.value(anahtar);
        if (deger.isUndefined() || deger.isNull()) {
            metinler[i] = tanimsiz();
        } else if (deger.isString()) {
            metinler[i] = deger.toString();
        } else {
            throw DilHatasi("the text of key \"" + anahtar.toStdString() + "\" is not a text");
        }
    }
}

// The number goes in before the item, so an item that happens to contain "_adet" keeps it. Each
// occurrence of a placeholder is replaced; one without a value stays in the text.
QString DilBase::_sablonDoldur(const QString& metin, std::optional<qint64> adet,
                               const std::optional<QString>& item, HarfStili stil)
{
    QString sonuc = metin;
    if (adet)
        sonuc.replace(QStringLiteral("_adet"), DilOrtam::sayiYaz(*adet));
    if (item)
        sonuc.replace(QStringLiteral("_item"), *item);
    switch (stil) {
    case HarfStili::cumle:
        return DilOrtam::cumleninIlkHarfiniBuyut(sonuc);
    case HarfStili::kelime:
        return DilOrtam::kelimelerinIlkHarfiniBuyut(sonuc);
    case HarfStili::yok:
        break;
    }
    return sonuc;
}
