// Pairing stored records with rows that share a key: 10000 stored students
// of one number, each moved up a grade, the rows sorted by name; 2000
// stored teachers of one name (20 lessons each in a week of 5 days of 8
// hours), each row with one lesson's class changed, the rows shuffled; 2000
// stored teachers of one name sharing one such timetable, every row with the
// same lesson's class changed, so that every pairing ties. Prints the
// milliseconds of each pairing and the aim of 500 ms.

#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/OgretmenEntity.h"
#include "foundation/util/OgrenciEslesme.h"
#include "records/excel/OgretmenExcel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <numeric>
#include <cstdio>
#include <random>

namespace {

constexpr int ogrenciSayisi = 10000;
constexpr int ogretmenSayisi = 2000;
constexpr int hedefMs = 500;

void ogrenciler()
{
    QList<OgrenciEntity> kayitlilar;
    for (int i = 0; i < ogrenciSayisi; ++i) {
        OgrenciEntity o;
        o.uid = i + 1;
        o.numara = 101;
        o.sinif = 9;
        o.sube = QString(QChar(u'A' + i % 10));
        o.adSoyad = QStringLiteral("Öğrenci %1").arg(i);
        o.cinsiyet = 1 + i % 2;
        kayitlilar << o;
    }
    QList<OgrenciEntity> satirlar;
    for (OgrenciEntity o : kayitlilar) {
        o.uid = 0;
        o.sinif = 10;
        satirlar << o;
    }
    std::sort(satirlar.begin(), satirlar.end(),
              [](const OgrenciEntity& a, const OgrenciEntity& b) { return a.adSoyad < b.adSoyad; });
    QElapsedTimer t;
    t.start();
    const auto k = OgrenciEslesme::eslestir(kayitlilar, satirlar);
    const qint64 ms = t.elapsed();
    qsizetype dogru = 0;
    for (const auto& [e, n] : k.eslesmeler)
        dogru += kayitlilar.at(e).adSoyad == satirlar.at(n).adSoyad;
    std::printf("students of one number: %d, paired %lld (own row %lld) in %lld ms (aim %d ms)\n", ogrenciSayisi,
                qint64(k.eslesmeler.size()), qint64(dogru), ms, hedefMs);
}

void ogretmenler()
{
    std::mt19937 rastgele(7);
    QList<OgretmenEntity> kayitlilar;
    for (int i = 0; i < ogretmenSayisi; ++i) {
        OgretmenEntity o;
        o.uid = i + 1;
        o.adSoyad = QStringLiteral("Mehmet Yılmaz");
        QList<int> saatler(40);
        std::iota(saatler.begin(), saatler.end(), 0);
        std::shuffle(saatler.begin(), saatler.end(), rastgele);
        for (int d = 0; d < 20; ++d) {
            OgretmenProgramEntity p;
            p.gun = saatler.at(d) / 8;
            p.saat = 1 + saatler.at(d) % 8;
            p.sinifSube = QStringLiteral("%1%2").arg(9 + rastgele() % 4).arg(QChar(char16_t(u'A' + rastgele() % 6)));
            o.programlar << p;
        }
        kayitlilar << o;
    }
    QList<OgretmenEntity> satirlar;
    for (OgretmenEntity o : kayitlilar) {
        o.uid = 0;
        o.programlar[rastgele() % 20].sinifSube = QStringLiteral("12Z");
        satirlar << o;
    }
    std::shuffle(satirlar.begin(), satirlar.end(), rastgele);
    // The whole week read for every row, as the import of the program's
    // own book reads it.
    OgretmenExcel::Okuma okuma;
    okuma.ogretmenler = satirlar;
    okuma.gunlukDersSayisi = 8;
    okuma.okunanHucreler = QList<int>(satirlar.size(), 7 * 8);
    QElapsedTimer t;
    t.start();
    const auto k = OgretmenExcel::eslestir(kayitlilar, okuma);
    const qint64 ms = t.elapsed();
    qsizetype dogru = 0;
    for (const auto& [e, n] : k.eslesmeler) {
        int ayni = 0;
        for (const OgretmenProgramEntity& p : k.yeniler().at(n).programlar)
            for (const OgretmenProgramEntity& q : k.mevcutlar().at(e).programlar)
                ayni += p.gun == q.gun && p.saat == q.saat && p.sinifSube == q.sinifSube;
        dogru += ayni >= 19;
    }
    std::printf("teachers of one name: %d, paired %lld (own row %lld) in %lld ms (aim %d ms)\n", ogretmenSayisi,
                qint64(k.eslesmeler.size()), qint64(dogru), ms, hedefMs);
}

// Every stored teacher agrees alike with every row: the rows go to the
// stored teachers in the export's order.
void esProgramliOgretmenler()
{
    std::mt19937 rastgele(11);
    QList<int> saatler(40);
    std::iota(saatler.begin(), saatler.end(), 0);
    std::shuffle(saatler.begin(), saatler.end(), rastgele);
    QList<OgretmenProgramEntity> program;
    for (int d = 0; d < 20; ++d) {
        OgretmenProgramEntity p;
        p.gun = saatler.at(d) / 8;
        p.saat = 1 + saatler.at(d) % 8;
        p.sinifSube = QStringLiteral("%1%2").arg(9 + rastgele() % 4).arg(QChar(char16_t(u'A' + rastgele() % 6)));
        program << p;
    }
    QList<OgretmenEntity> kayitlilar;
    for (int i = 0; i < ogretmenSayisi; ++i) {
        OgretmenEntity o;
        o.uid = i + 1;
        o.adSoyad = QStringLiteral("Mehmet Yılmaz");
        o.programlar = program;
        kayitlilar << o;
    }
    QList<OgretmenEntity> satirlar;
    for (OgretmenEntity o : kayitlilar) {
        o.uid = 0;
        o.programlar[5].sinifSube = QStringLiteral("12Z");
        satirlar << o;
    }
    OgretmenExcel::Okuma okuma;
    okuma.ogretmenler = satirlar;
    okuma.gunlukDersSayisi = 8;
    okuma.okunanHucreler = QList<int>(satirlar.size(), 7 * 8);
    QElapsedTimer t;
    t.start();
    const auto k = OgretmenExcel::eslestir(kayitlilar, okuma);
    const qint64 ms = t.elapsed();
    qsizetype sirali = 0;
    for (const auto& [e, n] : k.eslesmeler)
        sirali += k.mevcutlar().at(e).uid == n + 1;
    std::printf("teachers of one name and timetable: %d, paired %lld (in order %lld) in %lld ms (aim %d ms)\n",
                ogretmenSayisi, qint64(k.eslesmeler.size()), qint64(sirali), ms, hedefMs);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ogrenciler();
    ogretmenler();
    esProgramliOgretmenler();
    return 0;
}
