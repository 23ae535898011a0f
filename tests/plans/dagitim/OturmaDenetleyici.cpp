/*
 * Checks a list of seat records against halls, courses and students, and draws the same records as
 * text. The check indexes students and records first, then goes through the halls for missing or
 * surplus records, neighbour clashes and fixed students, and finally compares the clashes found
 * with whether a confirmation was asked. Problems are collected as messages instead of stopping at
 * the first, so one run can report several. The text grid is independent of the check and also
 * copes with incomplete records.
 */
#include "OturmaDenetleyici.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <map>

namespace {

using Yer = std::pair<qint64, qint64>; // (column, row)

qint64 partner(qint64 kolon)
{
    // columns 0-1, 2-3, ... form desk pairs
    return (kolon % 2 == 0) ? kolon + 1 : kolon - 1;
}

// All seats a hall offers, as a set of (column, row).
std::map<Yer, int> salonYerleri(const SalonEntity& salon)
{
    // Counts instead of a plain set: a block number listed twice gives its seats a count of 2, and
    // the check then expects two records there.
    std::map<Yer, int> yerler;
    for (const auto& blok : salon.bloklar)
        for (qint64 y = 0; y < blok.siraSayisi; ++y)
            yerler[{blok.blokNo, y}] += 1;
    return yerler;
}

} // namespace

OturmaDenetimi oturmayiDenetle(const DagitimKurulum& kurulum, const QList<PlanDagilimEntity>& kayitlar,
                               bool onaySoruldu)
{
    OturmaDenetimi d;
    auto hata = [&d](const QString& metin) { d.hatalar.append(metin); };

    QHash<qint64, const OgrenciEntity*> ogrenciler;
    // Maps each student to one course; a student listed under two courses would keep the later
    // one.
    QHash<qint64, qint64> ogrencininDersi;
    for (int i = 0; i < kurulum.dersler.size(); ++i)
        for (const OgrenciEntity* o : kurulum.dersOgrencileri[i]) {
            ogrenciler.insert(o->uid, o);
            ogrencininDersi.insert(o->uid, kurulum.dersler[i].uid);
        }

    // Records by hall and seat.
    QHash<qint64, std::map<Yer, QList<PlanDagilimEntity>>> salonKayitlari;
    QHash<qint64, int> kacKezOturdu;
    for (const auto& k : kayitlar) {
        if (k.planUid != 0)
            hata(QStringLiteral("record with plan uid %1").arg(k.planUid));
        // Records for one seat are kept in a list, so duplicates show up as a wrong count rather
        // than overwriting each other.
        salonKayitlari[k.salonUid][{k.blok, k.sira}].append(k);
        // True when exactly one of the two uids is 0; an empty seat has both at 0 and a taken seat
        // neither.
        if ((k.dersUid == 0) != (k.ogrenciUid == 0))
            hata(QStringLiteral("half-empty record at hall %1 (%2,%3)").arg(k.salonUid).arg(k.blok).arg(k.sira));
        if (k.ogrenciUid != 0) {
            kacKezOturdu[k.ogrenciUid] += 1;
            if (!ogrencininDersi.contains(k.ogrenciUid))
                hata(QStringLiteral("unknown student %1 seated").arg(k.ogrenciUid));
            else if (ogrencininDersi.value(k.ogrenciUid) != k.dersUid)
                hata(QStringLiteral("student %1 seated with a wrong course").arg(k.ogrenciUid));
        }
    }
    // Goes over the expected students, not the records, so someone never seated is found as well:
    // value() gives 0 for a missing key.
    for (auto it = ogrenciler.cbegin(); it != ogrenciler.cend(); ++it)
        if (kacKezOturdu.value(it.key()) != 1)
            hata(QStringLiteral("student %1 sits %2 times").arg(it.key()).arg(kacKezOturdu.value(it.key())));

    const bool masaVar = kurulum.plan.isOgretmenMasasinaOgrenciYerlestir();
    QSet<qint64> salonUidleri;
    for (const auto& salon : kurulum.salonlar) {
        salonUidleri.insert(salon.uid);
        const auto yerler = salonYerleri(salon);
        // A hall without records yields an empty map, so each of its seats is then reported with 0
        // records.
        const auto& kayitHaritasi = salonKayitlari.value(salon.uid);
        for (const auto& [yer, adet] : yerler) {
            const auto it = kayitHaritasi.find(yer);
            const int kayitSayisi = (it == kayitHaritasi.end()) ? 0 : int(it->second.size());
            // Empty seats need their record too, so no record is as wrong as one too many.
            if (kayitSayisi != adet)
                hata(QStringLiteral("hall %1 seat (%2,%3) has %4 records")
                         .arg(salon.ad()).arg(yer.first).arg(yer.second).arg(kayitSayisi));
        }
        for (const auto& [yer, liste] : kayitHaritasi) {
            // Rows start at 0, so this key can never be a real seat and must be handled before the
            // unknown seat test. A desk without a record passes, since the students may run out
            // before it is filled.
            if (yer == Yer{-1, -1}) {
                if (!masaVar)
                    hata(QStringLiteral("desk record without the desk option in %1").arg(salon.ad()));
                if (liste.size() != 1 || liste.first().ogrenciUid == 0)
                    hata(QStringLiteral("desk of %1 must hold exactly one student").arg(salon.ad()));
            } else if (!yerler.count(yer)) {
                hata(QStringLiteral("record at (%1,%2) which %3 does not have").arg(yer.first).arg(yer.second).arg(salon.ad()));
            }
        }

        // Neighbour pairs within desk pairs.
        auto dersi = [&](const Yer& yer) -> qint64 {
            // A seat without a record and a recorded empty seat both give 0, which the loop below
            // skips, so empty seats never form a pair.
            const auto it = kayitHaritasi.find(yer);
            return (it == kayitHaritasi.end() || it->second.isEmpty()) ? 0 : it->second.first().dersUid;
        };
        auto ogrencisi = [&](const Yer& yer) -> const OgrenciEntity* {
            const auto it = kayitHaritasi.find(yer);
            if (it == kayitHaritasi.end() || it->second.isEmpty())
                return nullptr;
            return ogrenciler.value(it->second.first().ogrenciUid, nullptr);
        };
        for (const auto& [yer, adet] : yerler) {
            const auto [x, y] = yer;
            const qint64 ders = dersi(yer);
            if (ders == 0)
                continue;
            // The seats behind need no look, because such a pair is found from its rear seat.
            // Columns 1 and 2 belong to different desk pairs and do not count as neighbours. The
            // lookup in yerler keeps records outside the hall's seats from counting.
            for (const Yer& komsu : {Yer{x, y - 1}, Yer{partner(x), y}, Yer{partner(x), y - 1}})
                if (yerler.count(komsu) && dersi(komsu) == ders)
                    d.ayniDersCiftiVar = true;
            const Yer yan{partner(x), y};
            if (kurulum.plan.isKizErkekYanyanaGelmesin() && yerler.count(yan)) {
                const OgrenciEntity* a = ogrencisi(yer);
                const OgrenciEntity* b = ogrencisi(yan);
                // Compares raw codes, so a student with code 0 next to one with code 1 counts as
                // mixed. An empty partner seat gives a null pointer and is no conflict.
                if (a && b && a->cinsiyet != b->cinsiyet)
                    d.karisikCiftVar = true;
            }
        }

        // Students kept in their class's room sit in the first hall of that name.
        for (const auto& [yer, liste] : kayitHaritasi)
            for (const auto& k : liste) {
                const OgrenciEntity* o = ogrenciler.value(k.ogrenciUid, nullptr);
                if (!o || !o->isSinavlardaSabit())
                    continue;
                // Both the class and the hall name go through saklananSinif, so they are compared
                // in the same form.
                const QString sinifi = saklananSinif(QString::number(o->sinif) + o->sube);
                const SalonEntity* ilk = nullptr;
                for (const auto& s : kurulum.salonlar)
                    if (saklananSinif(s.ad()) == sinifi) {
                        ilk = &s;
                        break;
                    }
                // Halls may share a name and only the first in list order is right; a fixed
                // student whose class has no hall is reported too.
                if (!ilk || ilk->uid != salon.uid)
                    hata(QStringLiteral("fixed student %1 of %2 sits in %3").arg(o->uid).arg(sinifi, salon.ad()));
            }
    }
    // Has to follow the hall loop, which fills salonUidleri.
    for (auto it = salonKayitlari.cbegin(); it != salonKayitlari.cend(); ++it)
        if (!salonUidleri.contains(it.key()))
            hata(QStringLiteral("record in hall %1, which was not chosen").arg(it.key()));

    // The confirmation must be asked exactly when there is a conflict, so both a missing and a
    // needless question are errors. Mixed pairs count only with the gender option on, as the flag
    // is not set otherwise.
    const bool gerekli = d.ayniDersCiftiVar || d.karisikCiftVar;
    if (gerekli && !onaySoruldu)
        hata(QStringLiteral("the seating has conflicts but no confirmation was asked"));
    if (!gerekli && onaySoruldu)
        hata(QStringLiteral("a confirmation was asked for a seating without conflicts"));
    return d;
}

// Walks halls and blocks rather than records, so a seat without a record still shows and a record
// at a seat the hall lacks does not.
QString oturmaIzgarasi(const DagitimKurulum& kurulum, const QList<PlanDagilimEntity>& kayitlar,
                       const QHash<qint64, QChar>& harfler)
{
    QStringList satirlar;
    for (const auto& salon : kurulum.salonlar) {
        QMap<Yer, qint64> dersler;
        // Kept apart from the seats and optional, so a desk without a record adds nothing to the
        // heading while a desk with course 0 shows as a dot.
        std::optional<qint64> masa;
        for (const auto& k : kayitlar) {
            if (k.salonUid != salon.uid)
                continue;
            if (k.sira == -1 && k.blok == -1)
                masa = k.dersUid;
            else
                dersler.insert({k.blok, k.sira}, k.dersUid);
        }
        // A course missing from harfler becomes '#', which keeps it distinct from an empty seat.
        auto harf = [&](qint64 uid) { return uid == 0 ? QChar('.') : harfler.value(uid, QChar('#')); };
        QString baslik = salon.ad();
        if (masa)
            baslik += QStringLiteral(" desk:") + harf(*masa);
        satirlar.append(baslik);

        QList<qint64> kolonlar;
        qint64 enUzun = 0;
        for (const auto& b : salon.bloklar) {
            kolonlar.append(b.blokNo);
            enUzun = std::max(enUzun, b.siraSayisi);
        }
        // Blocks may be listed in any order; sorting puts desk partners next to each other in the
        // text.
        std::sort(kolonlar.begin(), kolonlar.end());
        for (qint64 y = 0; y < enUzun; ++y) {
            QString satir;
            for (int i = 0; i < kolonlar.size(); ++i) {
                const qint64 x = kolonlar[i];
                // An even column starts a new desk pair, so columns 0, 1, 2 print as "AB C". The
                // first column gets no leading blank.
                if (i > 0 && x % 2 == 0)
                    satir += QLatin1Char(' ');
                bool var = false;
                for (const auto& b : salon.bloklar)
                    var = var || (b.blokNo == x && y < b.siraSayisi);
                // Blocks can differ in length. Padding a shorter one keeps the columns to its
                // right aligned in the rows it lacks.
                if (!var)
                    satir += QLatin1Char(' ');
                else if (!dersler.contains({x, y}))
                    satir += QLatin1Char('?');
                else
                    satir += harf(dersler.value({x, y}));
            }
            satirlar.append(satir);
        }
    }
    return satirlar.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
