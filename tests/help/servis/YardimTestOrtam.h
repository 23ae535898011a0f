/*
 * Gives the help tests a scripted dialog presenter, a recording platform and a fake HTTP server on
 * top of the settings fixture. SetUp installs the first two as the active services, and bekle()
 * waits for a future.
 */
#pragma once

#include "support/AyarTestOrtam.h"
#include "support/SahteHttpSunucu.h"
#include "support/SenaryoSunucu.h"

#include "foundation/store/GenelKutuServis.h"
#include "support/LogKayitlari.h"

#include <QCoreApplication>
#include <QFuture>

// Settings, a scripted dialog presenter, a platform that records the pages
// it opens, and a fake server on 127.0.0.1.
class YardimTestOrtam : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        DialogSunucu::kur(&sunum);
        PlatformServis::kur(&platform);
    }

    template <typename T>
    static T bekle(QFuture<T> f)
    {
        // Events are processed while waiting, because a blocking wait would stop replies that are
        // delivered through this thread's event loop.
        while (!f.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return f.result();
    }
    static void bekle(QFuture<void> f)
    {
        while (!f.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    static QStringList loglar(const QString& konum) { return logMesajlari(konum); }

    SenaryoSunucu sunum;
    SahtePlatform platform;
    SahteHttpSunucu sunucu;
};
