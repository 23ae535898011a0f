/*
 * Passes a message and the place it arose on to the application's log, unchanged.
 */
#include "reports/documents/RaporKayit.h"

#include "foundation/log/LogHelper.h"

namespace RaporKayit {

void logEkle(const QString& mesaj, const QString& konum)
{
    LogHelper::inst().ekle(mesaj, konum);
}

} // namespace RaporKayit
