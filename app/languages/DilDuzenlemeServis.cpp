/*
 * Keeps the user's edited languages as pairs of JSON files, one for the general table and one for
 * the application table, plus a list of the languages that have them. Adding a language copies the
 * delivered tables into such a pair, saving rewrites both and passes them to an uploader if one is
 * set, and deleting removes the files and then the list entry. An entry's locale text names its
 * files and identifies it in the list. The list is empty until getListe reads the folder, so that
 * call has to come before the duplicate check in dilEkle can notice files already on disk.
 */
#include "languages/DilDuzenlemeServis.h"

#include "foundation/files/DiskEsitleme.h"

#include "languages/DilBase.h"
#include "languages/DilGenel.h"
#include "languages/DilOrtam.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <exception>

DilDuzenlemeServis& DilDuzenlemeServis::inst()
{
    static DilDuzenlemeServis servis;
    return servis;
}

// The general tables lie in a subfolder of the application tables, so both can use the same file
// name. getListe asks for files only and so does not take the subfolder for a language.
QString DilDuzenlemeServis::_getDuzenlenmisKlasorYol(bool isGenel)
{
    return DilOrtam::belgeKlasoru(isGenel ? QStringLiteral("ozel_dil/genel") : QStringLiteral("ozel_dil"));
}

QString DilDuzenlemeServis::_getDuzenlenmisDildosyaYol(const QString& ad, bool isGenel)
{
    return _getDuzenlenmisKlasorYol(isGenel) + u'/' + ad + QStringLiteral(".json");
}

namespace {

// Length and letters are enough to tell a script from a region such as "TW" or "419"; case does
// not matter.
bool isYazi(const QString& parca)
{
    if (parca.size() != 4)
        return false;
    for (QChar c : parca) {
        if (!c.isLetter())
            return false;
    }
    return true;
}

// Language, script and country of a code ("pt-PT", "sr_Latn", "zh_hant_TW"):
// a four-letter part is a script, the other one a country.
struct KodParcalari
{
    QString dil;
    QString yazi;
    QString ulke;
};

// Either separator is accepted. "zh_hant_TW" gives zh, Hant and TW, with the script's case
// normalised but language and country left as written. A missing part stays an empty string, and
// anything after the third part is ignored.
KodParcalari parcala(const QString& dilKod)
{
    QString kod = dilKod;
    kod.replace(u'-', u'_');
    const QStringList parcalar = kod.split(u'_');
    KodParcalari p{parcalar.at(0), {}, {}};
    for (int i = 1; i < parcalar.size() && i < 3; ++i) {
        const QString& parca = parcalar.at(i);
        // A script is recognised only directly after the language.
        if (i == 1 && isYazi(parca))
            p.yazi = parca.left(1).toUpper() + parca.mid(1).toLower();
        else
            p.ulke = parca;
    }
    return p;
}

} // namespace

// Goes from the most specific name to the plain language. "zh_hant_tw" gives "zh_Hant_TW",
// "zh_Hant", "zh" and last "zh_hant_tw"; for "pt_PT" the last one repeats the first and is
// dropped. An empty code gives no candidates.
QStringList DilDuzenlemeServis::dosyaAdaylari(const QString& dilKod)
{
    QString kod = dilKod;
    kod.replace(u'-', u'_');
    const KodParcalari p = parcala(kod);
    const QString dil = p.dil.toLower();
    QStringList adaylar;
    auto ekle = [&adaylar](const QString& ad) {
        if (!ad.isEmpty() && !adaylar.contains(ad))
            adaylar << ad;
    };
    // The language's own file first: a regional or script file is never
    // shadowed by the plain language's file.
    QString tam = dil;
    if (!p.yazi.isEmpty())
        tam += u'_' + p.yazi;
    if (!p.ulke.isEmpty())
        tam += u'_' + p.ulke.toUpper();
    ekle(tam);
    if (!p.yazi.isEmpty())
        ekle(dil + u'_' + p.yazi);
    ekle(dil);
    // The code as it was given comes last, for a file whose name keeps another case.
    ekle(kod);
    return adaylar;
}

// A file that cannot be opened or parsed does not end the search: with a broken "fr_CA" file, "fr"
// is tried next. None means that no candidate was usable.
std::optional<DilHaritasi> DilDuzenlemeServis::getDilMapDuzenlenmisFromDilKod(const QString& dilKod, bool isGenel) const
{
    try {
        for (const QString& aday : dosyaAdaylari(dilKod)) {
            QFile dosya(_getDuzenlenmisDildosyaYol(aday, isGenel));
            if (!dosya.open(QIODevice::ReadOnly)) {
                qDebug().noquote() << "DilDuzenlemeServis->_getDilMap " << dosya.fileName() << dosya.errorString();
                continue;
            }
            // A new map for each candidate keeps keys from a failed parse out of the next result.
            DilHaritasi harita;
            QString hata;
            if (!DilHaritasi::fromJson(dosya.readAll(), harita, &hata)) {
                qDebug().noquote() << "DilDuzenlemeServis->_getDilMap " << dosya.fileName() << hata;
                continue;
            }
            return harita;
        }
    } catch (const std::exception& e) {
        DilOrtam::logEkle(QString::fromUtf8(e.what()), QStringLiteral("DilDuzenlemeServis->_getDilMap"));
    }
    return std::nullopt;
}

// Looks at existence, not content, and accepts the fallback names too: "fr_CA" answers true when
// there is only "fr.json".
bool DilDuzenlemeServis::isDuzenlenmisDosyaVar(const QString& dilKod, bool isGenel) const
{
    for (const QString& aday : dosyaAdaylari(dilKod)) {
        if (QFileInfo::exists(_getDuzenlenmisDildosyaYol(aday, isGenel)))
            return true;
    }
    return false;
}

// The edited flag chooses between the user's copy and the delivered assets. A system entry has no
// locale text and so gives none.
std::optional<DilHaritasi> DilDuzenlemeServis::getDilMap(const DilData& dil, bool isGenel) const
{
    const std::optional<QString> localeMetni = dil.getLocaleMetni();
    if (!localeMetni)
        return std::nullopt;
    if (dil.isDuzenlenmis.value_or(false))
        return getDilMapDuzenlenmisFromDilKod(*localeMetni, isGenel);
    return DilBase::getDosyaIcerik(*localeMetni, isGenel ? DilType::genel : DilType::uygulama);
}

std::optional<DilData> DilDuzenlemeServis::getFromDosyaAd(const QString& dosyaAdi)
{
    const KodParcalari p = parcala(QFileInfo(dosyaAdi).completeBaseName());
    if (p.dil.isEmpty())
        return std::nullopt;
    DilData dil(p.dil, p.yazi, p.ulke, QString(), QString());
    // Names from the language list: the row that matches best.
    const std::optional<QString> yazi = p.yazi.isEmpty() ? std::nullopt : std::optional<QString>(p.yazi);
    // Rows hold none for a missing part, so empty strings are converted before the lookup. With an
    // empty script instead of none, "pt_PT" would fail the script test on both pt rows and get the
    // Brazilian name.
    const std::optional<QString> ulke = p.ulke.isEmpty() ? std::nullopt : std::optional<QString>(p.ulke);
    // Hebrew's file carries the current code; the list keeps the old one.
    std::optional<DilData> satir = getDilData(p.dil, yazi, ulke, true);
    if (!satir && p.dil == QStringLiteral("he"))
        satir = getDilData(QStringLiteral("iw"), yazi, ulke, true);
    if (satir) {
        // Only the names are taken, since the row may be a looser match. "de_AT" is shown as
        // Deutsch but keeps AT, so its locale text still leads to its own file. Without a row the
        // names stay empty.
        dil.yerelAd = satir->yerelAd;
        dil.ingilizceAd = satir->ingilizceAd;
    }
    dil.isDuzenlenmis = true;
    return dil;
}

// Rebuilds the list from the application folder at each call. The reference returned is to the
// member itself, which later calls to getListe, dilEkle and dilSil change.
const QList<DilData>& DilDuzenlemeServis::getListe()
{
    _liste.clear();
    const QDir klasor(_getDuzenlenmisKlasorYol(false));
    for (const QFileInfo& bilgi : klasor.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)) {
        if (const std::optional<DilData> dil = getFromDosyaAd(bilgi.fileName()))
            _liste << *dil;
    }
    return _liste;
}

// Comparing locale texts makes "iw" and "he" the same language, and an empty region the same as an
// absent one.
std::optional<DilData> DilDuzenlemeServis::getMevcutDil(const DilData& dil) const
{
    const std::optional<QString> aranan = dil.getLocaleMetni();
    for (const DilData& mevcut : _liste) {
        if (mevcut.getLocaleMetni() == aranan)
            return mevcut;
    }
    return std::nullopt;
}

namespace {
// Holds an empty function until setYukleyici is called, which onKaydet takes as no upload.
DilDuzenlemeServis::Yukleyici& yukleyici()
{
    static DilDuzenlemeServis::Yukleyici y;
    return y;
}
} // namespace

void DilDuzenlemeServis::setYukleyici(Yukleyici y)
{
    yukleyici() = std::move(y);
}

bool DilDuzenlemeServis::_yaz(const QString& yol, const QByteArray& icerik)
{
    // Written beside and renamed, so a crash or a full disk leaves the old
    // table or the whole new one.
    QString hata;
    if (!DiskEsitleme::yaz(yol, icerik, &hata)) {
        DilOrtam::logEkle(hata, QStringLiteral("DilDuzenlemeServis->_yaz"));
        return false;
    }
    return true;
}

std::optional<DilData> DilDuzenlemeServis::dilEkle(const std::optional<DilData>& secilen)
{
    if (!secilen)
        return std::nullopt;
    const std::optional<QString> localeMetni = secilen->getLocaleMetni();
    if (!localeMetni)
        return std::nullopt;
    // Checked before anything is written, because the delivered tables would otherwise replace the
    // user's edited texts.
    if (getMevcutDil(*secilen)) {
        const DilGenel& g = DilGenel::inst();
        Bildirim::uyari(g.itemZatenMevcut(g.dil()));
        return std::nullopt;
    }
    DilData kaynak = secilen->getKopya();
    // With the flag off, getDilMap reads the delivered assets and not the user's copy.
    kaynak.isDuzenlenmis = false;
    const std::optional<DilHaritasi> genel = getDilMap(kaynak, true);
    if (!genel || !_yaz(_getDuzenlenmisDildosyaYol(*localeMetni, true), genel->toJson()))
        return std::nullopt;
    const std::optional<DilHaritasi> uygulama = getDilMap(kaynak, false);
    // The application file is written last, and getListe looks only at its folder, so a language
    // whose copying stops before this point is not listed.
    if (!uygulama || !_yaz(_getDuzenlenmisDildosyaYol(*localeMetni, false), uygulama->toJson()))
        return std::nullopt;
    DilData eklenen = secilen->getKopya();
    eklenen.isDuzenlenmis = true;
    eklenen.isSistem = false;
    _liste << eklenen;
    return eklenen;
}

bool DilDuzenlemeServis::dilSil(const DilData& dil)
{
    const DilGenel& g = DilGenel::inst();
    const QString mesaj = g.itemSilinecek(g.dil()) + QStringLiteral(". ") + g.devamEtmekIstediginizdenEminMisiniz();
    if (!Dialoglar::goster({.baslik = g.uyari(), .mesaj = mesaj, .olumluYazi = g.sil(), .olumsuzYazi = g.iptal(),
                            .ekOnaySayisi = 10, .olumsuzVarsayilan = true}))
        return false;
    const std::optional<QString> localeMetni = dil.getLocaleMetni();
    if (!localeMetni)
        return false;
    // The first failure ends the deletion and leaves the list entry in place. The application file
    // goes last, so the language is still found by getListe until both files are removed.
    for (bool isGenel : {true, false}) {
        QFile dosya(_getDuzenlenmisDildosyaYol(*localeMetni, isGenel));
        if (!dosya.remove()) {
            DilOrtam::logEkle(dosya.fileName() + QStringLiteral(": ") + dosya.errorString(),
                              QStringLiteral("DilDuzenlemeServis->dilSil"));
            return false;
        }
    }
    _liste.removeIf([&](const DilData& d) { return d.getLocaleMetni() == localeMetni; });
    return true;
}

// The result speaks of the local files only, not of the upload. On the paths that end without an
// upload, bitti is called before returning.
bool DilDuzenlemeServis::onKaydet(const DilData& dil, const QList<Satir>& satirlar, std::function<void()> bitti)
{
    const std::optional<QString> localeMetni = dil.getLocaleMetni();
    if (!localeMetni) {
        if (bitti)
            bitti();
        return false;
    }
    DilHaritasi genel;
    DilHaritasi uygulama;
    for (const Satir& satir : satirlar)
        (satir.isGenel ? genel : uygulama).ekle(satir.anahtar, satir.metin);
    // Serialised once, so the disk and the uploader get the same bytes.
    const QByteArray genelJson = genel.toJson();
    const QByteArray uygulamaJson = uygulama.toJson();
    // Failing to write is reported to the caller; nothing is sent then.
    if (!_yaz(_getDuzenlenmisDildosyaYol(*localeMetni, true), genelJson)
        || !_yaz(_getDuzenlenmisDildosyaYol(*localeMetni, false), uygulamaJson)) {
        if (bitti)
            bitti();
        return false;
    }
    const Yukleyici& y = yukleyici();
    if (!y) {
        // Without a cloud client the local save is all there is.
        if (bitti)
            bitti();
        return true;
    }
    y(QStringLiteral("genel_") + *localeMetni, genelJson, [](bool) {});
    // bitti hangs on this second upload alone and runs whether it succeeded or not; the first
    // one's result is dropped. It is captured by value because the uploader may call back after
    // this method has returned.
    y(QStringLiteral("uygulama_") + *localeMetni, uygulamaJson, [bitti](bool) {
        if (bitti)
            bitti();
    });
    return true;
}
