/*
 * Wraps a request in its envelope, posts it and turns the HTTP answer into a reply, a file or
 * nothing. Each call first settles the base address, then sends through the HTTP client, and its
 * continuation runs on the application object, so toasts and the dialog come up on the interface
 * thread. Failures end as an empty optional after a log record or a notice, so callers test the
 * value and need no handler for a malformed reply. The state of the unavailable dialog is one
 * process-wide record, shared by all clients and not held per instance.
 */
#include "cloud/servis/RestApiBase.h"

#include "foundation/files/FileHelper.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/UniqIdHelper.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTimer>

namespace {

// Shared through durum(): the time of the last report, whether the dialog is pending or open, and
// the two installed functions. Either function may be empty and is tested before it is called.
struct KullanilamiyorDurumu
{
    qint64 oncekiUtc = 0;
    bool acik = false;
    std::function<qint64()> saat;
    std::function<void()> mesajYaz;
};

KullanilamiyorDurumu& durum()
{
    static KullanilamiyorDurumu d;
    return d;
}

QObject* anaIs() { return QCoreApplication::instance(); }

bool yerelMi(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress adres(host);
    return !adres.isNull() && adres.isLoopback();
}

// The body as UTF-8: in the character set the content type names, UTF-8
// (JSON's own encoding) when it names none.
QByteArray utf8Govde(const HttpCevap& c)
{
    const QByteArray tur = c.basliklar.value("content-type").toLower();
    const qsizetype i = tur.indexOf("charset=");
    if (i < 0)
        return c.govde;
    // The 8 skips "charset=". For application/json; charset="ISO-8859-9"; x=1 the lowered rest is
    // "iso-8859-9"; x=1, which is cut at the semicolon and loses its quotes, leaving iso-8859-9
    // for the decoder.
    QByteArray karakterSeti = tur.mid(i + 8).trimmed();
    if (const qsizetype son = karakterSeti.indexOf(';'); son >= 0)
        karakterSeti.truncate(son);
    karakterSeti.replace('"', "");
    if (karakterSeti == "utf-8" || karakterSeti == "utf8")
        return c.govde;
    QStringDecoder cozucu(karakterSeti.constData());
    // An unknown character set is no failure here: the bytes go to the JSON parser as they came.
    if (!cozucu.isValid())
        return c.govde;
    const QString metin = cozucu.decode(c.govde);
    return metin.toUtf8();
}

enum class JsonSonucu { nesne, bos, baska };

JsonSonucu jsonOku(const HttpCevap& c, QJsonObject& nesne, QString& hata)
{
    const QByteArray govde = utf8Govde(c);
    // Tested before parsing so that a bare null stays apart from a malformed reply; postJson
    // answers the two differently. The error text is left empty in this case.
    if (govde.trimmed() == "null")
        return JsonSonucu::bos;
    QJsonParseError ayrisma;
    const QJsonDocument belge = QJsonDocument::fromJson(govde, &ayrisma);
    if (ayrisma.error != QJsonParseError::NoError) {
        hata = QStringLiteral("The reply is not JSON: %1").arg(ayrisma.errorString());
        return JsonSonucu::baska;
    }
    if (!belge.isObject()) {
        hata = QStringLiteral("The reply is not a JSON object");
        return JsonSonucu::baska;
    }
    nesne = belge.object();
    return JsonSonucu::nesne;
}

void sunucuHatasiGoster(const Cevap& c)
{
    Bildirim::hata(c.d.value_or(QStringLiteral("Server Error no data")));
}

} // namespace

RestApiBase::~RestApiBase() = default;

void RestApiBase::setSaatKaynagi(std::function<qint64()> kaynak) { durum().saat = std::move(kaynak); }

void RestApiBase::servisKullanilamiyorSifirla()
{
    durum().oncekiUtc = 0;
    durum().acik = false;
}

void RestApiBase::setMesajYazEylemi(std::function<void()> eylem) { durum().mesajYaz = std::move(eylem); }

void RestApiBase::_logla(const QString& hata) { LogHelper::inst().ekle(hata, QString()); }

void RestApiBase::setBaglantiNoktasi()
{
    // A refused address is stored as an empty string, which also counts as settled, so its log
    // record is written once. An unconfigured host leaves the optional unset, and the next call
    // reads the configuration again.
    if (_baglantiNoktasi)
        return;
    QString host = servisHost();
    // "host//" becomes "host", which keeps the appended "/servis" from following a second slash.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    if (host.isEmpty())
        return;   // nothing configured: stays unset, every call is unreachable
    if (!host.contains(QStringLiteral("://"))) {
        // A host without a scheme gets HTTPS, even when it names this computer; plain HTTP has to
        // be spelled out.
        _baglantiNoktasi = QStringLiteral("https://") + host + QStringLiteral("/servis");
        return;
    }
    // A full address: HTTPS, or plain HTTP only to this computer (a local
    // test service); anything else is refused rather than sent in clear.
    const QUrl url(host);
    const bool guvenli = url.scheme() == QStringLiteral("https")
        || (url.scheme() == QStringLiteral("http") && yerelMi(url.host()));
    if (!url.isValid() || !guvenli) {
        _logla(QStringLiteral("The cloud service address must use HTTPS"));
        _baglantiNoktasi = QString();
        return;
    }
    _baglantiNoktasi = host + QStringLiteral("/servis");
}

std::optional<QUrl> RestApiBase::_adres(const QString& yol)
{
    setBaglantiNoktasi();
    // Unset and refused addresses both read as empty here, so neither leads to a request.
    if (baglantiNoktasi().isEmpty()) {
        qDebug("RestApiBase: no cloud service address is configured");
        return std::nullopt;
    }
    return QUrl(baglantiNoktasi() + QLatin1Char('/') + yol);
}

HttpIstemci::Secenekler RestApiBase::_secenekler()
{
    HttpIstemci::Secenekler s;
    s.zamanAsimiMs = ZAMAN_ASIMI_MS;
    s.toplamSureMs = TOPLAM_SURE_MS;
    s.enFazlaBoyut = HttpIstemci::JSON_SINIRI;
    return s;
}

QFuture<std::optional<Cevap>> RestApiBase::postJson(int islem, int servis, const JsonSecenekleri& secenekler)
{
    const auto adres = _adres(secenekler.foksiyon);
    // A finished future with no value lets the caller handle this like an exchange that failed.
    if (!adres)
        return QtFuture::makeReadyFuture(std::optional<Cevap>());
    const Talep talep{servis, islem, secenekler.data, secenekler.oturum};
    // Copied out because the continuation runs later, when the caller's options may be gone.
    const bool hataGoster = secenekler.isHataGoster;
    return _istemci.post(*adres, talep.getJson(), "application/json", _secenekler())
        .then(anaIs(), [hataGoster](const HttpCevap& c) -> std::optional<Cevap> {
            if (!c.hata.isEmpty()) {
                _logla(c.hata);
                return std::nullopt;
            }
            // Other success statuses, such as 204, are treated as unavailable too, and their body
            // is not read.
            if (c.durum != 200) {
                if (hataGoster)
                    _servisKullanilamiyor(c.durum);
                return std::nullopt;
            }
            QJsonObject nesne;
            QString hata;
            switch (jsonOku(c, nesne, hata)) {
            case JsonSonucu::bos:
                if (hataGoster)
                    Bildirim::hata(QStringLiteral("HTTP Error no data"));
                return std::nullopt;
            case JsonSonucu::baska:
                _logla(hata);
                return std::nullopt;
            case JsonSonucu::nesne:
                break;
            }
            try {
                const Cevap cevap = Cevap::getFromMap(nesne);
                // The error text is shown here, yet the reply is still returned, so the caller
                // sees code 2 and need not show the text again unless it switched isHataGoster
                // off.
                if (cevap.m == 2 && hataGoster)
                    sunucuHatasiGoster(cevap);
                return cevap;
            } catch (const CevapHatasi& e) {
                // A field of the wrong type becomes "no reply"; uncaught, the exception would
                // travel on in the future.
                _logla(QString::fromUtf8(e.what()));
                return std::nullopt;
            }
        });
}

QFuture<std::optional<Cevap>> RestApiBase::postDosya(const QString& dosyaAdi, int islem, int servis, const QString& data,
                                                     const QByteArray& bytes, const HttpIptal& cancelToken,
                                                     Ilerleme onProgress)
{
    const auto adres = _adres(QStringLiteral("DosyaYukle"));
    if (!adres)
        return QtFuture::makeReadyFuture(std::optional<Cevap>());
    // Uploads carry no session token, so "o" goes out as null.
    const Talep talep{servis, islem, data, std::nullopt};

    qint64 no = 0;
    try {
        // The number goes in front of the temporary file's name, so that two uploads of equally
        // named files do not share one file. If none can be had, a random positive number takes
        // its place and the upload goes on.
        no = UniqIdHelper::getUniqueInt();
    } catch (const UniqIdHatasi&) {
        no = QRandomGenerator::global()->bounded(qint64(1), std::numeric_limits<qint64>::max());
    }
    QString gecici;
    QByteArray icerik;
    try {
        // The bytes are written out and read back, and the read copy is what gets sent. From here
        // the temporary file belongs to this call: the catch block removes it on failure, the
        // continuation below after the exchange.
        gecici = FileHelper::dosyaYazGecici(bytes, QString::number(no) + dosyaAdi);
        QFile dosya(gecici);
        if (!dosya.open(QIODevice::ReadOnly))
            throw std::runtime_error(dosya.errorString().toStdString());
        icerik = dosya.readAll();
    } catch (const std::exception& e) {
        _logla(QString::fromUtf8(e.what()));
        // Never a second throw: this call answers through its future.
        if (!gecici.isEmpty() && QFileInfo(gecici).isFile() && !QFile::remove(gecici))
            _logla(QStringLiteral("Cannot delete %1").arg(gecici));
        return QtFuture::makeReadyFuture(std::optional<Cevap>());
    }

    HttpIstemci::Secenekler s = _secenekler();
    // Only the total time is widened, to 30 * 60000 = 1,800,000 ms. The 15-second limit on silence
    // and the JSON size cap on the reply still hold.
    s.toplamSureMs = AKTARIM_SURESI_MS;
    s.iptal = cancelToken;
    s.gonderimIlerlemesi = std::move(onProgress);
    // The file part carries the plain dosyaAdi, without the number used for the temporary file.
    const QList<MultipartAlan> alanlar{{QStringLiteral("talep"), talep.getJson()},
                                       {QStringLiteral("file"), icerik, dosyaAdi}};
    return _istemci.postMultipart(*adres, alanlar, s)
        .then(anaIs(), [gecici](const HttpCevap& c) -> std::optional<Cevap> {
            // Done before the answer is looked at, so every outcome below leaves through the
            // clean-up. A failed delete is only logged and does not spoil a good reply.
            try {
                FileHelper::silDosya(gecici);
            } catch (const std::exception& e) {
                _logla(QString::fromUtf8(e.what()));
            }
            if (!_aktarimGeldi(c))
                return std::nullopt;
            QJsonObject nesne;
            QString hata;
            if (jsonOku(c, nesne, hata) != JsonSonucu::nesne) {
                // A bare null sets no error text, so a fixed one stands in for it.
                _logla(hata.isEmpty() ? QStringLiteral("The reply is not a JSON object") : hata);
                return std::nullopt;
            }
            try {
                const Cevap cevap = Cevap::getFromMap(nesne);
                if (cevap.m == 2)
                    sunucuHatasiGoster(cevap);
                return cevap;
            } catch (const CevapHatasi& e) {
                _logla(QString::fromUtf8(e.what()));
                return std::nullopt;
            }
        });
}

QFuture<std::optional<QByteArray>> RestApiBase::dosyaIndir(const QString& data, int islem, int servis,
                                                           const HttpIptal& cancelToken, Ilerleme onProgress,
                                                           qint64 enFazlaBoyut)
{
    const auto adres = _adres(QStringLiteral("DosyaIndir"));
    if (!adres)
        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
    const Talep talep{servis, islem, data, std::nullopt};
    HttpIstemci::Secenekler s = _secenekler();
    s.toplamSureMs = AKTARIM_SURESI_MS;
    // The reply body is the file itself, so the caller's cap replaces the JSON one.
    s.enFazlaBoyut = enFazlaBoyut;
    s.iptal = cancelToken;
    s.alimIlerlemesi = std::move(onProgress);
    return _istemci.postMultipart(*adres, {{QStringLiteral("talep"), talep.getJson()}}, s)
        .then(anaIs(), [](const HttpCevap& c) -> std::optional<QByteArray> {
            if (!_aktarimGeldi(c))
                return std::nullopt;
            // An empty body counts as no file; a returned array therefore has at least one byte.
            if (c.govde.isEmpty())
                return std::nullopt;
            return c.govde;
        });
}

bool RestApiBase::_aktarimGeldi(const HttpCevap& c)
{
    // Uploads and downloads: another success status is the unavailable
    // dialog's case, a failure or an error status only a log record.
    if (c.isBasarili() && c.durum != 200) {
        _servisKullanilamiyor(c.durum);
        return false;
    }
    if (!c.isBasarili()) {
        _logla(c.hataMetni());
        return false;
    }
    return true;
}

void RestApiBase::_servisKullanilamiyor(std::optional<int> kod)
{
    KullanilamiyorDurumu& d = durum();
    const qint64 simdi = d.saat ? d.saat() : ZamanHelper::getTimeStamp();
    const qint64 onceki = d.oncekiUtc;
    // The time is stored before the test, so a suppressed report also restarts the quiet span.
    // With reports at seconds 100, 108 and 118, the second is 8 after the first and stays silent,
    // while the third is 10 after the second and may show if no dialog is open.
    d.oncekiUtc = simdi;
    if (simdi - onceki <= 9 || d.acik)
        return;

    QString mesaj = DilGenel::inst().servislerGeciciOlarakKullanilamiyor();
    if (kod)
        mesaj += QStringLiteral("\n\nStatus code ") + QString::number(*kod);
    // Set before the timer fires, so reports that arrive in between cannot queue a second dialog.
    d.acik = true;
    // Shown without holding up the exchange that reported it.
    QTimer::singleShot(0, anaIs(), [mesaj] {
        DialogArgumanlari a;
        a.baslik = DilGenel::inst().uyari();
        a.mesaj = mesaj;
        a.olumluYazi = DilGenel::inst().tamam();
        a.olumsuzYazi = DilGenel::inst().mesajYazin();
        // The sheet opens over the dialog, which stays until closed.
        a.olumsuzEylem = [] {
            // Looked up when the button is pressed, so an action installed after the dialog was
            // built still works.
            if (durum().mesajYaz)
                durum().mesajYaz();
        };
        try {
            // An exception must not pass the reset below: with acik left true, the dialog would
            // not come up again.
            Dialoglar::goster(a);
        } catch (const std::exception& e) {
            _logla(QString::fromUtf8(e.what()));
        }
        durum().acik = false;
    });
}
