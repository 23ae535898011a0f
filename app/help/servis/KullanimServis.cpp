/*
 * Keeps a copy of the how-to list on disk in step with the cloud service and hands it out merged
 * with the program's checklist. kontrolEt and getKullanimListe meet only in the file that
 * getDosyaYol names, so reading needs no connection. The file's modification date is the sole
 * record of the last fetch: it goes out with each request, and only non-empty content rewrites the
 * file. Errors are logged here and reach the caller as false or as a shorter list.
 */
#include "help/servis/KullanimServis.h"

#include "cloud/servis/HalvorenServis.h"
#include "foundation/device/CihazData.h"
#include "foundation/files/DiskEsitleme.h"
#include "foundation/files/FileHelper.h"
#include "foundation/log/LogHelper.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/util/JsonDeger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <exception>
#include <stdexcept>

namespace {

// The how-to content's service and operation at the cloud service.
constexpr int SERVIS = 15;
constexpr int ISLEM = 1;

void logla(const std::exception& e, const char* konum)
{
    LogHelper::inst().ekle(QString::fromUtf8(e.what()), QString::fromLatin1(konum));
}

// The reply record's "a": the whole content file as text, or "".
QString cevapIcerigi(const std::optional<QString>& d)
{
    if (!d)
        return {};
    // Text that cannot be parsed gives a null document, which is not an object either, so it ends
    // in the same throw.
    const QJsonDocument belge = QJsonDocument::fromJson(d->toUtf8());
    if (!belge.isObject())
        throw std::runtime_error("KullanimServis: the reply record is not an object");
    const QJsonValue a = belge.object().value(QStringLiteral("a"));
    if (a.isUndefined() || a.isNull())
        return {};
    if (!a.isString())
        throw std::runtime_error("KullanimServis: the reply's \"a\" is not a text");
    return a.toString();
}

} // namespace

KullanimServis& KullanimServis::inst()
{
    static KullanimServis servis;
    return servis;
}

QString KullanimServis::dilMetni()
{
    const QString dil = CihazData::inst().dil;
    return dil.isEmpty() ? QStringLiteral("bilinmiyor") : dil;
}

QString KullanimServis::getDosyaYol() const
{
    try {
        // App 6 with the language "tr" gives "6tr.json". Changing the language therefore switches
        // to another file with its own date.
        return QDir(FileHelper::getKlasor(FileHelper::kullanim)).filePath(QString::number(uygulamaId) + dilMetni() + QStringLiteral(".json"));
    } catch (const std::exception& e) {
        logla(e, "KullanimServis->_getDosyaYol");
        return {};
    }
}

qint64 KullanimServis::_getDosyaSonGuncellenmeUtc() const
{
    const QString yol = getDosyaYol();
    const QFileInfo bilgi(yol);
    // Without a file the date is 0, the epoch, so the request claims no content at all.
    if (yol.isEmpty() || !bilgi.exists())
        return 0;
    return bilgi.lastModified().toSecsSinceEpoch();
}

void KullanimServis::_setLocal(const QString& icerik) const
{
    // An empty path has already been logged by getDosyaYol, so it is passed over here without a
    // second entry.
    const QString yol = getDosyaYol();
    if (yol.isEmpty())
        return;
    // Written beside and renamed: the old content stays until the new is
    // whole on disk, and keeps its date, so the next check fetches it again.
    QString hata;
    if (!DiskEsitleme::yaz(yol, icerik.toUtf8(), &hata))
        LogHelper::inst().ekle(hata, QStringLiteral("KullanimServis->_setLocal"));
}

QFuture<bool> KullanimServis::kontrolEt()
{
    try {
        if (!InternetHelper::internetVar(false))
            return QtFuture::makeReadyFuture(false);
        const JsonDeger talep = JsonDeger::nesne({{QStringLiteral("a"), _getDosyaSonGuncellenmeUtc()},
                                                  {QStringLiteral("b"), uygulamaId},
                                                  {QStringLiteral("c"), dilMetni()}});
        BulutJsonSecenekleri s;
        s.data = QString::fromUtf8(talep.yaz());
        s.isHataGoster = false;
        // The application object as context brings the continuation, and with it the file write,
        // to that object's thread. The captured pointer stays valid because the service is a
        // function-local static.
        return HalvorenServis::inst().postJson(ISLEM, SERVIS, s).then(QCoreApplication::instance(), [this](const std::optional<Cevap>& cevap) {
            if (!cevap || cevap->m != 1)
                return false;
            try {
                const QString icerik = cevapIcerigi(cevap->d);
                // An empty answer means the file is up to date.
                if (!icerik.isEmpty())
                    _setLocal(icerik);
                // Also reached when _setLocal could only log a failed write: the result speaks of
                // the answer, not of the disk.
                return true;
            } catch (const std::exception& e) {
                logla(e, "KullanimServis->kontrolEt");
                return false;
            }
        });
    } catch (const std::exception& e) {
        // Covers only what is thrown while the request is being built and sent; the continuation
        // has its own catch for the reply.
        logla(e, "KullanimServis->kontrolEt");
        return QtFuture::makeReadyFuture(false);
    }
}

QList<KullanimData> KullanimServis::getKullanimListe()
{
    QList<KullanimData> liste;
    try {
        // A file not yet fetched, or an empty path, fails to open and takes the logged route to an
        // empty list.
        QFile dosya(getDosyaYol());
        if (!dosya.open(QIODevice::ReadOnly))
            throw std::runtime_error(("KullanimServis: " + dosya.errorString()).toStdString());
        const QByteArray metin = dosya.readAll();
        // A blank file counts as an empty list and is not logged, whereas broken JSON is.
        if (metin.trimmed().isEmpty())
            return liste;
        QJsonParseError hata;
        const QJsonDocument belge = QJsonDocument::fromJson(metin, &hata);
        if (hata.error != QJsonParseError::NoError)
            throw std::runtime_error(("KullanimServis: " + hata.errorString()).toStdString());
        if (!belge.isArray())
            throw std::runtime_error("KullanimServis: the content is not a list");
        for (const QJsonValue& deger : belge.array()) {
            if (!deger.isObject())
                throw std::runtime_error("KullanimServis: an entry is not an object");
            liste.append(KullanimData::fromJson(deger.toObject()));
        }
    } catch (const std::exception& e) {
        logla(e, "KullanimServis->getKullanimListe");
        // This return skips the merge below, so the entries already read keep the struct's default
        // state, yapilmadi. The same holds when no checklist is set.
        return liste;
    }
    if (!kullanimListesi)
        return liste;
    const QList<KullanimData> kontrol = kullanimListesi();
    QHash<int, GerceklesmeDurumType> durumlar;
    for (const KullanimData& k : kontrol) {
        // The first checklist entry of an id wins, since insert would overwrite it: id 3 as
        // yapildi and then again as yapilmadi stays yapildi.
        if (!durumlar.contains(k.id))
            durumlar.insert(k.id, k.durum);
    }
    // An id the checklist lacks becomes bilinmiyor instead of the default yapilmadi, so the two
    // cases stay distinguishable. Nested alternatives are not visited.
    for (KullanimData& k : liste)
        k.durum = durumlar.value(k.id, GerceklesmeDurumType::bilinmiyor);
    return liste;
}
