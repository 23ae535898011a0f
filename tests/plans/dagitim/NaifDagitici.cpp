/*
 * Works out a seating seat by seat and returns its records, clash counters and failure flags. It
 * turns halls into flat seat lists with 2x2 groups and courses into remaining counts, places the
 * fixed students, then fills hall after hall, the desk first and then group by group. A last pass
 * adds the pairs with fixed seats that no placement could see. The phases share running totals of
 * students left, places left and free places per seat kind; these decide whether a clash is
 * accepted or a seat stays empty, so each placement must update them before the next choice.
 * Record order is part of the result.
 */
#include "NaifDagitici.h"

#include <algorithm>

namespace {

// A seat deliberately left empty keeps ders 0 and dolu false, so later neighbours see no course
// there.
struct NSira
{
    qint64 x, y;
    qint64 ders = 0; // course uid, 0 while free
    bool dolu = false;
    bool sabit = false;
    // Parity class of a seat: odd results are even columns, even results odd columns, and 3 and 4
    // are the odd rows. Two seats of one class are never neighbours, since neighbours differ by
    // one in row or column.
    int konum() const
    {
        const bool cy = (y % 2 == 0), cx = (x % 2 == 0);
        return cy ? (cx ? 1 : 2) : (cx ? 3 : 4);
    }
};

struct NSalon
{
    const SalonEntity* salon;
    QList<NSira> siralar;
    QList<QList<int>> gruplar; // seat indices
    QList<std::pair<qint64, qint64>> grupAnahtarlari;

    // Returns -1 for a seat the hall lacks, such as row -1 or a missing partner column, so callers
    // must test the index before using it.
    int bul(qint64 x, qint64 y) const
    {
        for (int i = 0; i < siralar.size(); ++i)
            if (siralar[i].x == x && siralar[i].y == y)
                return i;
        return -1;
    }
};

struct NDers
{
    qint64 uid;
    qint64 sinif;
    QString ad;
    qint64 kalan;
    // The size of this list is also what is taken off kalan once the fixed students are seated.
    QList<QString> sabitSiniflar; // class name of each fixed student, in order
};

// Rounds down for negatives too, where plain division rounds towards zero: -1 gives -1 and -3
// gives -2.
qint64 floorDiv2(qint64 v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
qint64 ortak(qint64 x) { return (x % 2 != 0) ? x - 1 : x + 1; }

} // namespace

NaifSonuc naifDagit(const DagitimKurulum& k)
{
    NaifSonuc sonuc;
    const bool masa = k.plan.isOgretmenMasasinaOgrenciYerlestir();

    QList<NSalon> salonlar;
    for (const auto& s : k.salonlar) {
        NSalon ns;
        // Borrowed pointer into k.salonlar, valid because k stays unchanged during the call.
        ns.salon = &s;
        for (const auto& b : s.bloklar)
            for (qint64 y = 0; y < b.siraSayisi; ++y) {
                ns.siralar.append({b.blokNo, y});
                const std::pair<qint64, qint64> anahtar{floorDiv2(b.blokNo), floorDiv2(y)};
                // Groups are numbered in the order they are first needed. Block 0 with 3 rows
                // opens the groups for rows 0-1 and row 2, then block 1 joins both, so the order
                // of the block list matters.
                int g = int(ns.grupAnahtarlari.indexOf(anahtar));
                if (g < 0) {
                    ns.grupAnahtarlari.append(anahtar);
                    ns.gruplar.append(QList<int>());
                    g = int(ns.gruplar.size()) - 1;
                }
                ns.gruplar[g].append(int(ns.siralar.size()) - 1);
            }
        for (auto& g : ns.gruplar)
            std::stable_sort(g.begin(), g.end(), [&ns](int a, int b) {
                // Inside a group columns and rows differ by at most one, so the factor 10 puts the
                // row first: columns 0-1 and rows 0-1 get the keys 0, 1, 10, 11.
                return ns.siralar[a].x + 10 * ns.siralar[a].y < ns.siralar[b].x + 10 * ns.siralar[b].y;
            });
        salonlar.append(ns);
    }

    QList<NDers> dersler;
    qint64 kalanOgrenci = 0, bosYer = 0;
    for (int i = 0; i < k.dersler.size(); ++i) {
        NDers d{k.dersler[i].uid, k.dersler[i].sinif, k.dersler[i].ad, k.dersOgrencileri[i].size(), {}};
        for (const OgrenciEntity* o : k.dersOgrencileri[i])
            if (o->isSinavlardaSabit())
                d.sabitSiniflar.append(saklananSinif(QString::number(o->sinif) + o->sube));
        kalanOgrenci += d.kalan;
        // Courses without students never enter the list, because later steps take its size as the
        // number of courses still to seat.
        if (d.kalan > 0)
            dersler.append(d);
    }
    for (const auto& s : salonlar)
        bosYer += s.siralar.size() + (masa ? 1 : 0);
    // Free places per seat kind, indexed by konum(); index 0 holds the desks.
    qint64 tur[5] = {0, 0, 0, 0, 0};
    for (const auto& s : salonlar)
        for (const auto& sr : s.siralar)
            tur[sr.konum()] += 1;
    if (masa)
        tur[0] = salonlar.size();

    // Writes the record and moves the totals together. A seat left empty also gets a record, with
    // course 0, and uses up a place, but the number of students left stays.
    auto koy = [&](NSalon& s, int sira, qint64 dersUid, bool ogrenciVar) {
        NSira& sr = s.siralar[sira];
        sonuc.kayitlar.append({s.salon->uid, sr.x, sr.y, dersUid});
        if (ogrenciVar)
            --kalanOgrenci;
        --bosYer;
        --tur[sr.konum()];
        sr.ders = dersUid;
        sr.dolu = ogrenciVar;
    };

    // Fixed students.
    for (auto& d : dersler) {
        for (const QString& sinif : d.sabitSiniflar) {
            int si = -1;
            for (int i = 0; i < salonlar.size(); ++i)
                if (saklananSinif(salonlar[i].salon->ad()) == sinif) {
                    si = i;
                    break;
                }
            if (si < 0) {
                sonuc.sabitBasarisiz = true;
                return sonuc;
            }
            int bulunan = -1;
            // Even columns are tried first, even rows before odd ones, and only then the odd
            // columns; within a kind the first free seat in list order wins.
            for (int konum : {1, 3, 2, 4}) {
                for (int i = 0; i < salonlar[si].siralar.size() && bulunan < 0; ++i)
                    if (!salonlar[si].siralar[i].dolu && salonlar[si].siralar[i].konum() == konum)
                        bulunan = i;
                if (bulunan >= 0)
                    break;
            }
            if (bulunan < 0) {
                sonuc.sabitBasarisiz = true;
                return sonuc;
            }
            koy(salonlar[si], bulunan, d.uid, true);
            salonlar[si].siralar[bulunan].sabit = true;
        }
        // Reduced only after the whole course is placed; courses made up of fixed students alone
        // then reach 0 and are erased below.
        d.kalan -= d.sabitSiniflar.size();
    }
    dersler.erase(std::remove_if(dersler.begin(), dersler.end(), [](const NDers& d) { return d.kalan == 0; }),
                  dersler.end());

    // May remove the course, which shifts the indices after i, so anything needed from dersler[i]
    // must be read before the call.
    auto al = [&](int i) {
        dersler[i].kalan -= 1;
        if (dersler[i].kalan == 0)
            dersler.removeAt(i);
    };

    // For the counting of fixed pairs: which neighbours each placed seat looked at.
    QList<QList<std::pair<int, int>>> baktigi; // per hall, per seat: seats looked at (hall-local indices)
    for (const auto& s : salonlar)
        baktigi.append(QList<std::pair<int, int>>(s.siralar.size(), {-1, -1}));
    QList<QList<int>> onBakti;
    for (const auto& s : salonlar)
        onBakti.append(QList<int>(s.siralar.size(), -1));

    for (int si = 0; si < salonlar.size(); ++si) {
        NSalon& s = salonlar[si];
        if (masa && !dersler.isEmpty()) {
            // Sorts by size alone. Being stable, it leaves equal courses in the order the previous
            // sort produced, so it must not be merged with the fuller sort used for seats.
            std::stable_sort(dersler.begin(), dersler.end(), [](const NDers& a, const NDers& b) { return a.kalan > b.kalan; });
            sonuc.kayitlar.append({s.salon->uid, -1, -1, dersler[0].uid});
            --kalanOgrenci;
            --bosYer;
            --tur[0];
            al(0);
        }
        for (const auto& g : s.gruplar) {
            for (int idx : g) {
                if (s.siralar[idx].dolu)
                    continue;
                std::stable_sort(dersler.begin(), dersler.end(), [](const NDers& a, const NDers& b) {
                    if (a.kalan != b.kalan)
                        return a.kalan > b.kalan;
                    if (a.sinif != b.sinif)
                        return a.sinif > b.sinif;
                    return QString::compare(a.ad, b.ad) > 0;
                });
                const NSira& sr = s.siralar[idx];
                // Only the front, side and front diagonal seats are looked at. In a group the rows
                // behind come later, but a fixed student may already sit there; the final pass
                // covers that.
                const int on = s.bul(sr.x, sr.y - 1);
                const int yan = s.bul(ortak(sr.x), sr.y);
                const int capraz = s.bul(ortak(sr.x), sr.y - 1);
                auto dersOf = [&](int i) { return i < 0 ? 0 : s.siralar[i].ders; };
                auto cat = [&](int komsu, const NDers& d) { return komsu >= 0 && s.siralar[komsu].ders != 0 && s.siralar[komsu].ders == d.uid; };

                // With 7 places left yari is 3: 3 students left set oda, while 5 only set bosK.
                // Both include the current seat and the places of later halls.
                const qint64 yari = bosYer / 2;
                const bool oda = kalanOgrenci <= yari;
                const bool bosK = kalanOgrenci < bosYer;
                qint64 enBuyuk = 0;
                for (qint64 t : tur)
                    enBuyuk = std::max(enBuyuk, t);

                int secilen = -1;
                bool karar = false;
                if (dersler.size() == 1 || dersler.size() == 2) {
                    int c = 0;
                    // On a tie the course in front decides. If the free places all share this
                    // seat's column parity, the course not in front is taken, otherwise the one in
                    // front: when the second course sits in front, c is 0 in the first case and 1
                    // in the second.
                    if (dersler.size() == 2 && dersler[0].kalan == dersler[1].kalan && on >= 0 && dersOf(on) != 0) {
                        const int konum = sr.konum();
                        qint64 ayni = 0;
                        for (int t = 0; t < 5; ++t)
                            if (t % 2 == konum % 2)
                                ayni += tur[t];
                        const bool onIkinci = dersOf(on) == dersler[1].uid;
                        if (ayni == bosYer)
                            c = onIkinci ? 0 : 1;
                        else
                            c = onIkinci ? 1 : 0;
                    }
                    // Compares with the exact half, unlike yari: with 5 places left a course needs
                    // 3 students here, but 2 satisfy yari.
                    if (dersler[c].kalan >= double(bosYer) / 2.0 && !cat(yan, dersler[c]) && !cat(capraz, dersler[c])) {
                        if (cat(on, dersler[c]))
                            ++sonuc.arkaArkaya;
                        secilen = c;
                        karar = true;
                    }
                }
                // First pass: the first course without any clash wins, unless an earlier one
                // clashes only to the front or more and still has at least yari students.
                for (int i = 0; i < dersler.size() && !karar; ++i) {
                    const bool o = cat(on, dersler[i]);
                    if (o && dersler[i].kalan >= yari) {
                        ++sonuc.arkaArkaya;
                        secilen = i;
                        karar = true;
                    } else if (!o && !cat(yan, dersler[i]) && !cat(capraz, dersler[i])) {
                        secilen = i;
                        karar = true;
                    }
                }
                for (int i = 0; i < dersler.size() && !karar; ++i) {
                    if (cat(yan, dersler[i]) || cat(capraz, dersler[i]))
                        continue;
                    // A course larger than the largest seat kind cannot fit on seats of one kind,
                    // so it may sit behind itself. With at most 2 free places per kind, 3 students
                    // left qualify and 2 do not; then the seat stays empty if there are places to
                    // spare.
                    if (dersler[i].kalan > enBuyuk && !oda) {
                        ++sonuc.arkaArkaya;
                        secilen = i;
                        karar = true;
                    } else if (bosK) {
                        karar = true;
                    }
                }
                for (int i = 0; i < dersler.size() && !karar; ++i) {
                    if (cat(yan, dersler[i]))
                        continue;
                    // Only a side clash rules a course out now. When oda holds, the seat is left
                    // empty instead.
                    if (!oda) {
                        ++sonuc.capraz;
                        secilen = i;
                        karar = true;
                    } else if (bosK) {
                        karar = true;
                    }
                }
                if (!karar && !dersler.isEmpty()) {
                    // Reached only when the one course left already sits alongside; it is seated
                    // there only if no place can be spared.
                    if (!bosK) {
                        ++sonuc.yanyana;
                        secilen = 0;
                    }
                }
                if (secilen < 0) {
                    koy(s, idx, 0, false);
                    continue;
                }
                // Read before al(), which may remove this course from the list.
                const qint64 uid = dersler[secilen].uid;
                al(secilen);
                koy(s, idx, uid, true);
                baktigi[si][idx] = {yan, capraz};
                onBakti[si][idx] = on;
            }
        }
    }
    sonuc.ogrenciKaldi = !dersler.isEmpty();

    // Same-course pairs with a fixed seat that no placement looked at.
    for (int si = 0; si < salonlar.size(); ++si) {
        const NSalon& s = salonlar[si];
        for (int i = 0; i < s.siralar.size(); ++i) {
            const NSira& a = s.siralar[i];
            if (a.ders == 0)
                continue;
            // Looking only forward finds each front and diagonal pair once, from the rear seat.
            const int komsular[3] = {s.bul(a.x, a.y - 1), s.bul(ortak(a.x), a.y), s.bul(ortak(a.x), a.y - 1)};
            for (int t = 0; t < 3; ++t) {
                const int b = komsular[t];
                if (b < 0 || s.siralar[b].ders != a.ders)
                    continue;
                if (t == 1 && a.x % 2 == 0)
                    continue; // a side pair once, from its second seat
                if (!a.sabit && !s.siralar[b].sabit)
                    continue;
                // Already counted when a free seat of the pair was placed
                // after the other and looked at it.
                auto bakti = [&](int kim, int neye) {
                    // Fixed seats looked at nothing when placed. A free student in row 0 ahead of
                    // a fixed one in row 1 never saw that seat, so the pair is counted here.
                    return !s.siralar[kim].sabit
                           && (onBakti[si][kim] == neye || baktigi[si][kim].first == neye || baktigi[si][kim].second == neye);
                };
                if (bakti(i, b) || bakti(b, i))
                    continue;
                if (t == 0)
                    ++sonuc.arkaArkaya;
                else if (t == 1)
                    ++sonuc.yanyana;
                else
                    ++sonuc.capraz;
            }
        }
    }
    return sonuc;
}
