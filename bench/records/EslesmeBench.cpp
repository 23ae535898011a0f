// Pairing stored records with rows that share a key: 10000 stored students
// of one number, each moved up a grade, the rows sorted by name (all of
// distinct names; all of one name, so that every pairing ties; of 80
// names in two branches moved on, the largest group solved exactly); 2000
// stored teachers of one name (20 lessons each in a week of 5 days of 8
// hours), each row with one lesson's class changed, the rows shuffled; 2000
// stored teachers of one name sharing one such timetable, every row with the
// same lesson's class changed, so that every pairing ties; a school of 1,200
// numbered by each class's list order with a newcomer in two classes and
// namesakes across classes, and the same school moved up with one number in
// ten corrected; a school of 30,000 of 9,000 names moved up a
// grade, one row in seven without its number, the sheet in reverse order; a
// class-order school of 3,000 moved up, four leaving and three coming to
// each class, numbered again. The book's move is read within each
// pairing's time. Prints the milliseconds of each pairing and the aim of
// 500 ms.

#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/OgretmenEntity.h"
#include "foundation/util/OgrenciEslesme.h"
#include "records/excel/OgretmenExcel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <functional>
#include <numeric>
#include <cstdio>
#include <random>

namespace {

constexpr int ogrenciSayisi = 10000;
constexpr int ogretmenSayisi = 2000;
constexpr int hedefMs = 500;

// Stored students and their rows, each row knowing its child's record;
// prints the milliseconds and how many records took their own child's row.
void okulEsle(const char* ad, const QList<OgrenciEntity>& kayitlilar, const QList<OgrenciEntity>& satirlar,
              const QList<qint64>& satirinKaydi)
{
    QElapsedTimer t;
    t.start();
    const auto k = OgrenciEslesme::eslestir(kayitlilar, satirlar);
    const qint64 ms = t.elapsed();
    qsizetype kendi = 0;
    for (const auto& [e, n] : k.eslesmeler)
        kendi += kayitlilar.at(e).uid == satirinKaydi.at(n);
    std::printf("%s: %lld stored, %lld rows, paired %lld (own child %lld), offered for deletion %lld, in %lld ms "
                "(aim %d ms)\n",
                ad, qint64(kayitlilar.size()), qint64(satirlar.size()), qint64(k.eslesmeler.size()), qint64(kendi),
                qint64(k.silinecekler.size()), ms, hedefMs);
}

// Stored students of one number and rows made from them by `degistir`,
// sorted by name.
void ogrencileriEsle(const char* ad, const std::function<void(OgrenciEntity&, int)>& kur,
                     const std::function<void(OgrenciEntity&)>& degistir)
{
    QList<OgrenciEntity> kayitlilar;
    for (int i = 0; i < ogrenciSayisi; ++i) {
        OgrenciEntity o;
        o.uid = i + 1;
        o.numara = 101;
        o.sinif = 9;
        kur(o, i);
        kayitlilar << o;
    }
    QList<OgrenciEntity> satirlar;
    for (OgrenciEntity o : kayitlilar) {
        degistir(o);
        satirlar << o;
    }
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [](const OgrenciEntity& a, const OgrenciEntity& b) { return a.adSoyad < b.adSoyad; });
    QList<qint64> satirinKaydi;
    for (OgrenciEntity& o : satirlar) {
        satirinKaydi << o.uid;
        o.uid = 0;
    }
    okulEsle((QByteArray("students of one number") + ad).constData(), kayitlilar, satirlar, satirinKaydi);
}

// 20 lessons in a week of 5 days of 8 hours, in classes 9A to 12F.
QList<OgretmenProgramEntity> rastgeleProgram(std::mt19937& rastgele)
{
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
    return program;
}

// Stored teachers of one name with the given timetables, each row its
// stored teacher's with the class of the lesson `degisen` gives changed;
// `sayilan` tells a pair that counts as right. Prints the milliseconds.
void ogretmenleriEsle(const char* ad, const char* dogruAdi, const QList<QList<OgretmenProgramEntity>>& programlar,
                      const std::function<int()>& degisen, bool karistir,
                      const std::function<bool(const OgretmenEntity&, const OgretmenEntity&)>& sayilan)
{
    QList<OgretmenEntity> kayitlilar;
    for (qsizetype i = 0; i < programlar.size(); ++i) {
        OgretmenEntity o;
        o.uid = i + 1;
        o.adSoyad = QStringLiteral("Mehmet Yılmaz");
        o.programlar = programlar.at(i);
        kayitlilar << o;
    }
    QList<OgretmenEntity> satirlar;
    for (OgretmenEntity o : kayitlilar) {
        o.programlar[degisen()].sinifSube = QStringLiteral("12Z");
        satirlar << o;
    }
    if (karistir)
        std::shuffle(satirlar.begin(), satirlar.end(), std::mt19937(3));
    for (OgretmenEntity& o : satirlar)
        o.uid = 0;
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
    for (const auto& [e, n] : k.eslesmeler)
        dogru += sayilan(k.mevcutlar().at(e), k.yeniler().at(n)) ? 1 : 0;
    std::printf("teachers of one name%s: %lld, paired %lld (%s %lld) in %lld ms (aim %d ms)\n", ad,
                qint64(programlar.size()), qint64(k.eslesmeler.size()), dogruAdi, qint64(dogru), ms, hedefMs);
}

void ogretmenler()
{
    std::mt19937 rastgele(7);
    QList<QList<OgretmenProgramEntity>> programlar;
    for (int i = 0; i < ogretmenSayisi; ++i)
        programlar << rastgeleProgram(rastgele);
    ogretmenleriEsle("", "own row", programlar, [&rastgele] { return int(rastgele() % 20); }, true,
                     [](const OgretmenEntity& m, const OgretmenEntity& y) {
                         int ayni = 0;
                         for (const OgretmenProgramEntity& p : y.programlar)
                             for (const OgretmenProgramEntity& q : m.programlar)
                                 ayni += p.gun == q.gun && p.saat == q.saat && p.sinifSube == q.sinifSube;
                         return ayni >= 19;
                     });
    // Every stored teacher agrees alike with every row: the rows go to the
    // stored teachers in the export's order.
    std::mt19937 tek(11);
    const QList<OgretmenProgramEntity> program = rastgeleProgram(tek);
    qsizetype sira = 0;
    ogretmenleriEsle(" and timetable", "in order", QList<QList<OgretmenProgramEntity>>(ogretmenSayisi, program),
                     [] { return 5; }, false,
                     [&sira](const OgretmenEntity& m, const OgretmenEntity&) { return m.uid == ++sira; });
}

void ogrenciler()
{
    // Each moved up a grade: each agrees with its own row only.
    ogrencileriEsle(
        "",
        [](OgrenciEntity& o, int i) {
            o.sube = QString(QChar(u'A' + i % 10));
            o.adSoyad = QStringLiteral("Öğrenci %1").arg(i);
            o.cinsiyet = 1 + i % 2;
        },
        [](OgrenciEntity& o) { o.sinif = 10; });
    // One name, class and gender for all, moved up a grade: every pairing ties.
    ogrencileriEsle(
        " and name", [](OgrenciEntity& o, int) { o.sube = QStringLiteral("A"), o.adSoyad = QStringLiteral("Deniz Su"); },
        [](OgrenciEntity& o) { o.sinif = 10; });
    // 80 names in two branches, 62 or 63 children of each, the branch
    // letters moved on: 160 kinds a side, the most that are solved exactly.
    ogrencileriEsle(
        " and 80 names",
        [](OgrenciEntity& o, int i) {
            o.sube = QString(QChar(u'A' + (i / 80) % 2));
            o.adSoyad = QStringLiteral("Öğrenci %1").arg(i % 80);
            o.cinsiyet = 1;
        },
        [](OgrenciEntity& o) { o.sube = QString(QChar(o.sube.at(0).unicode() + 1)); });
}

void okullar()
{
    // 32 classes of 38 numbered in list order; a newcomer in 9B and 10C
    // moves the numbers after her; an "Elif Yılmaz" in 9B and 10C and
    // namesakes across the classes.
    {
        QList<OgrenciEntity> kayitlilar, satirlar;
        QList<qint64> satirinKaydi;
        for (int sinif = 9; sinif <= 12; ++sinif)
            for (int s = 0; s < 8; ++s) {
                const bool yeniGelen = (sinif == 9 && s == 1) || (sinif == 10 && s == 2);
                int numara = 1;
                for (int i = 0; i < 38; ++i) {
                    OgrenciEntity o;
                    o.uid = kayitlilar.size() + 1;
                    o.adSoyad = i == 20 && yeniGelen ? QStringLiteral("Elif Yılmaz")
                                                     : QStringLiteral("Öğrenci %1").arg((i * 7 + s) % 60);
                    o.sinif = sinif;
                    o.sube = QString(QChar(u'A' + s));
                    o.cinsiyet = 1 + i % 2;
                    o.numara = i + 1;
                    kayitlilar << o;
                    if (yeniGelen && i == 5) {
                        OgrenciEntity g = o;
                        g.uid = 0;
                        g.adSoyad = QStringLiteral("Yeni Gelen");
                        g.numara = numara++;
                        satirlar << g;
                        satirinKaydi << 0;
                    }
                    satirinKaydi << o.uid;
                    o.uid = 0;
                    o.numara = numara++;
                    satirlar << o;
                }
            }
        okulEsle("school of 1,200 numbered by class order", kayitlilar, satirlar, satirinKaydi);
        // The same school moved up a grade: 12th grade leaves, 304 newcomers
        // fill 9th grade, and one number in ten is corrected.
        std::mt19937 rastgele(3);
        QList<OgrenciEntity> terfi;
        QList<qint64> terfiKaydi;
        for (int s = 0; s < 8; ++s)
            for (int i = 0; i < 38; ++i) {
                OgrenciEntity o;
                o.adSoyad = QStringLiteral("Yeni %1").arg(s * 38 + i);
                o.sinif = 9;
                o.sube = QString(QChar(u'A' + s));
                o.cinsiyet = 1 + i % 2;
                o.numara = i + 1;
                terfi << o;
                terfiKaydi << 0;
            }
        for (const OgrenciEntity& k : std::as_const(kayitlilar)) {
            if (k.sinif == 12)
                continue;
            OgrenciEntity o = k;
            o.uid = 0;
            o.sinif += 1;
            if (rastgele() % 10 == 0)
                o.numara = 500 + int(rastgele() % 400);
            terfi << o;
            terfiKaydi << k.uid;
        }
        okulEsle("school of 1,200 moved up, one number in ten corrected", kayitlilar, terfi, terfiKaydi);
    }
    // 30,000 children of 9,000 names, each moved up a grade; one row in
    // seven has lost its number; the sheet in reverse order.
    {
        std::mt19937 rastgele(5);
        QList<OgrenciEntity> kayitlilar, satirlar;
        QList<qint64> satirinKaydi;
        for (int i = 0; i < 30000; ++i) {
            OgrenciEntity o;
            o.uid = i + 1;
            o.numara = 1000 + i;
            o.adSoyad = QStringLiteral("Öğrenci %1").arg(int(rastgele() % 9000));
            o.sinif = 9 + int(rastgele() % 3);
            o.sube = QString(QChar(u'A' + int(rastgele() % 10)));
            o.cinsiyet = 1 + int(rastgele() % 2);
            kayitlilar << o;
            o.sinif += 1;
            if (rastgele() % 7 == 0)
                o.numara = 0;
            satirinKaydi.prepend(o.uid);
            o.uid = 0;
            satirlar.prepend(o);
        }
        okulEsle("school of 30,000 moved up, one number in seven blank", kayitlilar, satirlar, satirinKaydi);
    }
    // 3,000 children in 40 classes (9A to 12J) numbered 1, 2, 3... in each
    // class's name order, of 20,000 names; the school moved up: 12th grade
    // leaves, a new 9th grade comes, and every class is numbered again.
    {
        std::mt19937 rastgele(9);
        const auto adsiz = [&rastgele] { return QStringLiteral("Öğrenci %1").arg(int(rastgele() % 20000)); };
        const auto numarala = [](QList<OgrenciEntity>& sinif) {
            std::stable_sort(sinif.begin(), sinif.end(),
                             [](const OgrenciEntity& a, const OgrenciEntity& b) { return a.adSoyad < b.adSoyad; });
            for (qsizetype i = 0; i < sinif.size(); ++i)
                sinif[i].numara = i + 1;
        };
        QList<OgrenciEntity> kayitlilar, satirlar;
        QList<qint64> satirinKaydi;
        for (int sinif = 9; sinif <= 12; ++sinif)
            for (int s = 0; s < 10; ++s) {
                QList<OgrenciEntity> l;
                for (int i = 0; i < 75; ++i) {
                    OgrenciEntity o;
                    o.uid = kayitlilar.size() + l.size() + 1;
                    o.adSoyad = adsiz();
                    o.sinif = sinif;
                    o.sube = QString(QChar(u'A' + s));
                    o.cinsiyet = 1 + int(rastgele() % 2);
                    l << o;
                }
                numarala(l);
                kayitlilar << l;
                if (sinif == 12)
                    continue;
                for (OgrenciEntity& o : l)
                    o.sinif += 1;
                if (sinif == 9) {
                    QList<OgrenciEntity> yeni;
                    for (int i = 0; i < 75; ++i) {
                        OgrenciEntity o;
                        o.adSoyad = adsiz();
                        o.sinif = 9;
                        o.sube = QString(QChar(u'A' + s));
                        o.cinsiyet = 1 + int(rastgele() % 2);
                        yeni << o;
                    }
                    numarala(yeni);
                    for (const OgrenciEntity& o : yeni) {
                        satirinKaydi << 0;
                        satirlar << o;
                    }
                }
                // Four leave and three come to each class moved up.
                for (int k = 0; k < 4; ++k)
                    l.removeAt(qsizetype(rastgele() % quint32(l.size())));
                for (int k = 0; k < 3; ++k) {
                    OgrenciEntity o;
                    o.adSoyad = adsiz();
                    o.sinif = sinif + 1;
                    o.sube = QString(QChar(u'A' + s));
                    o.cinsiyet = 1 + int(rastgele() % 2);
                    l << o;
                }
                numarala(l);
                for (OgrenciEntity o : l) {
                    satirinKaydi << o.uid;
                    o.uid = 0;
                    satirlar << o;
                }
            }
        okulEsle("class-order school of 3,000 moved up and numbered again", kayitlilar, satirlar, satirinKaydi);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ogrenciler();
    okullar();
    ogretmenler();
    return 0;
}
