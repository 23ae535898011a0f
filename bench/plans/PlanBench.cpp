// The plan screens' logic on a large school: the editor opened, a plan
// distributed and saved, the plan list opened and re-sorted. Prints each
// figure with its instance size; the best of several runs counts.

#include "BenchOkulu.h"
#include "foundation/db/Veritabani.h"
#include "foundation/ui/DialogSunucu.h"
#include "plans/edit/PlanEditController.h"
#include "plans/list/PlanListeController.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Fills a database with a large school and times the controllers behind the plan editor and the
// plan list, without showing a window. The stages build on each other: the distribution runs save
// real plans, one of these is copied until the list has 100, and the list and sort timings read
// those. A measuring function starts its own clock, so work done before that stays out of the
// figure. A dialog server that replies at once stays installed throughout, so that a question
// cannot hold up a run.
constexpr int sinifSayisi = 60;      // 15 classes in each of 4 grades
constexpr int sinifMevcudu = 50;     // 3,000 students
constexpr int dersSayisi = 200;      // 50 per grade, each taken by 2 classes
constexpr int ogretmenSayisi = 120;  // each with 40 timetable cells
constexpr int salonSayisi = 60;      // 6 blocks x 9 rows = 54 seats each
constexpr int planSayisi = 100;
// Not constant: the first program argument replaces it.
int tekrar = 5;

// Answers every question of a run with yes and shows nothing.
class EvetSunucu : public DialogSunucu
{
public:
    bool baglamVar() const override { return true; }
    std::optional<bool> mesajGoster(const MesajDialogIstegi&) override { return true; }
    void mesajKapat(std::optional<bool>) override {}
    // An empty optional gives the caller no name; the number and date questions below are answered
    // likewise.
    std::optional<QString> adSor(AdDialogModel&) override { return std::nullopt; }
    std::optional<int> adetSor(AdedDialogModel&) override { return std::nullopt; }
    void toastGoster(const ToastIstegi&) override {}
    void toastlariKapat() override {}
    std::optional<QDate> tarihSec(const TarihIstegi&) override { return std::nullopt; }
};

QString sube(int i)
{
    // The letter starts again at A with each grade: class 17 is the third of grade 10, so 10C.
    return QString(QChar(u'A' + i % 15));
}

// Students go in before courses because the course links carry their uids.
void doldur()
{
    Veritabani& vt = Veritabani::inst();
    QList<OgrenciEntity> ogrenciler;
    for (int s = 0; s < sinifSayisi; ++s)
        for (int i = 0; i < sinifMevcudu; ++i) {
            OgrenciEntity o;
            // A class has 50 students, fewer than the step of 100, so numbers stay unique: the
            // fifth student of class 17 gets 1705.
            o.numara = s * 100 + i + 1;
            o.sinif = 9 + s / 15;
            o.sube = sube(s);
            o.adSoyad = QStringLiteral("Student %1").arg(o.numara);
            o.cinsiyet = i % 2 + 1;
            ogrenciler << o;
        }
    vt.ogrenci().ekleToplu(ogrenciler);
    QList<DersEntity> dersler;
    for (int d = 0; d < dersSayisi; ++d) {
        DersEntity ders;
        const int sinif = d / 50;
        ders.sinif = 9 + sinif;
        ders.ad = QStringLiteral("Course %1").arg(d);
        for (int k = 0; k < 2; ++k) {
            // The two classes are neighbours within the course's grade, and the last wraps to the
            // first: course 59 gives classes 29 and 15, which are 10O and 10A.
            const int s = sinif * 15 + (d + k) % 15;
            for (int i = 0; i < sinifMevcudu; ++i) {
                DersOgrenciEntity bag;
                bag.ogrenciUid = ogrenciler.at(s * sinifMevcudu + i).uid;
                ders.ogrenciler << bag;
            }
        }
        dersler << ders;
    }
    vt.ders().ekleToplu(dersler);
    QList<OgretmenEntity> ogretmenler;
    for (int t = 0; t < ogretmenSayisi; ++t) {
        OgretmenEntity o;
        o.adSoyad = QStringLiteral("Teacher %1").arg(t);
        for (int gun = 0; gun < 5; ++gun)
            for (int saat = 1; saat <= 8; ++saat) {
                OgretmenProgramEntity p;
                p.gun = gun;
                p.saat = saat;
                // gun * 8 + saat runs from 1 to 40, below the 60 classes, so a teacher meets 40
                // different classes. Teacher 0 in the last cell gets class 40, which is 11K.
                const int s = (t + gun * 8 + saat) % sinifSayisi;
                p.sinifSube = QString::number(9 + s / 15) + sube(s);
                o.programlar << p;
            }
        ogretmenler << o;
    }
    vt.ogretmen().ekleToplu(ogretmenler);
    BenchOkulu::salonlarEkle(salonSayisi, 6, 9);
}

double enIyi(const std::function<double()>& olc)
{
    std::vector<double> v;
    for (int i = 0; i < tekrar; ++i)
        v.push_back(olc());
    // Needs at least one run, since the minimum of an empty vector cannot be dereferenced; main
    // keeps tekrar at 1 or more.
    return *std::min_element(v.begin(), v.end());
}

double ms(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

// Expects a controller whose records are loaded, as it walks the course groups and takes the first
// hall group.
void hazirla(PlanEditController& c)
{
    c.adDegisti(QStringLiteral("Midterm"));
    c.setTarih(QDateTime(QDate(2026, 3, 2), QTime(12, 0)).toSecsSinceEpoch());
    c.saatDegisti(QStringLiteral("3"));
    for (auto& [sinif, gruplar] : c.dersGruplari)
        for (const auto& g : gruplar)
            g->hepsiniSec(true);
    // The ticks are set on the items directly and reported once, so the cost is that of one
    // change, not of 200.
    c.onDersSecim();
    for (SecimItem& item : c.salonGruplari.first()->itemler)
        item.secili = true;
    c.onSalonSecim();
}

void bosalt()
{
    // Handling one event can queue another, so a few passes let such follow-up work run too.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    BenchOkulu okul;
    QApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, which becomes a single run.
    if (argc > 1)
        tekrar = std::max(1, atoi(argv[1]));
    okul.veritabaniniAc(3);
    EvetSunucu sunucu;
    DialogSunucu::kur(&sunucu);
    doldur();
    std::printf("instance: %d students, %d courses (%d links), %d teachers (40 timetable cells each), %d halls (%d seats)\n",
                sinifSayisi * sinifMevcudu, dersSayisi, dersSayisi * 2 * sinifMevcudu, ogretmenSayisi, salonSayisi,
                salonSayisi * 54);

    const double acilis = enIyi([] {
        PlanEditController c;
        QElapsedTimer t;
        t.start();
        c.yuklendiCalistir();
        return ms(t);
    });
    std::printf("%-52s %8.1f ms   (aim < 300 ms)\n", "editor ready (all records read, groups, proctors)", acilis);

    double secim = 0;
    // The runs use a new controller each, so none starts from an earlier distribution. Loading is
    // outside both clocks. secim is overwritten by each run and ends as the last one's time, while
    // dagitim is the fastest.
    const double dagitim = enIyi([&secim] {
        PlanEditController c;
        c.yuklendiCalistir();
        QElapsedTimer s;
        s.start();
        hazirla(c);
        secim = ms(s);
        QElapsedTimer t;
        t.start();
        if (!c.dagit() || !Veritabani::inst().plan().ekle(c.plan))
            std::printf("distribution or save failed\n");
        return ms(t);
    });
    std::printf("%-52s %8.1f ms   (one tick of every course and hall)\n", "choosing 200 courses and 60 halls", secim);
    std::printf("%-52s %8.1f ms   (aim < 100 ms)\n", "distribute 3000 students and save 3240 seats", dagitim);

    // The plan list: 100 plans of 3,000 seats (those saved above included).
    Veritabani& vt = Veritabani::inst();
    PlanEntity ornek = vt.plan().listele(true).first();
    // Counting starts at the plans already saved: with the default five runs, 95 copies are added.
    for (int i = int(vt.plan().kayitSayisi()); i < planSayisi; ++i) {
        PlanEntity p = ornek;
        // The uids of the plan, its seats and its duties are cleared so that the copy does not
        // carry the identity of the sample's rows.
        p.uid = 0;
        p.ad = QStringLiteral("Plan %1").arg(i);
        // The date is in seconds, so plan 40 moves on by 3 days. Together with the lesson hour
        // this gives the copies distinct sort keys.
        p.tarih += (i % 37) * 86400;
        p.saat = i % 8 + 1;
        p.dagilimlar = p.dagilimlar.mid(0, 3000);
        for (auto& d : p.dagilimlar)
            d.uid = 0;
        for (auto& g : p.gorevler)
            g.uid = 0;
        vt.plan().ekle(p);
    }
    std::printf("instance: %lld plans, %lld seat rows\n", (long long)vt.plan().kayitSayisi(),
                (long long)vt.planDagilim().kayitSayisi());

    const double liste = enIyi([] {
        PlanListeController c;
        QElapsedTimer t;
        t.start();
        c.yukle();
        // Ends only once 100 plans are shown, which is why the list was filled up to planSayisi
        // first.
        while (c.gosterilenler.size() < planSayisi)
            QCoreApplication::processEvents();
        // Read before kapat, so closing the list is not counted.
        const double sure = ms(t);
        c.kapat();
        return sure;
    });
    std::printf("%-52s %8.1f ms   (aim < 100 ms)\n", "plan list open (100 plans, read and sorted)", liste);

    PlanListeController c;
    c.yukle();
    bosalt();
    int tur = 0;
    const double siralama = enIyi([&c, &tur] {
        QElapsedTimer t;
        t.start();
        // The sort type goes round 0, 1, 2, so consecutive runs ask for different orders; the
        // event passes that follow are part of the time.
        c.siralamaTypeAyari(tur++ % 3);
        bosalt();
        return ms(t);
    });
    std::printf("%-52s %8.2f ms   (aim < 20 ms)\n", "sort change (plans read again, without seats)", siralama);
    const double eski = enIyi([] {
        QElapsedTimer t;
        t.start();
        const auto planlar = Veritabani::inst().plan().listele(true);
        return ms(t);
    });
    std::printf("%-52s %8.2f ms   (ratio %.0fx)\n", "reference: reading every plan with its seats", eski, eski / siralama);
    c.kapat();
    // The installed server is a local of main, so the pointer is withdrawn before it goes out of
    // scope.
    DialogSunucu::kur(nullptr);
    return 0;
}
