/*
 * Converts between Unix seconds and QDateTime and formats local dates for display. The methods
 * that turn seconds into a text or a weekday go through getDateTime first, so its
 * std::out_of_range can leave them too. Times stay in UTC until a local date or hour is needed.
 * The one shared state is the lookup function for day names, which setMetinKaynagi replaces.
 */
#include "foundation/util/ZamanHelper.h"

#include <QLocale>
#include <QTimeZone>
#include <stdexcept>

namespace {
std::function<QString(const QString&)> metinKaynagi;

// One hundred million days either side of 1970, in milliseconds; getDateTime compares against a
// thousandth of it, 8640000000000 seconds.
constexpr qint64 enBuyukMs = 8640000000000000LL;

// Pads to two digits and cuts nothing: 5 gives 05, 12 stays 12.
QString ikiHane(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The locale's numeric date with a four-digit year.
QString kisaTarihBicimi(const QLocale& yerel)
{
    QString bicim = yerel.dateFormat(QLocale::ShortFormat);
    // Without this test a format that already has yyyy would come out as yyyyyyyy, since both
    // pairs would be replaced.
    if (!bicim.contains(QStringLiteral("yyyy")))
        bicim.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return bicim;
}
} // namespace

qint64 ZamanHelper::getTimeStamp(const std::optional<QDateTime>& time)
{
    const qint64 ms = time ? time->toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
    // Whole seconds, the remainder dropped toward zero.
    return ms / 1000;
}

// sure is tested for being positive before the cast, as a negative one would turn into a huge
// unsigned limit. The end is exclusive: with zaman 100 and sure 60, simdi 159 is fresh and 160 is
// not.
bool ZamanHelper::isTaze(qint64 zaman, qint64 simdi, qint64 sure)
{
    // With zaman <= simdi the difference fits an unsigned 64-bit number.
    return sure > 0 && zaman <= simdi && quint64(simdi) - quint64(zaman) < quint64(sure);
}

QDateTime ZamanHelper::getDateTime(const std::optional<qint64>& timestamp)
{
    if (!timestamp)
        return QDateTime::currentDateTimeUtc();
    // The limit is divided rather than the timestamp multiplied, which could overflow for a large
    // input.
    if (*timestamp > enBuyukMs / 1000 || *timestamp < -enBuyukMs / 1000)
        throw std::out_of_range("timestamp outside the date-time range");
    return QDateTime::fromSecsSinceEpoch(*timestamp, Qt::UTC);
}

QString ZamanHelper::getTarihKisa(const QDateTime& zaman)
{
    const QDate tarih = zaman.toLocalTime().date();
    const QLocale yerel;
    const QString metin = yerel.toString(tarih, kisaTarihBicimi(yerel));
    if (!metin.isEmpty())
        return metin;
    return QStringLiteral("%1.%2.%3").arg(tarih.day()).arg(tarih.month()).arg(tarih.year());
}

QString ZamanHelper::getTarihKisaFromTimeSpan(qint64 saniye)
{
    return getTarihKisa(getDateTime(saniye));
}

QString ZamanHelper::getTarihUzun(const QDateTime& zaman)
{
    const QDateTime yerelZaman = zaman.toLocalTime();
    const QLocale yerel;
    const QString tarih = yerel.toString(yerelZaman.date(), kisaTarihBicimi(yerel));
    const QString saat = yerel.toString(yerelZaman.time(), QLocale::ShortFormat);
    if (!tarih.isEmpty() && !saat.isEmpty())
        return tarih + QLatin1Char(' ') + saat;
    const QDate d = yerelZaman.date();
    const QTime t = yerelZaman.time();
    return QStringLiteral("%1.%2.%3 %4.%5")
        .arg(ikiHane(d.day()), ikiHane(d.month()), QString::number(d.year()), ikiHane(t.hour()), ikiHane(t.minute()));
}

QString ZamanHelper::getTarihUzunFromTimeSpan(qint64 saniye)
{
    return getTarihUzun(getDateTime(saniye));
}

QString ZamanHelper::getSaatDakika(qint64 saniye)
{
    const QTime t = getDateTime(saniye).toLocalTime().time();
    return QString::number(t.hour()) + QLatin1Char(':') + QString::number(t.minute());
}

QString ZamanHelper::getTarihAdlandirma()
{
    // One clock reading serves both date and time, so a name made at midnight cannot mix two days.
    const QDateTime simdi = QDateTime::currentDateTime();
    const QDate d = simdi.date();
    const QTime t = simdi.time();
    return QStringLiteral("%1_%2_%3_%4_%5")
        .arg(ikiHane(d.day()), ikiHane(d.month()), QString::number(d.year()), ikiHane(t.hour()), ikiHane(t.minute()));
}

int ZamanHelper::getGunNo(qint64 saniye)
{
    // The local day: an exam at 01:30 local time is on that local day even
    // when UTC is still on the day before.
    return getDateTime(saniye).toLocalTime().date().dayOfWeek();
}

QString ZamanHelper::getGunAdAnahtar(int gun)
{
    static const char* const anahtarlar[] = {"pazartesi", "sali", "carsamba", "persembe", "cuma", "cumartesi", "pazar"};
    // Checked before the index gun - 1 is formed: 1 reads the first key, 7 the last.
    if (gun < 1 || gun > 7)
        return QStringLiteral("tanimsiz");
    return QString::fromLatin1(anahtarlar[gun - 1]);
}

QString ZamanHelper::getGunAd(int gun)
{
    const QString anahtar = getGunAdAnahtar(gun);
    return metinKaynagi ? metinKaynagi(anahtar) : anahtar;
}

void ZamanHelper::setMetinKaynagi(std::function<QString(const QString&)> kaynak)
{
    // An empty function brings back the bare keys.
    metinKaynagi = std::move(kaynak);
}

QDateTime ZamanHelper::tarihSecBaslangic(qint64 saniye)
{
    const qint64 alt = QDateTime(tarihSecIlkTarih(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    if (saniye == 0 || saniye < alt)
        return QDateTime::currentDateTimeUtc();
    return getDateTime(saniye);
}

qint64 ZamanHelper::tarihSecSonucu(const QDate& secilen, const QDateTime& simdi)
{
    const QTime yerelSaat = simdi.toLocalTime().time();
    // Seconds are left at zero: a day picked at 14:37:52 in a UTC+3 zone becomes 14:37:00 local,
    // 11:37:00 UTC.
    const QDateTime yerel(secilen, QTime(yerelSaat.hour(), yerelSaat.minute()));
    return getTimeStamp(yerel.toUTC());
}
