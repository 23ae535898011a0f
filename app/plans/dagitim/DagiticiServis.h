#pragma once

#include "foundation/entities/PlanEntity.h"
#include "foundation/entities/SalonEntity.h"
#include "plans/dagitim/DagitimDialoglari.h"
#include "plans/dagitim/DersData.h"
#include "plans/dagitim/SalonData.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

// Seats the students of an exam plan: keeps students of one course from
// sitting side by side, one behind the other or diagonally within a desk
// pair, optionally keeps girls and boys apart at a desk pair, seats students
// kept in their own class's room there, and asks the user when conflicts
// remain. One object serves one run; it appends one seat record per seat of
// every chosen hall (and per desk seat used) to the plan's seat list.
//
// Cost: neighbours and the next free seat of a kind are resolved in constant
// time, and the candidate courses live in an ordered tree that gives the same
// order as sorting them again before every seat, so a run grows with the
// number of seats (times log of the number of courses).
class DagiticiServis
{
public:
    enum class Sonuc {
        calismadi,               // dagit has not run
        tamam,                   // the seating is complete and kept
        sabitOgrenciReddedildi,  // the user turned down the fixed-students question
        sabitOgrenciYerYok,      // a fixed student found no free seat in the class's hall
        ogrenciKaldi,            // the seats ran out with students left
        onayReddedildi,          // the user turned down the confirmation
    };

    // `dersler`: the courses of the run with their students; `plan`: the plan
    // being edited (its two options are read, its seat list is appended to);
    // `salonlar`: the chosen halls with their blocks, in order; `dialoglar`
    // answers the run's two questions.
    DagiticiServis(QList<DersData> dersler, PlanEntity& plan, const QList<SalonEntity>& salonlar,
                   DagitimDialoglari& dialoglar);
    // The same, asking through the standard modal dialogs.
    DagiticiServis(QList<DersData> dersler, PlanEntity& plan, const QList<SalonEntity>& salonlar);
    DagiticiServis(const DagiticiServis&) = delete;
    DagiticiServis& operator=(const DagiticiServis&) = delete;

    // True when the seat list is complete and the user keeps it. On false the
    // plan holds whatever was appended; `sonuc` tells why.
    bool dagit();

    Sonuc sonuc() const { return _sonuc; }
    // A text for the user when the run stopped for want of seats; else empty.
    QString hataMesaji() const;

    PlanEntity& plan() { return _plan; }
    // The candidate courses, in candidate order as it stands.
    QList<DersData*> dersler() const;
    // Every course of the run, in the order given.
    std::vector<DersData>& tumDersler() { return _dersVerileri; }
    const std::vector<std::unique_ptr<SalonData>>& salonlar() const { return _salonlar; }

    qint64 bosYerToplam() const { return _bosYerToplam; }
    qint64 kalanOgrenci() const { return _kalanOgrenci; }
    const std::array<qint64, 5>& turBosYer() const { return _turBosYer; }
    qint64 yanyanaSayisi() const { return _yanyanaSayisi; }
    qint64 caprazSayisi() const { return _caprazSayisi; }
    qint64 arkaArkayaSayisi() const { return _arkaArkayaSayisi; }
    qint64 farkliCinsiyetSayisi() const { return _farkliCinsiyetSayisi; }

private:
    // A course on the candidate list with its sort key cached: remaining
    // count (more first), the place of its grade and name (higher first),
    // and a stamp that orders courses equal in both the way a stable sort
    // would (the course placed most recently first, else the order given).
    struct Aday
    {
        DersData* ders;
        qsizetype kalan;
        int adSirasi;
        qint64 damga;
    };
    struct AdaySirasi
    {
        bool operator()(const Aday* a, const Aday* b) const
        {
            if (a->kalan != b->kalan)
                return a->kalan > b->kalan;
            if (a->adSirasi != b->adSirasi)
                return a->adSirasi < b->adSirasi;
            return a->damga < b->damga;
        }
    };

    bool _sabitlenenOgrencilerdeSorunVar();
    bool _siniflarinaSabitlenecekOgrencileriYerlestir();
    void _adaylariKur();
    Aday* _ogretmenMasasiAdayi();
    Aday* _getDers(const SiraData& sira);
    DersData::Cekilen _ogrenciCek(Aday* aday, std::optional<qint64> cinsiyet);
    void _yerlestir(SiraData& sira, DersData* ders, const DersData::Cekilen& ogrenci, bool isOgretmenMasasi = false);
    void _sabitCatismalariniSay();
    bool _isKaydetOnayDialog();
    SalonData* _sinifSalonu(const OgrenciEntity& ogrenci) const;

    PlanEntity& _plan;
    DagitimDialoglari& _dialoglar;
    std::vector<DersData> _dersVerileri;
    std::vector<std::unique_ptr<SalonData>> _salonlar;
    QHash<QString, SalonData*> _sinifSalonlari; // upper-case hall name -> first hall

    std::vector<Aday> _adayDeposu;
    std::set<Aday*, AdaySirasi> _adaylar;
    bool _adaylarKuruldu = false;
    // The desk seat sorts by count alone, which differs from the full order
    // only in where the courses placed since the last full sort stand.
    bool _hicSiralanmadi = true;
    std::vector<Aday*> _sonYerlesenler;
    qint64 _damgaSayaci = 0;

    bool _isKizErkekAyir = false;
    std::vector<SiraData*> _sabitSiralar;
    QSet<const SiraData*> _sabitSiraKumesi;

    qint64 _bosYerToplam = 0;
    qint64 _kalanOgrenci = 0;
    std::array<qint64, 5> _turBosYer{};
    qint64 _yanyanaSayisi = 0;
    qint64 _caprazSayisi = 0;
    qint64 _arkaArkayaSayisi = 0;
    qint64 _farkliCinsiyetSayisi = 0;
    Sonuc _sonuc = Sonuc::calismadi;
};
