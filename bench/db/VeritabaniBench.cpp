// Exam data base: the table layer against the same work done with raw SQLite
// calls in one transaction. Prints each figure with its instance size.

#include "foundation/db/Veritabani.h"
#include "foundation/util/UniqIdHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int ogrenciSayisi = 10000;
constexpr int dersBasinaOgrenci = 3;
// 54 seats in each of 60 halls (60 x 54 = 3240); planYap and hamPlanKaydet both divide by 54 to
// find the hall.
constexpr int koltukSayisi = 3240;
constexpr int gorevSayisi = 60;
// Runs per figure; the best one counts. A busy machine wants more: bench_db <runs>.
int tekrar = 5;

// Best times of one piece of work in milliseconds, done through the table layer and done raw.
struct Sonuc
{
    double katman = 0;
    double ham = 0;
};

// The list must not be empty, as there would be no element to read. The callers push one time per
// run, and main keeps the number of runs at 1 or more.
double enIyi(std::vector<double> v)
{
    return *std::min_element(v.begin(), v.end());
}

// The ratio is layer over raw: 30 ms against 20 ms prints 1.50, so a figure above 1 is what the
// layer costs on top of SQLite.
void yazdir(const char* ad, const Sonuc& s)
{
    std::printf("%-52s layer %8.2f ms   raw %8.2f ms   ratio %5.2f\n", ad, s.katman, s.ham, s.katman / s.ham);
}

// Opens a fresh file through the table layer and runs `hazirla` then times `olc`.
double katmanOlc(const QString& yol, const std::function<void()>& hazirla, const std::function<void()>& olc)
{
    QFile::remove(yol);
    Veritabani::inst().init(yol);
    hazirla();
    // The clock starts only here, so creating the file and the preparation stay out of the figure,
    // as does the closing below.
    QElapsedTimer t;
    t.start();
    olc();
    const double ms = t.nsecsElapsed() / 1e6;
    Veritabani::inst().kapat();
    return ms;
}

// Opens a fresh file for the raw side with the layer's own schema commands, so both sides write
// into the same tables. It is called before the clock starts, and the caller closes the handle.
sqlite3* hamAc(const QString& yol)
{
    QFile::remove(yol);
    sqlite3* db = nullptr;
    sqlite3_open(yol.toUtf8().constData(), &db);
    for (const QString& k : Veritabani::semaKomutlari())
        sqlite3_exec(db, k.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
    return db;
}

// Runs SQL that needs no bound values. A failure ends the whole program, since a time for work
// that was not done would mean nothing.
void hamCalistir(sqlite3* db, const char* sql)
{
    char* hata = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &hata) != SQLITE_OK) {
        std::fprintf(stderr, "raw: %s\n", hata);
        std::exit(1);
    }
}

// The caller owns the statement and must finalize it. SQL that does not compile leaves it null;
// stepping a null statement fails, so adim then ends the program.
sqlite3_stmt* hazirla(sqlite3* db, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    return s;
}

// For statements that return no rows: a SELECT that finds something would give SQLITE_ROW and
// count as a failure. The reset makes the statement ready for the next row; bound values survive
// it, so callers overwrite them.
void adim(sqlite3_stmt* s)
{
    if (sqlite3_step(s) != SQLITE_DONE) {
        std::fprintf(stderr, "raw step failed\n");
        std::exit(1);
    }
    sqlite3_reset(s);
}

// The layer's input. Names, numbers, classes and course links follow the same formulas as
// hamOgrenciEkle, so a change here must be made there too, or the two sides no longer store the
// same data.
QList<OgrenciEntity> ogrencilerYap()
{
    QList<OgrenciEntity> liste;
    liste.reserve(ogrenciSayisi);
    for (int i = 0; i < ogrenciSayisi; ++i) {
        OgrenciEntity o;
        o.numara = i + 1;
        o.sinif = 9 + i % 4;
        o.sube = QString(QChar(u'A' + i % 6));
        o.adSoyad = QStringLiteral("Öğrenci Adı Soyadı %1").arg(i);
        o.cinsiyet = 1 + i % 2;
        for (int d = 0; d < dersBasinaOgrenci; ++d) {
            DersOgrenciEntity l;
            // Three neighbouring courses out of 40, wrapping at the end: student 39 gets 1039,
            // 1000 and 1001. They differ as long as a student has no more than 40 links.
            l.dersUid = 1000 + (i + d) % 40;
            o.dersler.append(l);
        }
        liste.append(o);
    }
    return liste;
}

// The raw equivalent of adding the students with their links.
void hamOgrenciEkle(sqlite3* db, qint64& uid)
{
    sqlite3_stmt* c = hazirla(db, "INSERT INTO c (a,b,c,d,e,f,g,h,k,l) VALUES (?,?,?,?,?,?,?,?,?,?)");
    sqlite3_stmt* b = hazirla(db, "INSERT INTO b (a,b,c,d) VALUES (?,?,?,?)");
    // One transaction around all 40,000 inserts (10,000 students and 30,000 links). Without it
    // SQLite would commit each insert by itself, and the figure would mostly show the disk.
    hamCalistir(db, "BEGIN");
    for (int i = 0; i < ogrenciSayisi; ++i) {
        // Students and links draw from one counter: the first student gets 1, its links 2, 3 and
        // 4, the next student 5. The student's uid is kept aside because the links below need it
        // after the counter has moved on.
        const qint64 ogr = ++uid;
        const QByteArray ad = QStringLiteral("Öğrenci Adı Soyadı %1").arg(i).toUtf8();
        const QByteArray sube = QString(QChar(u'A' + i % 6)).toUtf8();
        sqlite3_bind_int64(c, 1, ogr);
        sqlite3_bind_int64(c, 2, 1);
        sqlite3_bind_int64(c, 3, i + 1);
        sqlite3_bind_int64(c, 4, 9 + i % 4);
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the buffers may go away at the
        // end of the round.
        sqlite3_bind_text(c, 5, sube.constData(), int(sube.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(c, 6, ad.constData(), int(ad.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(c, 7, 1 + i % 2);
        sqlite3_bind_int64(c, 8, 0);
        sqlite3_bind_null(c, 9);
        sqlite3_bind_int64(c, 10, 0);
        adim(c);
        for (int d = 0; d < dersBasinaOgrenci; ++d) {
            sqlite3_bind_int64(b, 1, ++uid);
            sqlite3_bind_int64(b, 2, 1);
            sqlite3_bind_int64(b, 3, 1000 + (i + d) % 40);
            // The link's fourth column holds its student's uid; hamOgrenciListele matches on it.
            sqlite3_bind_int64(b, 4, ogr);
            adim(b);
        }
    }
    hamCalistir(db, "COMMIT");
    sqlite3_finalize(c);
    sqlite3_finalize(b);
}

// The raw equivalent of the fast list: students, then links attached by uid.
int hamOgrenciListele(sqlite3* db)
{
    struct Ogr
    {
        qint64 uid, numara, sinif, cinsiyet, uyari, sabit;
        QString sube, ad;
        QByteArray foto;
        std::vector<std::pair<qint64, qint64>> dersler;
    };
    std::vector<Ogr> liste;
    // Uid to position in the list. Positions stay right when the vector grows and moves its
    // elements, which pointers would not.
    QHash<qint64, size_t> indeks;
    sqlite3_stmt* s = hazirla(db, "SELECT * FROM c");
    while (sqlite3_step(s) == SQLITE_ROW) {
        Ogr o;
        o.uid = sqlite3_column_int64(s, 0);
        o.numara = sqlite3_column_int64(s, 2);
        o.sinif = sqlite3_column_int64(s, 3);
        // SQLite's text pointer holds only until the next step, so the text is copied into a
        // QString here. Trimming and upper-casing are part of the measured work.
        o.sube = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 4))).trimmed().toUpper();
        o.ad = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 5))).trimmed();
        o.cinsiyet = sqlite3_column_int64(s, 6);
        o.uyari = sqlite3_column_int64(s, 7);
        o.sabit = sqlite3_column_int64(s, 8);
        // The size before push_back is the position the student is about to get: 0 for the first.
        // It must also come before the move, which empties o.
        indeks.insert(o.uid, liste.size());
        liste.push_back(std::move(o));
    }
    sqlite3_finalize(s);
    s = hazirla(db, "SELECT * FROM b");
    int baglanti = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        // Joined in memory: each link finds its student by hash, so both tables are read just
        // once. A link without a student is passed over and not counted, which main notices from
        // the total.
        const auto it = indeks.constFind(sqlite3_column_int64(s, 3));
        if (it != indeks.constEnd()) {
            liste[*it].dersler.push_back({sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 2)});
            ++baglanti;
        }
    }
    sqlite3_finalize(s);
    return baglanti;
}

// The layer's input for a plan; hamPlanKaydet writes the same values with the same formulas, so
// the two must change together.
PlanEntity planYap()
{
    PlanEntity p;
    p.ad = QStringLiteral("Dönem sonu sınavı");
    p.tarih = 1772701620;
    p.saat = 3;
    for (int i = 0; i < koltukSayisi; ++i) {
        PlanDagilimEntity d;
        d.dersUid = 1000 + i % 40;
        d.ogrenciUid = 5000 + i;
        // Seats fill hall by hall, row by row. Seat 100 lies in hall 100 + 100 / 54 = 101 as its
        // place 46, which is row 46 / 6 = 7 and block 100 % 6 = 4. As 54 is a multiple of 6, each
        // hall gets 9 full rows and no place is given twice.
        d.salonUid = 100 + i / 54;
        d.sira = (i % 54) / 6;
        d.blok = i % 6;
        p.dagilimlar.append(d);
    }
    // One duty for each hall that has seats: teachers 200 to 259 in halls 100 to 159.
    for (int i = 0; i < gorevSayisi; ++i) {
        OgretmenGorevEntity g;
        g.ogretmenUid = 200 + i;
        g.salonUid = 100 + i;
        p.gorevler.append(g);
    }
    return p;
}

// The raw equivalent of saving a plan, new or again. A re-save updates the plan's own row, then
// deletes its duties and seats and inserts them afresh, all in one transaction. It expects a plan
// stored under planUid, so main first calls it with guncelle false on the same file.
void hamPlanKaydet(sqlite3* db, qint64& uid, bool guncelle, qint64 planUid)
{
    // Both forms name the key column last, so the same seven bind calls below serve the UPDATE and
    // the INSERT.
    sqlite3_stmt* g = hazirla(db, guncelle ? "UPDATE g SET b=?,c=?,d=?,e=?,f=?,g=? WHERE a=?"
                                           : "INSERT INTO g (b,c,d,e,f,g,a) VALUES (?,?,?,?,?,?,?)");
    sqlite3_stmt* e = hazirla(db, "INSERT INTO e (a,b,c,d,e) VALUES (?,?,?,?,?)");
    sqlite3_stmt* h = hazirla(db, "INSERT INTO h (a,b,c,d,e,f,g,h) VALUES (?,?,?,?,?,?,?,?)");
    hamCalistir(db, "BEGIN");
    const QByteArray ad = QStringLiteral("Dönem sonu sınavı").toUtf8();
    sqlite3_bind_int64(g, 1, 1);
    sqlite3_bind_text(g, 2, ad.constData(), int(ad.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(g, 3, 1772701620);
    sqlite3_bind_int64(g, 4, 3);
    sqlite3_bind_int64(g, 5, 0);
    sqlite3_bind_int64(g, 6, 0);
    sqlite3_bind_int64(g, 7, planUid);
    adim(g);
    if (guncelle) {
        // The delete has to come before the inserts: the new duties carry the same plan uid and
        // would go with the old ones. The seats below follow the same order.
        sqlite3_stmt* s1 = hazirla(db, "DELETE FROM e WHERE d=?");
        sqlite3_bind_int64(s1, 1, planUid);
        adim(s1);
        sqlite3_finalize(s1);
    }
    for (int i = 0; i < gorevSayisi; ++i) {
        // The first save, with the counter starting at 0, uses uids 1 to 3300 (60 duties, 3240
        // seats). The re-save takes fixed ranges far above that and leaves the counter alone.
        sqlite3_bind_int64(e, 1, guncelle ? 9000000 + i : ++uid);
        sqlite3_bind_int64(e, 2, 1);
        sqlite3_bind_int64(e, 3, 200 + i);
        sqlite3_bind_int64(e, 4, planUid);
        sqlite3_bind_int64(e, 5, 100 + i);
        adim(e);
    }
    if (guncelle) {
        // The plan's uid is in column c for seats, but in column d for duties.
        sqlite3_stmt* s2 = hazirla(db, "DELETE FROM h WHERE c=?");
        sqlite3_bind_int64(s2, 1, planUid);
        adim(s2);
        sqlite3_finalize(s2);
    }
    for (int i = 0; i < koltukSayisi; ++i) {
        sqlite3_bind_int64(h, 1, guncelle ? 10000000 + i : ++uid);
        sqlite3_bind_int64(h, 2, 1);
        sqlite3_bind_int64(h, 3, planUid);
        sqlite3_bind_int64(h, 4, 1000 + i % 40);
        sqlite3_bind_int64(h, 5, 5000 + i);
        sqlite3_bind_int64(h, 6, 100 + i / 54);
        sqlite3_bind_int64(h, 7, (i % 54) / 6);
        sqlite3_bind_int64(h, 8, i % 6);
        adim(h);
    }
    hamCalistir(db, "COMMIT");
    sqlite3_finalize(g);
    sqlite3_finalize(e);
    sqlite3_finalize(h);
}

// A school of `adet` students (names from `ad`, with photos: of 5 to 15 KB,
// as a school's are), 40 courses, 100 teachers and 60 halls, written through the layer;
// the file is closed afterwards.
void okulYaz(const QString& yol, int adet, const std::function<QString(int)>& ad, bool foto)
{
    QFile::remove(yol);
    auto& vt = Veritabani::inst();
    vt.init(yol);
    QList<OgrenciEntity> ogrenciler;
    ogrenciler.reserve(adet);
    for (int i = 0; i < adet; ++i) {
        OgrenciEntity o;
        o.numara = i + 1;
        o.sinif = 9 + i % 4;
        o.sube = QString(QChar(u'A' + i % 6));
        o.adSoyad = ad(i);
        // Sizes run from 5000 to 14999 bytes and jump about from student to student: student 1
        // gets 5000 + 7919 = 12919, student 2 gets 5000 + 15838 % 10000 = 10838. The sizes are the
        // same in each run, so figures can be compared.
        if (foto)
            o.fotograf = QByteArray(5000 + (i * 7919) % 10000, char(i % 251));
        ogrenciler.append(std::move(o));
    }
    vt.ogrenci().ekleToplu(ogrenciler);
    QList<DersEntity> dersler;
    for (int i = 0; i < 40; ++i) {
        DersEntity d;
        d.ad = QStringLiteral("Ders %1").arg(i);
        d.sinif = 9 + i % 4;
        dersler.append(d);
    }
    vt.ders().ekleToplu(dersler);
    QList<OgretmenEntity> ogretmenler;
    for (int i = 0; i < 100; ++i) {
        OgretmenEntity t;
        t.adSoyad = QStringLiteral("Öğretmen %1").arg(i);
        ogretmenler.append(t);
    }
    vt.ogretmen().ekleToplu(ogretmenler);
    QList<SalonEntity> salonlar;
    for (int i = 0; i < 60; ++i) {
        SalonEntity h;
        h.sinif = 9 + i % 4;
        // 4 classes and 15 letters share no factor, so the 60 halls get 60 different pairs of
        // class and letter.
        h.sube = QString(QChar(u'A' + i % 15));
        h.konum = QStringLiteral("Kat %1").arg(i % 3);
        salonlar.append(h);
    }
    vt.salon().ekleToplu(salonlar);
    vt.kapat();
}

// The names pass when the data base opens, at `adet` students: the whole
// pass on names already in form (what a start would pay looking at every
// student), a later opening (which looks at the students added since the
// last look: none here), the bare opening for reference (sqlite3_open and
// the version read, as SqlBaglanti does), and the first opening after an
// older program stored every student's name with a no-break space (all
// rewritten).
void adGecisiOlc(const QString& yol, const char* ne, int adet, const std::function<QString(int)>& ad, bool foto)
{
    // The school is written once for all rounds; each round spoils the names again and lets the
    // first opening mend them, so a round leaves the file ready for the next.
    okulYaz(yol, adet, ad, foto);
    auto& vt = Veritabani::inst();
    std::vector<double> ilkAcilis, acilis, gecis, ham;
    int yazilan = 0;
    for (int r = 0; r < tekrar; ++r) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(yol.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // Done through SQLite directly, with the layer closed, so that the layer has no part in
        // the change. It lies outside the measured time.
        hamCalistir(db, "UPDATE c SET f = replace(f, ' ', char(160))");
        sqlite3_close(db);
        // As on the first start after an older program: no look noted yet.
        QFile::remove(QFileInfo(yol).dir().filePath(QStringLiteral("tercihler.ini")));
        QElapsedTimer t;
        t.start();
        // The first opening is timed together with the rewriting of the names, which happens
        // inside init.
        vt.init(yol);
        ilkAcilis.push_back(t.nsecsElapsed() / 1e6);
        vt.kapat();
        sqlite3_open_v2(yol.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        // Counts the names that still hold a no-break space, over a separate read-only connection.
        // If some are left, the first-open figure stands for less work than it claims, so that is
        // printed.
        sqlite3_stmt* kalan = hazirla(db, "SELECT count(*) FROM c WHERE instr(f, char(160)) > 0");
        if (sqlite3_step(kalan) == SQLITE_ROW && sqlite3_column_int(kalan, 0) != 0)
            std::printf("the first opening left %d names as they were\n", sqlite3_column_int(kalan, 0));
        sqlite3_finalize(kalan);
        sqlite3_close(db);
        t.restart();
        // By now the names are mended and the look is noted, so this is the cost of an ordinary
        // start.
        vt.init(yol);
        acilis.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        // Called directly, to time the whole pass without the opening. It should find nothing to
        // rewrite; a count other than 0 in the last round is reported after the loop.
        yazilan = vt.adlariDuzelt(0);
        gecis.push_back(t.nsecsElapsed() / 1e6);
        vt.kapat();
        t.restart();
        sqlite3_open_v2(yol.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // SQLite puts off reading the file until it is first needed, so opening alone would
        // measure next to nothing. Asking for the version makes it read the header.
        sqlite3_stmt* s = hazirla(db, "PRAGMA user_version");
        sqlite3_step(s);
        sqlite3_finalize(s);
        sqlite3_close(db);
        ham.push_back(t.nsecsElapsed() / 1e6);
    }
    if (yazilan != 0)
        std::printf("the pass rewrote %d rows of names already in form\n", yazilan);
    // The number of rewritten names is not counted but taken as adet: the names main passes in all
    // contain a space, so the UPDATE changes each of them.
    std::printf("%-36s whole pass %6.2f ms | later open %6.2f ms, bare open %5.2f ms | first open, %d rewritten %7.2f ms\n",
                ne, enIyi(gecis), enIyi(acilis), enIyi(ham), adet, enIyi(ilkAcilis));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is no number; the lower bound of 1 keeps the time lists from
    // staying empty.
    if (argc > 1)
        tekrar = std::max(1, std::atoi(argv[1]));
    QTemporaryDir klasor;
    const QString katmanYolu = klasor.filePath(QStringLiteral("katman.db"));
    const QString hamYolu = klasor.filePath(QStringLiteral("ham.db"));
    UniqIdHelper::setCihazNo(12345);
    auto& vt = Veritabani::inst();

    std::printf("exam data base, best of %d runs, file in %s\n", tekrar, qPrintable(klasor.path()));

    // 1. 10,000 students with 3 course links each, one bulk add.
    Sonuc ekle;
    {
        std::vector<double> k, h;
        for (int r = 0; r < tekrar; ++r) {
            // Built anew in each round and before the clock starts, so making the entities is not
            // charged to the layer.
            QList<OgrenciEntity> liste = ogrencilerYap();
            k.push_back(katmanOlc(katmanYolu, [] {}, [&] { vt.ogrenci().ekleToplu(liste); }));
            sqlite3* db = hamAc(hamYolu);
            qint64 uid = 0;
            QElapsedTimer t;
            // Started after hamAc, as katmanOlc starts its clock after init: both sides leave out
            // making the file and its tables. Preparing the statements and the commit are inside.
            t.start();
            hamOgrenciEkle(db, uid);
            h.push_back(t.nsecsElapsed() / 1e6);
            sqlite3_close(db);
        }
        ekle = {enIyi(k), enIyi(h)};
    }

    // 2. The same students listed with their courses.
    Sonuc liste;
    {
        // Both files are filled once and read in each round, since listing changes nothing.
        QFile::remove(katmanYolu);
        vt.init(katmanYolu);
        QList<OgrenciEntity> l = ogrencilerYap();
        vt.ogrenci().ekleToplu(l);
        sqlite3* db = hamAc(hamYolu);
        qint64 uid = 0;
        hamOgrenciEkle(db, uid);
        std::vector<double> k, h;
        int baglanti = 0;
        for (int r = 0; r < tekrar; ++r) {
            QElapsedTimer t;
            t.start();
            const auto ogrenciler = vt.ogrenci().listeleHizli();
            k.push_back(t.nsecsElapsed() / 1e6);
            // The size is compared first, so first() is not reached on an empty list. The check
            // also makes sure that the layer did the full work before its time is believed.
            if (ogrenciler.size() != ogrenciSayisi || ogrenciler.first().dersler.size() != dersBasinaOgrenci)
                std::printf("fast list returned %lld students\n", qlonglong(ogrenciler.size()));
            t.restart();
            baglanti = hamOgrenciListele(db);
            h.push_back(t.nsecsElapsed() / 1e6);
        }
        if (baglanti != ogrenciSayisi * dersBasinaOgrenci)
            std::printf("raw list found %d links\n", baglanti);
        liste = {enIyi(k), enIyi(h)};
        sqlite3_close(db);
        vt.kapat();
    }

    // 3. A plan with 3,240 seats and 60 duties: first save and a re-save (update).
    Sonuc planEkle;
    Sonuc planGuncelle;
    {
        std::vector<double> k, h, kg, hg;
        for (int r = 0; r < tekrar; ++r) {
            PlanEntity p = planYap();
            k.push_back(katmanOlc(katmanYolu, [] {}, [&] { vt.plan().ekle(p); }));
            // katmanOlc has closed its file, so the re-save gets a new one. The plan is first
            // stored outside the clock, and only the update of the same object is timed.
            QFile::remove(katmanYolu);
            vt.init(katmanYolu);
            PlanEntity p2 = planYap();
            vt.plan().ekle(p2);
            QElapsedTimer t;
            t.start();
            vt.plan().guncelle(p2);
            kg.push_back(t.nsecsElapsed() / 1e6);
            vt.kapat();

            sqlite3* db = hamAc(hamYolu);
            qint64 uid = 0;
            // Two times on one file: the first save of plan 42, then its re-save, which needs the
            // rows the first one left. The clock is restarted between them.
            t.restart();
            hamPlanKaydet(db, uid, false, 42);
            h.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            hamPlanKaydet(db, uid, true, 42);
            hg.push_back(t.nsecsElapsed() / 1e6);
            sqlite3_close(db);
        }
        planEkle = {enIyi(k), enIyi(h)};
        planGuncelle = {enIyi(kg), enIyi(hg)};
    }

    // Printed only after the first three parts have run, so the four lines stand together as one
    // table.
    yazdir("add 10000 students x 3 course links (bulk)", ekle);
    yazdir("list 10000 students with courses (fast list)", liste);
    yazdir("save new plan: 3240 seats + 60 duties", planEkle);
    yazdir("re-save plan: replace 3240 seats + 60 duties", planGuncelle);

    // 4. Opening a data base of 30,000 students: the pass that brings stored
    // names into their written form. "names pass" is the pass alone with
    // every name already in form (what each later start pays); "first open"
    // rewrites the names an older program stored in another form.
    constexpr int adGecisiOgrenci = 30000;
    const QString adYolu = klasor.filePath(QStringLiteral("adlar.db"));
    std::printf("\nnames pass at %d students, 40 courses, 100 teachers, 60 halls\n", adGecisiOgrenci);
    // The first two calls differ only in the photos, so the gap between their figures shows what
    // larger rows cost the pass. Each call writes the file anew, so none depends on the one
    // before.
    adGecisiOlc(adYolu, "Turkish names, in form", adGecisiOgrenci,
                [](int i) { return QStringLiteral("Öğrenci Adı Soyadı %1").arg(i); }, false);
    adGecisiOlc(adYolu, "Turkish names, in form, photos", adGecisiOgrenci,
                [](int i) { return QStringLiteral("Öğrenci Adı Soyadı %1").arg(i); }, true);
    adGecisiOlc(adYolu, "Persian names with ZWNJ, in form", adGecisiOgrenci,
                [](int i) { return QStringLiteral("فاطمه\u200Cزهرا رضایی %1").arg(i); }, false);
    return 0;
}
