#include "reports/documents/RaporKayit.h"

#include <QDebug>

namespace RaporKayit {

void logEkle(const QString& mesaj, const QString& konum)
{
    qWarning().noquote() << konum << mesaj;
}

} // namespace RaporKayit
