#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <stdexcept>

// No id can be made: the device has no number yet (or an unusable one).
class UniqIdHatasi : public std::runtime_error
{
public:
    explicit UniqIdHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()) {}
};

// Unique 64-bit ids: t * 100000000 + device number, where t counts hundredths
// of a second since 2024-01-01 UTC. t strictly increases within the process,
// also when the clock goes back, so ids made here never repeat.
class UniqIdHelper
{
public:
    static constexpr qint64 cihazCarpani = 100000000;
    static constexpr qint64 baslangicYuzdelik = 170406720000; // 2024-01-01 in hundredths since 1970

    static qint64 getUniqueInt();

    // The last time part handed out; the data base raises it at start-up to
    // the time part of the newest stored id.
    static qint64 sonDeger();
    static void setSonDeger(qint64 deger);

    // Where the device number comes from (the device record). Without a source,
    // or while it answers 0, every call throws.
    static void setCihazNoKaynagi(std::function<qint64()> kaynak);
    static void setCihazNo(qint64 no);

    // Microseconds since the Unix epoch; empty = the system clock.
    static void setSaatKaynagi(std::function<qint64()> kaynak);

    // Shown once per process when the device has no number (the warning dialog).
    static void setUyariGosterici(std::function<void()> gosterici);
    // The text of the failure (from the string tables); empty = the key itself.
    static void setHataMetniKaynagi(std::function<QString()> kaynak);

    // Back to the state at start: sonDeger 0, warning not shown (tests).
    static void sifirla();
};
