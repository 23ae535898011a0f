/*
 * Sets up a benchmark in two steps around the application object: the constructor changes the
 * environment, which Qt reads when the application starts, and veritabaniniAc then opens settings
 * and data base inside that home. Halls can be added only after the second step.
 */
#include "BenchOkulu.h"

#include "foundation/db/Veritabani.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/util/UniqIdHelper.h"

#include <cstdio>

BenchOkulu::BenchOkulu()
{
    qputenv("HOME", _ev.path().toUtf8());
    qputenv("XDG_DATA_HOME", (_ev.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (_ev.path() + QStringLiteral("/.config")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Unbuffered, so figures already printed survive a crash.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
}

void BenchOkulu::veritabaniniAc(int cihazNo)
{
    GenelAyar::inst().init(nullptr, {}, {});
    UniqIdHelper::setCihazNo(cihazNo);
    Veritabani::inst().init(_ev.path() + QStringLiteral("/virelsa1.db"));
}

QList<SalonEntity> BenchOkulu::salonlarEkle(int adet, int blokSayisi, int siraSayisi)
{
    QList<SalonEntity> salonlar;
    for (int i = 0; i < adet; ++i) {
        SalonEntity s;
        // Whole division: hall 16 gets grade 10 and branch B, as 16 / 15 is 1 and 16 % 15 is 1.
        s.sinif = 9 + i / 15;
        s.sube = QString(QChar(u'A' + i % 15));
        for (int b = 0; b < blokSayisi; ++b) {
            SalonBlokEntity blok;
            blok.blokNo = b;
            blok.siraSayisi = siraSayisi;
            s.bloklar.append(blok);
        }
        salonlar.append(s);
    }
    Veritabani::inst().salon().ekleToplu(salonlar);
    return salonlar;
}
