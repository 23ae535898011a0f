#include "plans/dagitim/DersData.h"

#include "foundation/entities/OgrenciEntity.h"

DersData::DersData(const DersEntity& ders, const QList<OgrenciEntity*>& ogrenciler)
    : ders(ders), _rasgele(QRandomGenerator::securelySeeded())
{
    for (OgrenciEntity* o : ogrenciler)
        ogrenciEkle(o);
}

DersData::DersData(const DersEntity& ders, const QList<OgrenciEntity*>& ogrenciler, quint64 tohum)
    : ders(ders), _rasgele(quint32(tohum ^ (tohum >> 32)))
{
    for (OgrenciEntity* o : ogrenciler)
        ogrenciEkle(o);
}

DersData::Cinsiyet DersData::_cinsiyetTuru(const OgrenciEntity* ogrenci)
{
    switch (ogrenci->cinsiyet) {
    case 1: return erkek;
    case 2: return kiz;
    default: return belirsiz;
    }
}

void DersData::ogrenciEkle(OgrenciEntity* ogrenci)
{
    if (ogrenci)
        _ekle(ogrenci);
}

void DersData::_ekle(OgrenciEntity* ogrenci)
{
    const std::size_t indeks = _ogrenciler.size();
    _ogrenciler.push_back(ogrenci);
    if (!_isKizErkekAyir) {
        _tur.push_back(ayrilmadi);
        _turdekiYeri.push_back(0);
        return;
    }
    const Cinsiyet tur = _cinsiyetTuru(ogrenci);
    _tur.push_back(tur);
    _turdekiYeri.push_back(_turListeleri[tur].size());
    _turListeleri[tur].push_back(indeks);
}

void DersData::kisErkekAyir(bool ayir)
{
    _isKizErkekAyir = ayir;
    // Rebuilding (rather than appending) keeps the lists equal to the
    // students however often split mode is switched.
    _yenidenKur(std::move(_ogrenciler));
}

void DersData::_yenidenKur(std::vector<OgrenciEntity*> ogrenciler)
{
    _ogrenciler.clear();
    _tur.clear();
    _turdekiYeri.clear();
    for (auto& liste : _turListeleri)
        liste.clear();
    _ogrenciler.reserve(ogrenciler.size());
    for (OgrenciEntity* o : ogrenciler)
        _ekle(o);
}

QList<OgrenciEntity*> DersData::_liste(Cinsiyet tur) const
{
    QList<OgrenciEntity*> liste;
    for (std::size_t i : _turListeleri[tur])
        liste.append(_ogrenciler[i]);
    return liste;
}

void DersData::_cikar(std::size_t indeks)
{
    const qint8 tur = _tur[indeks];
    if (tur != ayrilmadi) {
        auto& liste = _turListeleri[tur];
        const std::size_t yer = _turdekiYeri[indeks];
        const std::size_t sonuncu = liste.back();
        liste[yer] = sonuncu;
        _turdekiYeri[sonuncu] = yer;
        liste.pop_back();
    }
    const std::size_t son = _ogrenciler.size() - 1;
    if (indeks != son) {
        _ogrenciler[indeks] = _ogrenciler[son];
        _tur[indeks] = _tur[son];
        _turdekiYeri[indeks] = _turdekiYeri[son];
        if (_tur[indeks] != ayrilmadi)
            _turListeleri[_tur[indeks]][_turdekiYeri[indeks]] = indeks;
    }
    _ogrenciler.pop_back();
    _tur.pop_back();
    _turdekiYeri.pop_back();
}

const std::vector<std::size_t>* DersData::_havuz(std::optional<qint64> cinsiyet) const
{
    const auto& erkekler = _turListeleri[erkek];
    const auto& kizlar = _turListeleri[kiz];
    const auto& belirsizler = _turListeleri[belirsiz];
    if (!cinsiyet) {
        const auto& buyuk = (kizlar.size() > erkekler.size()) ? kizlar : erkekler;
        return (buyuk.size() >= belirsizler.size()) ? &buyuk : &belirsizler;
    }
    std::array<const std::vector<std::size_t>*, 3> sira;
    if (*cinsiyet == 1)
        sira = {&erkekler, &belirsizler, &kizlar};
    else if (*cinsiyet == 2)
        sira = {&kizlar, &belirsizler, &erkekler};
    else
        sira = {&belirsizler, &erkekler, &kizlar};
    for (const auto* liste : sira)
        if (!liste->empty())
            return liste;
    return sira[2];
}

OgrenciEntity* DersData::getRasgele(std::optional<qint64> cinsiyet)
{
    // Outside split mode, and when the chosen gender pool is empty, the pool
    // is the whole course.
    const std::vector<std::size_t>* havuz = _isKizErkekAyir ? _havuz(cinsiyet) : nullptr;
    if (havuz && havuz->empty())
        havuz = nullptr;
    const std::size_t boyut = havuz ? havuz->size() : _ogrenciler.size();
    if (boyut == 0)
        return nullptr;
    const std::size_t secilen = _rasgele.bounded(quint32(boyut));
    const std::size_t indeks = havuz ? (*havuz)[secilen] : secilen;
    OgrenciEntity* ogrenci = _ogrenciler[indeks];
    _cikar(indeks);
    return ogrenci;
}
