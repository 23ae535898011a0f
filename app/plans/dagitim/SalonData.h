#pragma once

#include "foundation/entities/SalonEntity.h"
#include "plans/dagitim/GrupData.h"
#include "plans/dagitim/SiraData.h"

#include <QHash>

#include <array>
#include <vector>

// A hall of a distribution run: its seats in the order they were made (blocks
// in list order, rows front to back), its 2x2 groups in the order they were
// first needed, and the teacher's desk, which belongs to no group and is not
// among the seats.
class SalonData
{
public:
    explicit SalonData(const SalonEntity& salon);
    SalonData(const SalonData&) = delete;
    SalonData& operator=(const SalonData&) = delete;

    SalonEntity salon;

    std::vector<SiraData>& siralar() { return _siralar; }
    const std::vector<SiraData>& siralar() const { return _siralar; }
    std::vector<GrupData>& gruplar() { return _gruplar; }
    const std::vector<GrupData>& gruplar() const { return _gruplar; }
    SiraData& ogretmenMasasi() { return _masa; }
    const SiraData& ogretmenMasasi() const { return _masa; }

    // The seat with that column and row, or none.
    SiraData* getSira(qint64 xSira, qint64 ySira) const;
    // The first free seat of kind 1 in seat order, else of kind 3, else 2,
    // else 4; none when the hall is full.
    SiraData* getSiraFromKonum();

private:
    qsizetype _getGrup(qint64 xSira, qint64 ySira);
    void _komsulariBagla();

    // A block as a run of consecutive seats in _siralar.
    struct BlokAraligi
    {
        qsizetype ilk;
        qint64 siraSayisi;
    };
    using Kolon = std::vector<BlokAraligi>;
    static SiraData* _kolondaBul(const Kolon* kolon, std::vector<SiraData>& siralar, qint64 ySira);

    std::vector<SiraData> _siralar;
    std::vector<GrupData> _gruplar;
    // The seats of all groups, group after group; each group holds a range.
    std::vector<SiraData*> _grupSiralari;
    SiraData _masa;
    // Blocks by column; a column normally has one block, but a repeated
    // block number keeps every block, first one first.
    QHash<qint64, std::vector<BlokAraligi>> _kolonlar;
    // Group index by group column, then by group row; the row list of the
    // column last asked for is kept at hand, as seats come block by block.
    QHash<qint64, std::vector<qsizetype>> _grupIndeksleri;
    qint64 _sonGrupKolonu = 0;
    std::vector<qsizetype>* _sonGrupSatirlari = nullptr;
    // Seats of kinds 1 to 4 in seat order, with a cursor past the taken ones:
    // seats are never freed during a run, so the cursors only move forward.
    std::array<std::vector<SiraData*>, 5> _turSiralari;
    std::array<std::size_t, 5> _turImlec{};
    bool _turSiralariKuruldu = false;
};
