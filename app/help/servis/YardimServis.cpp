#include "help/servis/YardimServis.h"

#include "foundation/settings/GenelAyar.h"
#include "help/servis/YardimAgi.h"

#include <QDateTime>
#include <QDebug>

#include <exception>

YardimServis& YardimServis::inst()
{
    static YardimServis servis;
    return servis;
}

void YardimServis::guncellemeKontrol()
{
    try {
        if (!GenelAyar::inst().isInit())
            return;
        AyarServis& ayar = GenelAyar::inst().ayarServis();
        const qint64 an = simdi ? simdi() : QDateTime::currentSecsSinceEpoch();
        if (an - ayar.guncellemeDialogSonUtc() < 86400)
            return;
        if (YardimAgi::surumManifesti().isEmpty()) {
            qDebug() << "YardimServis->guncellemeKontrol: no version manifest configured";
            return;
        }
        ayar.setGuncellemeDialogSonUtc(an);
    } catch (const std::exception& e) {
        qDebug() << "YardimServis->guncellemeKontrol:" << e.what();
    }
}
