#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

// Unix seconds (UTC) to and from dates, and the texts the screens, reports
// and file names show. Texts are in local time.
class ZamanHelper
{
public:
    // Whole seconds since 1970-01-01 UTC of the given time (default now).
    static qint64 getTimeStamp(const std::optional<QDateTime>& time = std::nullopt);
    // The UTC date-time of the given second (default now). Throws
    // std::out_of_range outside the range of a date-time.
    static QDateTime getDateTime(const std::optional<qint64>& timestamp = std::nullopt);
    static qint64 getBirAy() { return 2592000; }
    // Whether something stored at `zaman` is younger than `sure` seconds at
    // `simdi`. A time ahead of `simdi` is not (a damaged file or a clock set
    // back), and no pair of values overflows.
    static bool isTaze(qint64 zaman, qint64 simdi, qint64 sure);

    // Local numeric date in the locale's order ("5.3.2026" in Turkish).
    static QString getTarihKisa(const QDateTime& zaman);
    static QString getTarihKisaFromTimeSpan(qint64 saniye);
    // Local date and hour:minute.
    static QString getTarihUzun(const QDateTime& zaman);
    static QString getTarihUzunFromTimeSpan(qint64 saniye);
    // Local "9:5" for 09:05.
    static QString getSaatDakika(qint64 saniye);
    // Local now as "05_03_2026_09_07" for file names.
    static QString getTarihAdlandirma();

    // Weekday 1 (Monday) to 7 (Sunday) of the local date the user sees.
    static int getGunNo(qint64 saniye);
    // The string-table key of a weekday; "tanimsiz" outside 1..7.
    static QString getGunAdAnahtar(int gun);
    // The day name through the shared string table (see setMetinKaynagi).
    static QString getGunAd(int gun);
    // Looks up a key of the shared string table; until one is set the key is answered.
    static void setMetinKaynagi(std::function<QString(const QString&)> kaynak);

    // Date picker bounds and the day it opens on: 0 or a time before
    // 2021-01-01 opens on today.
    static QDate tarihSecIlkTarih() { return QDate(2021, 1, 1); }
    static QDate tarihSecSonTarih() { return QDate(2030, 1, 1); }
    static QDateTime tarihSecBaslangic(qint64 saniye);
    // The picked local day at the local hour and minute of `simdi`, in Unix seconds.
    static qint64 tarihSecSonucu(const QDate& secilen, const QDateTime& simdi = QDateTime::currentDateTime());
};
