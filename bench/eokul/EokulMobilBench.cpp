// The quick e-Okul import at a school's size: 40 class-branches with 10
// courses each (400 courses) and 1,500 students with 300 px photos, fetched
// from a fake mobile interface on 127.0.0.1, then merged into a school of
// 1,500 stored students. Prints the fetch time, the time per request, the
// client's own share per request, and the merge time.

#include "eokul/SahteMobilSunucu.h"

#include "eokul/mobil/MobilIslemHelper.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/db/Veritabani.h"
#include "foundation/platform/ResimHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/util/UniqIdHelper.h"
#include "records/eokul/EokulIslemleri.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int subeSayisi = 40;
constexpr int dersSayisi = 10;   // per class-branch
constexpr int ogrenciSayisi = 1500;

// Fills the fake server with branches, courses and students. The student number runs on across the
// branches instead of starting again in each, so the 1,500 students carry the numbers 1 to 1500,
// the same ones depoDoldur stores.
void okulKur(SahteMobilSunucu& sunucu)
{
    const QString foto = SahteMobilSunucu::foto(300);
    int no = 1;
    for (int s = 0; s < subeSayisi; ++s) {
        // Ten branches share a grade, and the letter starts again at A with each grade. For s = 23
        // the id is 123, the grade 9 + 2 = 11 and the letter D, which gives "11/D Şubesi".
        SahteMobilSunucu::Sube sube{100 + s, QStringLiteral("%1/%2 Şubesi").arg(9 + s / 10).arg(QChar(u'A' + s % 10)),
                                    9 + s / 10, {}, {}};
        QJsonArray dersler;
        for (int d = 0; d < dersSayisi; ++d)
            dersler.append(QJsonObject{{"DersKodu", d + 1}, {"DersAdi", QStringLiteral("Ders %1").arg(d)}});
        sube.dersler = dersler;
        // Spreads the remainder over the first branches so that the sum is exact: 1500 / 40 is 37
        // with 20 left over, so 20 branches get 38 students and 20 get 37, and 760 + 740 = 1500.
        const int adet = ogrenciSayisi / subeSayisi + (s < ogrenciSayisi % subeSayisi ? 1 : 0);
        for (int i = 0; i < adet; ++i)
            sube.ogrenciler.append({no++, QStringLiteral("Ad"), QStringLiteral("Soyad %1").arg(no), 300});
        sunucu.subeler.append(sube);
    }
}

// Stores students under the same numbers the fake server hands out, but with other names and all
// in 9/A, so the merge at the end of main meets older records that differ from the fetched ones.
void depoDoldur()
{
    QList<OgrenciEntity> ogrenciler;
    for (int i = 1; i <= ogrenciSayisi; ++i) {
        OgrenciEntity o;
        o.numara = i;
        o.adSoyad = QStringLiteral("Eski %1").arg(i);
        o.sinif = 9;
        o.sube = QStringLiteral("A");
        ogrenciler.append(o);
    }
    Veritabani::inst().ogrenci().ekleToplu(ogrenciler);
}

} // namespace

int main(int argc, char** argv)
{
    // Declared first and so destroyed last, after the objects that may still use files in it. The
    // variables below must be set before QApplication is built, because Qt picks its platform
    // plugin there.
    QTemporaryDir ev;
    qputenv("HOME", ev.path().toUtf8());
    qputenv("XDG_DATA_HOME", (ev.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (ev.path() + QStringLiteral("/.config")).toUtf8());
    // A platform chosen by the caller is kept. Without one, offscreen lets the bench run on a
    // machine that has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a buffer each figure appears as soon as it is measured, even when stdout is a pipe.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    GenelAyar::inst().init(nullptr, {}, {});
    UniqIdHelper::setCihazNo(3);
    Veritabani::inst().init(ev.path() + QStringLiteral("/virelsa1.db"));
    depoDoldur();

    SahteMobilSunucu sunucu;
    okulKur(sunucu);
    // The address has to be in the settings before the login below, or the requests would not go
    // to the fake server.
    Yapilandirma::inst().ayarla(QString::fromLatin1(MobilIslemHelper::adresAnahtari), sunucu.adres());

    MobilIslemHelper h;
    // No exec() runs here, so the loop below must deliver the events itself until the continuation
    // sets the flag. The flag is captured by reference and has to outlive the future.
    bool bitti = false;
    h.girisYap(QStringLiteral("a"), QStringLiteral("b")).then([&] { bitti = true; });
    while (!bitti)
        app.processEvents(QEventLoop::AllEvents, 5);
    // Drops the login requests from the record, so that the count taken after the fetch covers
    // bilgileriAl alone.
    sunucu.sunucu.istekler.clear();

    QElapsedTimer t;
    t.start();
    // The flag is still true from the login. Unless it is reset, the wait loop would end at once
    // and the fetch time would be close to zero.
    bitti = false;
    h.bilgileriAl().then([&] { bitti = true; });
    while (!bitti)
        app.processEvents(QEventLoop::AllEvents, 5);
    const qint64 getirmeMs = t.elapsed();
    const int istek = int(sunucu.istekler().size());
    // A reference into the result that h holds, not a copy. first() needs a list that is not
    // empty, so the fetch must have produced at least one school.
    const OkulData& okul = *h.sonucData->okullar.first();
    std::printf("instance: %d class-branches, %d courses, %d students with 300 px photos\n", subeSayisi,
                int(okul.dersler.size()), int(okul.ogrenciler.size()));
    std::printf("fetch: %lld ms for %d requests, %.2f ms per request (fake server on 127.0.0.1 included)\n",
                getirmeMs, istek, double(getirmeMs) / istek);

    // The client's own work per request, without the server: reading one
    // student-list reply of a class-branch and making its students.
    QJsonArray liste;
    for (const auto& o : sunucu.subeler.first().ogrenciler)
        liste.append(QJsonObject{{"Tckn", 1.0}, {"OgrenciNo", o.no}, {"Ad", o.ad}, {"Soyad", o.soyad}, {"Durumu", 1},
                                 {"SinifNo", 9}, {"Fotograf", SahteMobilSunucu::foto(300)}});
    // The reply is built once, outside the timed loop. Each round then parses the same bytes
    // again, so building the JSON does not count as client work.
    const QByteArray govde = QJsonDocument(QJsonObject{{"subeogrencileri", liste}}).toJson(QJsonDocument::Compact);
    constexpr int tekrar = 200;
    t.restart();
    // Adding up the results gives the timed work a visible use, so the loops are not left with
    // values nobody reads.
    int toplam = 0;
    for (int i = 0; i < tekrar; ++i)
        toplam += int(DersOgrencileriListeCevap::oku(mobilJsonNesnesi(govde)).ogrenciler.size());
    const double okuma = double(t.nsecsElapsed()) / 1e6 / tekrar;
    std::printf("client: %.3f ms to read one reply of %d students (%d bytes), without photo thumbnails\n", okuma,
                int(liste.size()), int(govde.size()));
    (void)toplam;

    // Base64 is decoded before the clock restarts, which leaves only the resizing in the figure.
    const QByteArray jpeg = QByteArray::fromBase64(SahteMobilSunucu::foto(300).toLatin1());
    t.restart();
    for (int i = 0; i < tekrar; ++i)
        toplam += int(ResimHelper::boyutlandirSync(jpeg)->size() > 0);
    std::printf("client: %.3f ms per 300 px photo made into a 120 px thumbnail (once per student)\n",
                double(t.nsecsElapsed()) / 1e6 / tekrar);

    t.restart();
    // Merges the data fetched above, so neither the network nor the parsing of replies is in this
    // time.
    EokulIslemleri().kaydet(*h.sonucData);
    const qint64 birlesmeMs = t.elapsed();
    std::printf("merge: %lld ms into a school of %d stored students (%d courses, one transaction)\n", birlesmeMs,
                ogrenciSayisi, int(okul.dersler.size()));
    return 0;
}
