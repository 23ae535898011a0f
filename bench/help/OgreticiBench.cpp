// Tutorial data base: storing a check reply of 2,000 tutorials with 10,000
// steps and pictures, and searching the stored tutorials. The raw figure is
// the same rows inserted with plain SQLite calls in one transaction.

#include "foundation/util/UniqIdHelper.h"
#include "help/sistem/OgreticiListeleme.h"
#include "help/sistem/VeritabaniSistem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <vector>

namespace {

// These counts fix the shape of the data: 10,000 steps over 2,000 tutorials make five steps for
// each, and the groups hold 50 tutorials each.
constexpr int ogreticiSayisi = 2000;
constexpr int adimSayisi = 10000;
constexpr int grupSayisi = 40;
// The number of runs; main replaces it with the first argument when there is one.
int tekrar = 5;

// Builds the check reply as JSON text, so that reading it can be timed too. Tutorials count from
// 1, pictures from 100001 and steps from 200001, which keeps the three ranges of ids apart.
QString cevapMetni()
{
    QJsonArray ogreticiler, resimler, adimlar, gruplar;
    for (int i = 1; i <= ogreticiSayisi; ++i)
        ogreticiler.append(QJsonObject{{"a", i}, {"f", 1 + i % grupSayisi}, {"g", QStringLiteral("Tutorial %1 about plans").arg(i)},
                                       {"h", QStringLiteral("How to do step number %1 of the exam work").arg(i)},
                                       {"k", QStringLiteral("2.%1.%2").arg(i % 6).arg(i % 11)}, {"n", i % 5},
                                       {"o", QStringLiteral("words%1 halls students").arg(i)}});
    // Step i points to picture 100000 + i, made in the same round, so no step refers to a missing
    // picture. The tutorial is 1 + i % 2000: tutorial 2 gets the steps 1, 2001, 4001, 6001 and
    // 8001, whose "h" values are 0 to 4.
    for (int i = 1; i <= adimSayisi; ++i) {
        resimler.append(QJsonObject{{"a", 100000 + i}, {"f", QStringLiteral("Caption of picture %1").arg(i)}});
        adimlar.append(QJsonObject{{"a", 200000 + i}, {"f", 1 + i % ogreticiSayisi}, {"g", 100000 + i}, {"h", i / ogreticiSayisi}});
    }
    for (int i = 1; i <= grupSayisi; ++i)
        gruplar.append(QJsonObject{{"a", i}, {"f", QStringLiteral("Topic %1").arg(i)}, {"g", i}});
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"a", ogreticiler}, {"b", resimler}, {"c", adimlar}, {"d", gruplar}, {"e", QJsonArray{}}})
                                 .toJson(QJsonDocument::Compact));
}

// The list must not be empty, because the result of min_element is read without a check. main
// keeps to this by making at least one run.
double enIyi(std::vector<double> v)
{
    return *std::min_element(v.begin(), v.end());
}

// Times one call by the wall clock. What f computes has to leave through variables it captures.
double msOlc(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// Gives the figure the real store is compared with: the same records through bare SQLite calls
// into a fresh file. Only the transaction is timed, not the making of the schema or the opening of
// the connection.
double hamEkle(const QString& yol, const OgreticiKontrolCevapDto& c)
{
    QFile::remove(yol);
    VeritabaniSistem::inst().testIcinKapat();
    VeritabaniSistem::inst().init(yol); // the same schema
    // init is called only to create the tables. It is closed again so that the raw connection
    // below is the only one on the file.
    VeritabaniSistem::inst().testIcinKapat();
    sqlite3* db = nullptr;
    sqlite3_open(yol.toUtf8().constData(), &db);
    const double ms = msOlc([&] {
        // One transaction around all rows, so SQLite commits once instead of after each insert.
        // COMMIT is inside the timed part as well, which puts the final write into the figure.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        // No column names are given, so the number and order of the values must match the table
        // exactly. A change to the schema has to be repeated here.
        sqlite3_prepare_v2(db, "INSERT INTO b VALUES (?,?,?,?,?,?,?,?,?,?,?)", -1, &s, nullptr);
        for (const OgreticiEntity& o : c.ogreticiler) {
            sqlite3_bind_int64(s, 1, o.uid);
            sqlite3_bind_int64(s, 2, 1);
            sqlite3_bind_int64(s, 3, o.grupUid);
            // The conversion to UTF-8 is part of the timed work. SQLITE_TRANSIENT makes SQLite
            // copy the text at once, so these arrays may go at the end of the round.
            const QByteArray d = o.baslik.toUtf8(), e = o.aciklama.toUtf8(), f = o.surum.toUtf8(), m = o.aramaKelimeleri.toUtf8();
            sqlite3_bind_text(s, 4, d.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 5, e.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 6, f.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 7, "", -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(s, 8, o.h);
            sqlite3_bind_int64(s, 9, o.tur);
            sqlite3_bind_int64(s, 10, o.l);
            sqlite3_bind_text(s, 11, m.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(s);
            // A statement has to be reset before new values can be bound. The old bindings survive
            // a reset, but each round sets all eleven again.
            sqlite3_reset(s);
        }
        // s is used again for the next table. Without this call the old statement would leak, and
        // sqlite3_close would refuse to close a connection that still has one.
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db, "INSERT INTO c VALUES (?,?,?,?,?)", -1, &s, nullptr);
        for (const OgreticiAdimEntity& a : c.adimlar) {
            sqlite3_bind_int64(s, 1, a.uid);
            sqlite3_bind_int64(s, 2, 1);
            sqlite3_bind_int64(s, 3, a.ogreticiUid);
            sqlite3_bind_int64(s, 4, a.resimUid);
            sqlite3_bind_int64(s, 5, a.sira);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db, "INSERT INTO d VALUES (?,?,?,?,?)", -1, &s, nullptr);
        for (const OgreticiResimEntity& r : c.resimler) {
            sqlite3_bind_int64(s, 1, r.uid);
            sqlite3_bind_int64(s, 2, 1);
            sqlite3_bind_int64(s, 3, r.c);
            sqlite3_bind_int64(s, 4, r.d);
            const QByteArray e = r.aciklama.toUtf8();
            sqlite3_bind_text(s, 5, e.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
    sqlite3_close(db);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, so "abc", "0" and "-3" all lead to one run.
    if (argc > 1)
        tekrar = std::max(1, std::atoi(argv[1]));
    UniqIdHelper::setCihazNo(7);
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("sistem.db"));
    const QString metin = cevapMetni();

    std::vector<double> okuma, ilk, yeniden, ham, aramaTam, aramaSuz;
    // Kept outside the loop because the timed lambda fills it and both stores, the real one and
    // the raw one, then write the same records.
    OgreticiKontrolCevapDto cevap;
    for (int i = 0; i < tekrar; ++i) {
        okuma.push_back(msOlc([&] { cevap = OgreticiKontrolCevapDto::getFromJson(metin); }));
        // The file still holds the rows of the run before. Removing it makes the first store meet
        // an empty data base each time.
        QFile::remove(yol);
        VeritabaniSistem::inst().testIcinKapat();
        VeritabaniSistem::inst().init(yol);
        bool tamam = false;
        ilk.push_back(msOlc([&] { tamam = VeritabaniSistem::inst().ogreticileriEsitle(cevap); }));
        // Stops here, since the later figures would mean nothing without stored rows.
        if (!tamam) {
            std::fprintf(stderr, "the reply was not stored\n");
            return 1;
        }
        // Stores the very same reply again, so the rows are already there.
        yeniden.push_back(msOlc([&] { VeritabaniSistem::inst().ogreticileriEsitle(cevap); }));
        int bulunan = 0;
        // Reads the list from the data base and filters it in one timed step; the later
        // measurement filters a list already read, so the difference is the cost of reading. The
        // stored words are in small letters, so the search must ignore case to find anything.
        // Words beginning with "words19" belong to tutorials 19, 190 to 199 and 1900 to 1999, 111
        // in all.
        aramaTam.push_back(msOlc([&] {
            bulunan = int(OgreticiListeleme::ogreticiler(VeritabaniSistem::inst().ogretici().listele(false), QStringLiteral("WORDS19"),
                                                         QStringLiteral("2.5.0")).tumu.size());
        }));
        const QList<OgreticiEntity> hepsi = VeritabaniSistem::inst().ogretici().listele(false);
        aramaSuz.push_back(msOlc([&] { OgreticiListeleme::ogreticiler(hepsi, QStringLiteral("WORDS19"), QStringLiteral("2.5.0")); }));
        // A search that finds nothing could look fast for the wrong reason, so it ends the bench
        // with an error.
        if (bulunan == 0) {
            std::fprintf(stderr, "the search found nothing\n");
            return 1;
        }
        // hamEkle deletes and rebuilds this same file, so the connection has to be closed first.
        VeritabaniSistem::inst().testIcinKapat();
        ham.push_back(hamEkle(yol, cevap));
    }
    std::printf("tutorials %d, steps %d, pictures %d, groups %d; best of %d runs\n", ogreticiSayisi, adimSayisi, adimSayisi, grupSayisi, tekrar);
    std::printf("%-48s %8.2f ms\n", "read the reply (JSON to records)", enIyi(okuma));
    // The two best times are picked separately and may come from different runs. With 60 ms for
    // the store and 40 ms raw the ratio is 1.50.
    std::printf("%-48s %8.2f ms   raw inserts %8.2f ms   ratio %5.2f\n", "store into an empty data base", enIyi(ilk), enIyi(ham),
                enIyi(ilk) / enIyi(ham));
    std::printf("%-48s %8.2f ms\n", "store again (every row an update)", enIyi(yeniden));
    std::printf("%-48s %8.2f ms\n", "search: read 2,000 tutorials and filter", enIyi(aramaTam));
    std::printf("%-48s %8.2f ms\n", "search: filter the read list only", enIyi(aramaSuz));
    return 0;
}
