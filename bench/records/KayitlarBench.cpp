// School records with a school's worth of data: 3000 students in 100
// classes, 200 courses, 120 teachers, 60 halls. Prints each figure with its
// instance size: opening the student list until its first rows are drawn, a
// search keystroke and a class filter change until the new rows are drawn.

#include "BenchOkulu.h"
#include "engine/state/Gezgin.h"
#include "foundation/db/Veritabani.h"
#include "records/excel/OgrenciExcel.h"
#include "records/students/OgrenciListeEkran.h"
#include "reports/documents/excel/ExcelOkuyucu.h"
#include "shell/parts/AnimasyonluListe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <cstdio>

namespace {

constexpr int ogrenciSayisi = 3000;
constexpr int sinifSayisi = 100;
constexpr int dersSayisi = 200;
constexpr int ogretmenSayisi = 120;
constexpr int salonSayisi = 60;

void doldur()
{
    auto& vt = Veritabani::inst();
    QList<OgrenciEntity> ogrenciler;
    for (int i = 0; i < ogrenciSayisi; ++i) {
        OgrenciEntity o;
        o.adSoyad = QStringLiteral("Ogrenci %1").arg(i);
        o.numara = i + 1;
        o.sinif = 9 + (i % sinifSayisi) / 25;
        o.sube = QString(QChar(u'A' + (i % sinifSayisi) % 25));
        ogrenciler.append(o);
    }
    vt.ogrenci().ekleToplu(ogrenciler);
    QList<DersEntity> dersler;
    for (int i = 0; i < dersSayisi; ++i) {
        DersEntity d;
        d.ad = QStringLiteral("Ders %1").arg(i);
        d.sinif = 9 + i % 4;
        for (int k = 0; k < 15; ++k)
            d.ogrenciler.append(DersOgrenciEntity{});
        for (int k = 0; k < 15; ++k)
            d.ogrenciler[k].ogrenciUid = ogrenciler.at((i * 15 + k) % ogrenciSayisi).uid;
        dersler.append(d);
    }
    vt.ders().ekleToplu(dersler);
    QList<OgretmenEntity> ogretmenler;
    for (int i = 0; i < ogretmenSayisi; ++i) {
        OgretmenEntity o;
        o.adSoyad = QStringLiteral("Ogretmen %1").arg(i);
        ogretmenler.append(o);
    }
    vt.ogretmen().ekleToplu(ogretmenler);
    BenchOkulu::salonlarEkle(salonSayisi, 4, 6);
}

// Waits until the list shows `adet` rows (at least its first ones drawn and painted).
double ilkSatirlar(OgrenciListeEkran* e, const QElapsedTimer& t, std::function<bool()> hazir)
{
    while (!hazir())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    e->repaint();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    BenchOkulu okul;
    QApplication app(argc, argv);
    okul.veritabaniniAc(3);
    doldur();
    std::printf("instance: %d students in %d classes, %d courses, %d teachers, %d halls\n", ogrenciSayisi, sinifSayisi,
                dersSayisi, ogretmenSayisi, salonSayisi);

    Gezgin gezgin;
    Gezgin::setAktif(&gezgin);
    gezgin.resize(420, 760);
    gezgin.show();
    (void)QTest::qWaitForWindowExposed(&gezgin);

    QElapsedTimer t;
    t.start();
    auto* e = new OgrenciListeEkran;
    gezgin.push(e);
    const double acilis = ilkSatirlar(e, t, [e] { return !e->liste()->satirlar().isEmpty(); });
    std::printf("%-48s %8.1f ms   (aim < 200 ms)\n", "student list open, first rows drawn (3000)", acilis);
    // Each figure starts from a list drawn to its end.
    auto sakin = [e] {
        for (int i = 0; i < 1000 && e->liste()->satirlar().size() < e->controller()->gosterilenler.size(); ++i)
            QTest::qWait(20);
        if (e->liste()->satirlar().size() != e->controller()->gosterilenler.size())
            std::printf("rows drawn %lld of %lld\n", (long long)e->liste()->satirlar().size(), (long long)e->controller()->gosterilenler.size());
        QTest::qWait(200);
    };
    sakin();
    std::printf("%-48s %8.1f ms\n", "student list, all 3000 rows drawn", t.nsecsElapsed() / 1e6);

    auto olc = [&](const char* ad, std::function<void()> is, int beklenen, const char* hedef) {
        sakin();
        QElapsedTimer s;
        s.start();
        is();
        const double ms = ilkSatirlar(e, s, [&] {
            return e->controller()->gosterilenler.size() == beklenen && !e->liste()->satirlar().isEmpty();
        });
        std::printf("%-48s %8.1f ms   (%s)\n", ad, ms, hedef);
    };
    int bir = 0;
    for (const auto& o : e->controller()->tumKayitlar)
        bir += o->isEslesiyor(QStringLiteral("1")) ? 1 : 0;
    olc("search keystroke '1' (from 3000 rows)", [e] { e->controller()->onTextDegisti(QStringLiteral("1")); }, bir, "aim < 20 ms");
    int onIki = 0;
    for (const auto& o : e->controller()->tumKayitlar)
        onIki += o->isEslesiyor(QStringLiteral("12")) ? 1 : 0;
    olc("search keystroke '12'", [e] { e->controller()->onTextDegisti(QStringLiteral("12")); }, onIki, "aim < 20 ms");
    olc("search cleared (-> 3000 rows)", [e] { e->controller()->onTextDegisti(QString()); }, ogrenciSayisi, "aim < 20 ms");
    olc("class filter 9A (-> 30 rows)",
        [e] { e->controller()->sinifSecildi(AdDeger{QStringLiteral("9A"), QStringLiteral("9A")}); }, 30, "aim < 20 ms");
    olc("class filter all (-> 3000 rows)", [e] { e->controller()->sinifSecildi(e->controller()->sinifSecPair); },
        ogrenciSayisi, "aim < 20 ms");

    // The workbook: export all students, then import that workbook again
    // (read, compare with the stored students, write in one transaction).
    const QList<OgrenciEntity> hepsi = Veritabani::inst().ogrenci().listeleHizli();
    QElapsedTimer x;
    x.start();
    auto kayit = OgrenciExcel::_exceleKaydet(hepsi, QStringLiteral("ogrenciler"));
    while (!kayit.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const std::optional<DosyaData> dosya = kayit.result();
    std::printf("%-48s %8.1f ms   (aim < 1000 ms)\n", "export 3000 students to a workbook (100 sheets)", x.nsecsElapsed() / 1e6);
    if (!dosya)
        return 1;
    x.restart();
    const QList<OgrenciEntity> okunan = OgrenciExcel::oku(ExcelOkuyucu::oku(*dosya->bytes, 2));
    const double okuma = x.nsecsElapsed() / 1e6;
    const bool tamam = OgrenciExcel::birlestir(okunan);
    std::printf("%-48s %8.1f ms   (aim < 1000 ms; reading %.1f ms, %lld rows, %s)\n", "import a 3000-row workbook",
                x.nsecsElapsed() / 1e6, okuma, static_cast<long long>(okunan.size()), tamam ? "merged" : "FAILED");
    return 0;
}
