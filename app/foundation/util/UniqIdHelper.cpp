/*
 * Makes ids from the clock and the device number, using process-wide state that the setters fill
 * in. A device number source must be set before the first getUniqueInt, which otherwise throws.
 * Each id then takes the current time part or, if that is not above the last one used, the next
 * value after it.
 */
#include "foundation/util/UniqIdHelper.h"

#include <QDateTime>

namespace {
qint64 sonDegerim = 0;
bool uyariGosterildi = false;
std::function<qint64()> cihazNoKaynagi;
std::function<qint64()> saatKaynagi;
std::function<void()> uyariGosterici;
std::function<QString()> hataMetniKaynagi;

QString hataMetni()
{
    const QString metin = hataMetniKaynagi ? hataMetniKaynagi() : QString();
    return metin.isEmpty() ? QStringLiteral("internetiAcipYenidenBaslatin") : metin;
}

qint64 simdiMikro()
{
    if (saatKaynagi)
        return saatKaynagi();
    return QDateTime::currentMSecsSinceEpoch() * 1000;
}

// Floor division, so that a clock before 1970 still gives a smaller value.
qint64 asagiBol(qint64 a, qint64 b)
{
    qint64 q = a / b;
    // C++ division rounds toward zero: -15 / 10 gives -1 with a remainder, and this step takes it
    // to -2.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
} // namespace

qint64 UniqIdHelper::getUniqueInt()
{
    const qint64 cihazNo = cihazNoKaynagi ? cihazNoKaynagi() : 0;
    if (cihazNo == 0) {
        if (!uyariGosterildi) {
            // Set before the callback runs, so a request for an id made while the warning is open
            // does not open it again.
            uyariGosterildi = true;
            if (uyariGosterici)
                uyariGosterici();
        }
        throw UniqIdHatasi(hataMetni());
    }
    // A number outside 1..99999999 would run into the time part.
    if (cihazNo < 0 || cihazNo >= cihazCarpani)
        throw UniqIdHatasi(QStringLiteral("Device number %1 is out of range").arg(cihazNo));

    // Microseconds to milliseconds to hundredths: 12.345678 s after the start of 2024 gives t =
    // 1234, and device 42 then gets the id 123400000042.
    qint64 t = asagiBol(asagiBol(simdiMikro(), 1000), 10) - baslangicYuzdelik;
    // Several ids within one hundredth, or a clock set back, count on from the last value, so t
    // may run ahead of the clock until it catches up.
    if (t <= sonDegerim)
        t = sonDegerim + 1;
    sonDegerim = t;
    return t * cihazCarpani + cihazNo;
}

qint64 UniqIdHelper::sonDeger()
{
    return sonDegerim;
}

void UniqIdHelper::setSonDeger(qint64 deger)
{
    // Taken as given, even when lower than the current value; the next id's t is at least deger +
    // 1.
    sonDegerim = deger;
}

void UniqIdHelper::setCihazNoKaynagi(std::function<qint64()> kaynak)
{
    cihazNoKaynagi = std::move(kaynak);
}

void UniqIdHelper::setCihazNo(qint64 no)
{
    cihazNoKaynagi = [no] { return no; };
}

void UniqIdHelper::setSaatKaynagi(std::function<qint64()> kaynak)
{
    saatKaynagi = std::move(kaynak);
}

void UniqIdHelper::setUyariGosterici(std::function<void()> gosterici)
{
    uyariGosterici = std::move(gosterici);
}

void UniqIdHelper::setHataMetniKaynagi(std::function<QString()> kaynak)
{
    hataMetniKaynagi = std::move(kaynak);
}

void UniqIdHelper::sifirla()
{
    // The sources and callbacks that were set stay in place.
    sonDegerim = 0;
    uyariGosterildi = false;
}
