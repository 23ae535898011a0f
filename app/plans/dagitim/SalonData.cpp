#include "plans/dagitim/SalonData.h"

#include <algorithm>

namespace {

qint64 tabanYarim(qint64 deger)
{
    // floor(deger / 2), also for a negative column
    return (deger >= 0) ? deger / 2 : -((-deger + 1) / 2);
}

} // namespace

SalonData::SalonData(const SalonEntity& salon) : salon(salon), _masa(this, -1, -1)
{
    qsizetype toplam = 0;
    for (const auto& blok : salon.bloklar)
        toplam += std::max<qint64>(0, blok.siraSayisi);
    // Seats are addressed by pointer from here on, so the storage never moves.
    _siralar.reserve(toplam);

    for (const auto& blok : salon.bloklar) {
        const qint64 n = std::max<qint64>(0, blok.siraSayisi);
        _kolonlar[blok.blokNo].push_back({qsizetype(_siralar.size()), n});
        for (qint64 y = 0; y < n; ++y) {
            _siralar.emplace_back(this, blok.blokNo, y);
            _getGrup(blok.blokNo, y).siralar.push_back(&_siralar.back());
        }
    }
    for (auto& grup : _gruplar)
        std::stable_sort(grup.siralar.begin(), grup.siralar.end(), [](const SiraData* a, const SiraData* b) {
            return a->xSira + 10 * a->ySira < b->xSira + 10 * b->ySira;
        });

    _komsulariBagla();
    for (auto& sira : _siralar)
        _turSiralari[sira.konum()].push_back(&sira);
}

GrupData& SalonData::_getGrup(qint64 xSira, qint64 ySira)
{
    const qint64 gx = tabanYarim(xSira);
    const qint64 gy = tabanYarim(ySira);
    auto& satirlar = _grupIndeksleri[gx];
    // rows are never negative, so a group row indexes the vector directly
    if (gy >= qint64(satirlar.size()))
        satirlar.resize(gy + 1, -1);
    if (satirlar[gy] < 0) {
        satirlar[gy] = qsizetype(_gruplar.size());
        _gruplar.emplace_back(gx, gy);
    }
    return _gruplar[satirlar[gy]];
}

SiraData* SalonData::getSira(qint64 xSira, qint64 ySira) const
{
    if (ySira < 0)
        return nullptr;
    const auto it = _kolonlar.constFind(xSira);
    if (it == _kolonlar.constEnd())
        return nullptr;
    for (const auto& blok : *it)
        if (ySira < blok.siraSayisi)
            return const_cast<SiraData*>(&_siralar[blok.ilk + ySira]);
    return nullptr;
}

void SalonData::_komsulariBagla()
{
    for (auto& sira : _siralar) {
        const qint64 es = SiraData::esKolon(sira.xSira);
        sira._on = getSira(sira.xSira, sira.ySira - 1);
        sira._yan = getSira(es, sira.ySira);
        sira._capraz = getSira(es, sira.ySira - 1);
    }
}

SiraData* SalonData::getSiraFromKonum()
{
    for (int konum : {1, 3, 2, 4}) {
        auto& liste = _turSiralari[konum];
        auto& imlec = _turImlec[konum];
        while (imlec < liste.size() && !liste[imlec]->isBos())
            ++imlec;
        if (imlec < liste.size())
            return liste[imlec];
    }
    return nullptr;
}
