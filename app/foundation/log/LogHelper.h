#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class DosyaData;
class Log;

// The application's log of caught failures and notable events, kept as Log
// records in box "lg". Logging never throws: a failure of the log itself only
// goes to the debug output. Any thread may log; entries made on a worker
// thread are appended on the interface thread.
class LogHelper
{
public:
    static LogHelper& inst();

    // Appends an entry: local time now, the message, the place ("Class->method",
    // may be empty) and the current stack.
    void ekle(const QString& mesaj, const QString& konum = {}) noexcept;

    // The whole log as the text of the export: per entry its time
    // (yyyy-MM-dd HH:mm:ss.zzz), a blank, the place, a blank, the message and
    // two line feeds; UTF-8. Failures of the store reach the caller.
    QByteArray getLoglarMetni() const;

    // The export as the file "Günlükler.log" (callers link foundation_files).
    DosyaData getLoglar() const;

    // The export's file name without extension, and its extension.
    static QString dosyaAdi() { return QStringLiteral("Günlükler"); }
    static QString dosyaUzantisi() { return QStringLiteral("log"); }

private:
    LogHelper() = default;
    void _yaz(const std::shared_ptr<Log>& kayit) noexcept;
};
