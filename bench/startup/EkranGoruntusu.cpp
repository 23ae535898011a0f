// Usage: bench_ekran_goruntusu <output folder>
// For each look (light/dark) and direction (ltr/rtl) shows the welcome view,
// the main screen, the main screen with its side menu, the settings screen,
// the data operations and the file screen in a 420x760 window, and saves
// "<screen>_<look>_<direction>.png" taken from the display with `import`.
#include "engine/state/Gezgin.h"
#include "foundation/db/Veritabani.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/settings/UygulamaAyar.h"
#include "foundation/util/UniqIdHelper.h"
#include "help/sistem/VeritabaniSistem.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "shell/files/DosyaEkran.h"
#include "shell/main/AnaEkran.h"
#include "shell/main/SolMenu.h"
#include "shell/parts/ArayuzKurulumu.h"
#include "shell/root/AnaUygulama.h"
#include "shell/root/KarsilamaEkrani.h"
#include "shell/root/UygulamaBaslat.h"
#include "shell/settings/AyarlarEkran.h"
#include "shell/settings/DataIslemleriEkran.h"
#include "Surum.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Waits with the event loop running, so painting, timers and animations go on meanwhile; a plain
// sleep would freeze the window and the picture would show its old content.
void bekle(int ms)
{
    QTest::qWait(ms);
}

// Takes one picture of whatever the navigator shows at the moment of the call, so the caller puts
// the screen up first. The 700 ms give a new screen time to be laid out and painted. `import` then
// copies the top left 420x760 pixels of the X root window, not of the window itself: anything
// lying over that corner of the display lands in the picture too.
void cek(const QString& klasor, const QString& ad)
{
    bekle(700);
    const QString dosya = QDir(klasor).filePath(ad + QStringLiteral(".png"));
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                                                 QStringLiteral("420x760+0+0"), dosya});
    std::printf("%s\n", qPrintable(dosya));
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir ev;
    // The temporary home is set before the application object and before any service, so settings
    // and data base start out empty and the user's own stay untouched. The folder is removed when
    // `ev` goes out of scope at the end of main.
    qputenv("HOME", ev.path().toUtf8());
    qputenv("XDG_DATA_HOME", (ev.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (ev.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (ev.path() + QStringLiteral("/Documents")).toUtf8());
    QApplication app(argc, argv);
    // The delivered data folder of the build: build/bin/data.
    if (qEnvironmentVariableIsEmpty("VIRELSA_DATA_DIR"))
        qputenv("VIRELSA_DATA_DIR", QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin/data")).toUtf8());
    // Qt puts the application name into its application-specific standard paths, so it is set
    // before the settings and the data base are opened.
    QApplication::setApplicationName(QStringLiteral("virelsa"));
    QApplication::setApplicationVersion(QStringLiteral(VIRELSA_SURUM));
    // Without an argument the pictures go to the current folder.
    const QString cikti = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(cikti);

    auto* gezgin = new Gezgin;
    // No frame and the position 0,0 make the window fill exactly the rectangle that `cek` crops.
    // The size 420x760 stands in both places and must be changed in both.
    gezgin->setWindowFlag(Qt::FramelessWindowHint);
    gezgin->setGeometry(0, 0, 420, 760);
    Gezgin::setAktif(gezgin);
    gezgin->show();
    // Waits until the window system has really exposed the window; without a usable display the
    // run ends here with 1, before any picture is taken.
    if (!QTest::qWaitForWindowExposed(gezgin))
        return 1;

    // Called only so that the instance exists; its result is not needed here.
    DilGenel::inst();
    // The colours come in pairs: white with a light grey, and white with black at alpha 0x1F,
    // which is 31 of 255 or about 12 percent.
    GenelAyar::inst().init(&Dil::inst(), {Qt::white, QColor(0xF6, 0xF6, 0xF6)}, {Qt::white, QColor::fromRgba(0x1F000000)},
                           &UygulamaBaslat::yenidenBaslat);
    ArayuzKurulumu::kur();
    UygulamaBaslat::servisleriBagla();
    UniqIdHelper::setCihazNo(1);
    GenelAyar::inst().dilCevirileriniYukle(std::nullopt, false);
    Veritabani::inst().init();
    VeritabaniSistem::inst().init();
    // The first-run prompts and tours are for a first start, not for these pictures.
    UygulamaAyar ayar;
    // Any fixed installation date will do here; these marks are written before the first screen is
    // built.
    ayar.setKurulumTarihi(1);
    ayar.setIsKullanimOgreticisiGosterildi();
    ayar.setIsOgretmenlerIcinUyariGosterildi();
    ayar.setIsYardimUyari();
    for (const char* k : {"ogretici_ana", "ogretici_sol", "ogretici_dosya"})
        GenelAyar::inst().ayarServis().gosterimKaydet(QString::fromLatin1(k));
    auto* kok = new AnaUygulama(gezgin, QColor::fromRgba(AnaUygulama::tohumRengi), gezgin);
    // The welcome view gets default-constructed start services and no maker for the main screen,
    // since the loop below puts up each screen itself.
    KarsilamaEkrani::servisYapici() = [] { return BaslangicServisleri{}; };
    KarsilamaEkrani::anaEkranYapici() = {};

    // The number goes to the setting, the word into the file name, so both must stay paired. Two
    // looks, two directions and six screens give 24 pictures.
    const struct { int tema; const char* ad; } temalar[] = {{1, "acik"}, {2, "koyu"}};
    const struct { int yon; const char* ad; } yonler[] = {{1, "ltr"}, {2, "rtl"}};
    for (const auto& t : temalar) {
        for (const auto& y : yonler) {
            AyarServis& a = GenelAyar::inst().ayarServis();
            a.setTema(t.tema);
            a.setMetinYonu(y.yon);
            // Applied after both settings are stored and before the screens of this round are
            // built.
            kok->uygula();
            // For the first round this is "_acik_ltr", so its first picture is
            // "karsilama_acik_ltr.png".
            const QString ek = QStringLiteral("_%1_%2").arg(QLatin1String(t.ad), QLatin1String(y.ad));

            // Replacing the whole stack also clears the three screens that the previous round
            // pushed.
            gezgin->replaceAll(new KarsilamaEkrani);
            cek(cikti, QStringLiteral("karsilama") + ek);

            // The pointer is kept because the side menu is opened and closed through this screen.
            // It is valid only while the navigator still holds the screen.
            auto* ana = new AnaEkran;
            gezgin->replaceAll(ana);
            cek(cikti, QStringLiteral("ana") + ek);
            ana->solMenu()->ac();
            cek(cikti, QStringLiteral("ana_solmenu") + ek);
            // Closed again before the next screen is pushed, so that the menu does not reach into
            // the later pictures.
            ana->solMenu()->kapat();

            gezgin->push(new AyarlarEkran);
            cek(cikti, QStringLiteral("ayarlar") + ek);
            gezgin->push(new DataIslemleriEkran);
            cek(cikti, QStringLiteral("dataislemleri") + ek);

            DosyaControllerArguments dosyalar;
            dosyalar.baslik = QStringLiteral("Plan 1");
            // The contents are filler; only name, type and size matter for the picture: 2048 bytes
            // are 2 KiB, 51200 are 50 KiB and 9000 about 8.8 KiB.
            dosyalar.dosyalar = {DosyaData::fromByteArray(QStringLiteral("Oturma Planı"), QByteArray(2048, 'x'), QStringLiteral("pdf")),
                                 DosyaData::fromByteArray(QStringLiteral("Yoklama Listesi"), QByteArray(51200, 'x'), QStringLiteral("pdf")),
                                 DosyaData::fromByteArray(QStringLiteral("Öğrenciler"), QByteArray(9000, 'x'), QStringLiteral("xlsx"))};
            gezgin->push(new DosyaEkran, QVariant::fromValue(dosyalar));
            cek(cikti, QStringLiteral("dosya") + ek);
        }
    }
    // There is no app.exec(): the events were handled inside the waits.
    return 0;
}
