#pragma once

#include "cloud/servis/Cevap.h"
#include "cloud/servis/Talep.h"
#include "foundation/net/HttpIstemci.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <functional>
#include <optional>

// The named arguments of a JSON call.
struct BulutJsonSecenekleri
{
    std::optional<QString> data{};             // the request record's JSON text
    QString foksiyon = QStringLiteral("islem"); // the path after the base address
    bool isHataGoster = true;                  // the client's own toasts and dialog
    std::optional<QString> oturum{};           // the session token for "o"
};

// The client of the maker's cloud service: JSON calls with the request and
// reply envelopes, file uploads and file downloads, and the
// service-unavailable dialog. Every call answers nothing when the exchange
// did not come through; the client has then logged it and, where the
// protocol says so, shown it. Interface thread only.
class RestApiBase
{
public:
    using Ilerleme = HttpIstemci::Ilerleme;

    using JsonSecenekleri = BulutJsonSecenekleri;

    virtual ~RestApiBase();

    QFuture<std::optional<Cevap>> postJson(int islem, int servis, const JsonSecenekleri& secenekler = {});
    QFuture<std::optional<Cevap>> postDosya(const QString& dosyaAdi, int islem, int servis, const QString& data,
                                            const QByteArray& bytes, const HttpIptal& cancelToken = {},
                                            Ilerleme onProgress = {});
    // `enFazlaBoyut` caps the file (an attachment by default; a picture is smaller).
    QFuture<std::optional<QByteArray>> dosyaIndir(const QString& data, int islem, int servis,
                                                  const HttpIptal& cancelToken = {}, Ilerleme onProgress = {},
                                                  qint64 enFazlaBoyut = HttpIstemci::EK_SINIRI);

    // Settles the base address once per run: "https://" + host + "/servis".
    void setBaglantiNoktasi();
    // The settled base address; empty while unset or when no service is configured.
    QString baglantiNoktasi() const { return _baglantiNoktasi.value_or(QString()); }

    // No byte from the service for this long counts as unreachable.
    static constexpr int ZAMAN_ASIMI_MS = 15000;
    // A JSON exchange ends within this, however steadily bytes trickle in.
    static constexpr int TOPLAM_SURE_MS = 60000;
    // A file sent or fetched may take long on a school's line, not forever.
    static constexpr int AKTARIM_SURESI_MS = 30 * 60000;

    // Tests: forget the settled address (a new fake server per test), and
    // the clock of the unavailable dialog (Unix seconds).
    void baglantiNoktasiniSifirla() { _baglantiNoktasi.reset(); }
    static void setSaatKaynagi(std::function<qint64()> kaynak);
    static void servisKullanilamiyorSifirla();

    // What the dialog's "write to us" button opens (the follow-us sheet);
    // the screens install it.
    static void setMesajYazEylemi(std::function<void()> eylem);

protected:
    // The service host as configured; empty when none is.
    virtual QString servisHost() const = 0;

private:
    std::optional<QUrl> _adres(const QString& yol);
    static HttpIstemci::Secenekler _secenekler();
    static void _servisKullanilamiyor(std::optional<int> durum);
    static bool _aktarimGeldi(const HttpCevap& c);
    static void _logla(const QString& hata);

    std::optional<QString> _baglantiNoktasi;
    HttpIstemci _istemci;
};
