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

    // Seats block by block, rows front to back, each with its group.
    std::vector<qsizetype> grubu;
    grubu.reserve(toplam);
    for (const auto& blok : salon.bloklar) {
        const qint64 n = std::max<qint64>(0, blok.siraSayisi);
        _kolonlar[blok.blokNo].push_back({qsizetype(_siralar.size()), n});
        for (qint64 y = 0; y < n; ++y) {
            _siralar.emplace_back(this, blok.blokNo, y);
            grubu.push_back(_getGrup(blok.blokNo, y));
        }
    }

    // Each group's seats in one range of a shared list, in the order they
    // were appended, then ordered by x + 10 * y.
    std::vector<qsizetype> baslangic(_gruplar.size() + 1, 0);
    for (qsizetype g : grubu)
        ++baslangic[g + 1];
    for (std::size_t g = 1; g < baslangic.size(); ++g)
        baslangic[g] += baslangic[g - 1];
    _grupSiralari.resize(_siralar.size());
    std::vector<qsizetype> doluluk(baslangic.begin(), baslangic.end() - 1);
    for (std::size_t i = 0; i < _siralar.size(); ++i)
        _grupSiralari[doluluk[grubu[i]]++] = &_siralar[i];
    for (std::size_t g = 0; g < _gruplar.size(); ++g) {
        auto ilk = _grupSiralari.begin() + baslangic[g];
        auto son = _grupSiralari.begin() + baslangic[g + 1];
        std::stable_sort(ilk, son, [](const SiraData* a, const SiraData* b) {
            return a->xSira + 10 * a->ySira < b->xSira + 10 * b->ySira;
        });
        _gruplar[g].siralar = std::span<SiraData* const>(&*ilk, std::size_t(son - ilk));
    }

    _komsulariBagla();
}

qsizetype SalonData::_getGrup(qint64 xSira, qint64 ySira)
{
    const qint64 gx = tabanYarim(xSira);
    const qint64 gy = tabanYarim(ySira);
    if (!_sonGrupSatirlari || _sonGrupKolonu != gx) {
        _sonGrupSatirlari = &_grupIndeksleri[gx];
        _sonGrupKolonu = gx;
    }
    auto& satirlar = *_sonGrupSatirlari;
    // rows are never negative, so a group row indexes the vector directly
    if (gy >= qint64(satirlar.size()))
        satirlar.resize(gy + 1, -1);
    if (satirlar[gy] < 0) {
        satirlar[gy] = qsizetype(_gruplar.size());
        _gruplar.emplace_back(gx, gy);
    }
    return satirlar[gy];
}

SiraData* SalonData::_kolondaBul(const Kolon* kolon, std::vector<SiraData>& siralar, qint64 ySira)
{
    if (!kolon || ySira < 0)
        return nullptr;
    // A column normally has one block; with a repeated block number the
    // first block that has the row wins, as in seat order.
    for (const auto& blok : *kolon)
        if (ySira < blok.siraSayisi)
            return &siralar[blok.ilk + ySira];
    return nullptr;
}

SiraData* SalonData::getSira(qint64 xSira, qint64 ySira) const
{
    const auto it = _kolonlar.constFind(xSira);
    if (it == _kolonlar.constEnd())
        return nullptr;
    return _kolondaBul(&*it, const_cast<std::vector<SiraData>&>(_siralar), ySira);
}

void SalonData::_komsulariBagla()
{
    // Column by column, so that each column and its partner are looked up once.
    for (auto it = _kolonlar.cbegin(); it != _kolonlar.cend(); ++it) {
        const Kolon* kolon = &*it;
        const auto es = _kolonlar.constFind(SiraData::esKolon(it.key()));
        const Kolon* esKolon = (es == _kolonlar.cend()) ? nullptr : &*es;
        for (const auto& blok : *kolon) {
            for (qint64 y = 0; y < blok.siraSayisi; ++y) {
                SiraData& sira = _siralar[blok.ilk + y];
                sira._on = _kolondaBul(kolon, _siralar, y - 1);
                sira._yan = _kolondaBul(esKolon, _siralar, y);
                sira._capraz = _kolondaBul(esKolon, _siralar, y - 1);
            }
        }
    }
}

SiraData* SalonData::getSiraFromKonum()
{
    // Only halls that take fixed students need the seats by kind.
    if (!_turSiralariKuruldu) {
        for (auto& sira : _siralar)
            _turSiralari[sira.konum()].push_back(&sira);
        _turSiralariKuruldu = true;
    }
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
