// Times whole distribution runs (building the run and seating everyone) at
// school sizes, and the plain model that searches seats linearly and sorts
// the candidates before every seat, for the ratio.
#include "DagitimKurulum.h"
#include "NaifDagitici.h"
#include "plans/dagitim/DagiticiServis.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>

namespace {

class Evet : public DagitimDialoglari
{
public:
    bool sabitOgrencileriSor(const SabitOgrenciSorusu&) override { return true; }
    bool kaydetOnayiSor(const KaydetOnaySorusu&) override { return true; }
};

// `salon` halls of `bloklar` blocks with `sira` rows, `ogrenci` students spread
// over `ders` courses of uneven size; with `sabit` every student is kept in
// the room of its class (one class per hall). The student records lie in
// memory course after course, as a school's list sorted by class gives them;
// with `dagink` each course's students are scattered over the whole list.
void okul(DagitimKurulum& k, int salon, int bloklar, int sira, int ders, int ogrenci, bool sabit, bool dagink = false)
{
    for (int s = 0; s < salon; ++s)
        k.salonEkle(s + 1, 100 + s, QStringLiteral("A"), QList<qint64>(bloklar, sira));
    std::mt19937 r(7);
    for (int d = 0; d < ders; ++d)
        k.dersEkle(10'000 + d, QStringLiteral("Ders %1").arg(d % 37), 9 + d % 4, 0);
    const int kapasite = bloklar * sira;
    std::vector<int> dersi(ogrenci);
    for (int i = 0; i < ogrenci; ++i)
        dersi[i] = (i % 3 == 0) ? int(r() % std::max(1, ders / 4)) : int(r() % ders);
    std::vector<int> sira_(ogrenci);
    std::iota(sira_.begin(), sira_.end(), 0);
    if (!dagink)
        std::stable_sort(sira_.begin(), sira_.end(), [&](int a, int b) { return dersi[a] < dersi[b]; });
    for (int i : sira_) {
        const int sinifSalonu = sabit ? (i / std::max(1, kapasite)) % salon : 0;
        k.ogrenciEkle(dersi[i], qint64(1 + i % 2), sabit, 100 + sinifSalonu, QStringLiteral("A"));
    }
}

double milisaniye(const std::function<void()>& is)
{
    const auto bas = std::chrono::steady_clock::now();
    is();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count();
}

struct Olcum
{
    double enIyi, ortanca;
    int kayit;
    bool cevap;
};

Olcum olc(DagitimKurulum& k, int tekrar, bool kizErkek, bool masa)
{
    k.plan.setIsKizErkekYanyanaGelmesin(kizErkek);
    k.plan.setIsOgretmenMasasinaOgrenciYerlestir(masa);
    std::vector<double> sureler;
    Olcum o{};
    for (int t = 0; t < tekrar; ++t) {
        k.plan.dagilimlar.clear();
        k.plan.dagilimlar.squeeze();
        QList<DersData> dersler = k.dersDatalari(quint64(t + 1));
        Evet evet;
        sureler.push_back(milisaniye([&] {
            DagiticiServis servis(std::move(dersler), k.plan, k.salonlar, evet);
            o.cevap = servis.dagit();
        }));
        o.kayit = int(k.plan.dagilimlar.size());
    }
    std::sort(sureler.begin(), sureler.end());
    o.enIyi = sureler.front();
    o.ortanca = sureler[sureler.size() / 2];
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // "--tek 1 [n]" (or 2): only the 3,000 (or 30,000) student run, n times,
    // for a profiler or an instruction counter.
    const int tek = app.arguments().indexOf(QStringLiteral("--tek"));
    if (tek > 0 && tek + 1 < app.arguments().size()) {
        const bool buyukMu = app.arguments().at(tek + 1) == QStringLiteral("2");
        DagitimKurulum k;
        okul(k, buyukMu ? 600 : 60, 6, 9, buyukMu ? 400 : 40, buyukMu ? 30000 : 3000, false);
        const int tekrar = (tek + 2 < app.arguments().size()) ? app.arguments().at(tek + 2).toInt() : (buyukMu ? 100 : 1000);
        const Olcum o = olc(k, std::max(1, tekrar), false, false);
        std::printf("%d records: best %.2f ms, median %.2f ms\n", o.kayit, o.enIyi, o.ortanca);
        return 0;
    }

    std::printf("%-52s %9s %9s %8s %12s\n", "run", "best ms", "median ms", "records", "ns/record");

    auto satir = [](const char* ad, const Olcum& o) {
        std::printf("%-52s %9.2f %9.2f %8d %12.0f%s\n", ad, o.enIyi, o.ortanca, o.kayit, o.enIyi * 1e6 / std::max(1, o.kayit),
                    o.cevap ? "" : "  (answered false)");
    };

    DagitimKurulum kucuk;
    okul(kucuk, 60, 6, 9, 40, 3000, false);
    const Olcum a = olc(kucuk, 30, false, false);
    satir("3,000 students, 40 courses, 60 halls x 54 seats", a);
    satir("  same, girls-and-boys and desk options on", olc(kucuk, 30, true, true));

    DagitimKurulum buyuk;
    okul(buyuk, 600, 6, 9, 400, 30000, false);
    const Olcum b = olc(buyuk, 10, false, false);
    satir("30,000 students, 400 courses, 600 halls x 54 seats", b);

    DagitimKurulum kirkDers;
    okul(kirkDers, 600, 6, 9, 40, 30000, false);
    const Olcum b40 = olc(kirkDers, 10, false, false);
    satir("  same seats and students, 40 courses", b40);

    DagitimKurulum dagink;
    okul(dagink, 600, 6, 9, 400, 30000, false, true);
    satir("  same, each course's records scattered in memory", olc(dagink, 10, false, false));

    DagitimKurulum tekSalon;
    okul(tekSalon, 1, 8, 400, 40, 3000, false);
    const Olcum c = olc(tekSalon, 20, false, false);
    satir("3,000 students, 40 courses, one hall of 3,200 seats", c);

    DagitimKurulum sabit;
    okul(sabit, 60, 6, 9, 40, 3000, true);
    satir("3,000 students all fixed, 60 halls x 54 seats", olc(sabit, 30, false, false));

    std::printf("\nratio 30,000 / 3,000 students: %.1f best, %.1f median (seats %d / %d = %.1f)\n", b.enIyi / a.enIyi,
                b.ortanca / a.ortanca, b.kayit, a.kayit, double(b.kayit) / a.kayit);
    std::printf("ratio with 40 courses in both: %.1f best, %.1f median\n", b40.enIyi / a.enIyi, b40.ortanca / a.ortanca);

    // The plain model on the same inputs (courses only, no students drawn).
    double naifKucuk = 1e9, naifTek = 1e9;
    for (int t = 0; t < 3; ++t) {
        naifKucuk = std::min(naifKucuk, milisaniye([&] { naifDagit(kucuk); }));
        naifTek = std::min(naifTek, milisaniye([&] { naifDagit(tekSalon); }));
    }
    std::printf("plain model, 60 halls x 54 seats: %.2f ms (%.1fx the engine)\n", naifKucuk, naifKucuk / a.enIyi);
    std::printf("plain model, one hall of 3,200 seats: %.2f ms (%.1fx the engine)\n", naifTek, naifTek / c.enIyi);
    return 0;
}
