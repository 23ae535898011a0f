#pragma once

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One cookie of the MEBBIS application site as the cache keeps it.
struct CookieData
{
    QString domain;      // "a"
    QString expires;     // "b": "yyyy-MM-dd HH:mm:ss.zzz[Z]" or empty
    bool httpOnly = false; // "c"
    QString name;        // "d"
    QString path;        // "e"
    bool secure = false; // "f"
    QString value;       // "g"
    bool operator==(const CookieData&) const = default;
};

// One form field of the MEBBIS page.
struct StateData
{
    QString name;   // "a"
    QString value;  // "b"
    bool operator==(const StateData&) const = default;
};

// The pending MEBBIS sign-in.
struct OnBellekData
{
    int durum = 0;              // "a": 1 waits for the code, 2 signed in, 0 neither
    QList<CookieData> cookieler; // "b"
    qint64 zaman = 0;           // "c": Unix seconds of writing
    QList<StateData> alanlar;   // "d"
    int eokulIslemType = 0;     // "e"

    QByteArray toJson() const;
    // Throws std::runtime_error for a member of the wrong type.
    static OnBellekData fromJson(const QByteArray& json);
};

// The cache of a pending MEBBIS sign-in: "mebbis_onbellek.json", valid for
// 600 seconds. It holds session cookies, so it lives in the program's own
// data folder readable by its owner only, not among the user's documents.
class OnBellekHelper
{
public:
    static constexpr qint64 gecerlilikSaniye = 600;
    static inline const QString dosyaAdi = QStringLiteral("mebbis_onbellek.json");

    // The cookies of the MEBBIS site: a browser-view service that this
    // desktop build does not have, so the default source fails.
    using CookieKaynagi = std::function<QList<CookieData>(const QString& site)>;
    static void setCookieKaynagi(CookieKaynagi kaynak);

    // Writes a new entry. A failure to read the cookies goes to the caller
    // (nothing is written); a failure to write is logged.
    static void onBellekKaydet(int eokulIslemType, const QList<StateData>& alanlar, const QString& adres);
    // The entry when it is younger than 600 seconds, else nothing.
    static std::optional<OnBellekData> onBellekGetir();
    static void onBellekTemizle();

    static QString dosyaYolu();
    // "now" for tests.
    static void setSaat(std::function<qint64()> saat);

private:
    static void _yaz(const OnBellekData& veri);
};
