/*
 * Holds a course's unseated students and hands them out at random. Students enter through
 * ogrenciEkle and leave through cek, which picks a pool with _havuz and removes the student with
 * _cikar. In split mode each record stores its place in a gender list and that list stores the
 * student's index, so both directions must change together. Switching the mode or removing
 * students in bulk rebuilds everything through _yenidenKur.
 */
#include "plans/dagitim/DersData.h"

#include "foundation/entities/OgrenciEntity.h"

DersData::DersData(const DersEntity& ders, const QList<OgrenciEntity*>& ogrenciler)
    : ders(ders)
{
    for (OgrenciEntity* o : ogrenciler)
        ogrenciEkle(o);
}

DersData::DersData(const DersEntity& ders, const QList<OgrenciEntity*>& ogrenciler, quint64 tohum)
    : ders(ders), _rasgele(tohum)
{
    for (OgrenciEntity* o : ogrenciler)
        ogrenciEkle(o);
}

DersData DersData::tazeKopya() const
{
    // Adding the students again rereads uid, gender and the own-class flag from the records, so a
    // flag cleared only through sabitligiKaldir does not carry over.
    return DersData(ders, QList<OgrenciEntity*>(_ogrenciler.cbegin(), _ogrenciler.cend()));
}

DersData::Cinsiyet DersData::_cinsiyetTuru(qint64 cinsiyet)
{
    switch (cinsiyet) {
    case 1: return erkek;
    case 2: return kiz;
    default: return belirsiz;
    }
}

void DersData::ogrenciEkle(OgrenciEntity* ogrenci)
{
    // A null student is skipped; duplicates are kept, each as its own entry.
    if (ogrenci)
        _ekle(ogrenci, {ogrenci->uid, ogrenci->cinsiyet, 0, ayrilmadi, ogrenci->isSinavlardaSabit()});
}

void DersData::_ekle(OgrenciEntity* ogrenci, const Bilgi& bilgi)
{
    const std::size_t indeks = _ogrenciler.size();
    _ogrenciler.push_back(ogrenci);
    _bilgiler.push_back(bilgi);
    Bilgi& yeni = _bilgiler.back();
    // During a rebuild the record still carries its place from the old lists, so both fields are
    // reset before new ones are given.
    yeni.tur = ayrilmadi;
    yeni.turdekiYeri = 0;
    if (!_isKizErkekAyir)
        return;
    const Cinsiyet tur = _cinsiyetTuru(bilgi.cinsiyet);
    yeni.tur = tur;
    yeni.turdekiYeri = _turListeleri[tur].size();
    _turListeleri[tur].push_back(indeks);
}

void DersData::kisErkekAyir(bool ayir)
{
    _isKizErkekAyir = ayir;
    // Rebuilding (rather than appending) keeps the lists equal to the
    // students however often split mode is switched.
    const auto ogrenciler = std::move(_ogrenciler);
    const auto bilgiler = std::move(_bilgiler);
    _yenidenKur(ogrenciler, bilgiler);
}

void DersData::_yenidenKur(const std::vector<OgrenciEntity*>& ogrenciler, const std::vector<Bilgi>& bilgiler)
{
    // The members are emptied before the arguments are read, so a caller must never pass the
    // members themselves.
    _ogrenciler.clear();
    _bilgiler.clear();
    for (auto& liste : _turListeleri)
        liste.clear();
    _ogrenciler.reserve(ogrenciler.size());
    _bilgiler.reserve(ogrenciler.size());
    for (std::size_t i = 0; i < ogrenciler.size(); ++i)
        _ekle(ogrenciler[i], bilgiler[i]);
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
    const qint8 tur = _bilgiler[indeks].tur;
    if (tur != ayrilmadi) {
        auto& liste = _turListeleri[tur];
        const std::size_t yer = _bilgiler[indeks].turdekiYeri;
        // The last entry fills the gap: removing 7 from the list 4, 7, 9 leaves 4, 9, and student
        // 9 now records place 1.
        const std::size_t sonuncu = liste.back();
        liste[yer] = sonuncu;
        _bilgiler[sonuncu].turdekiYeri = yer;
        liste.pop_back();
    }
    const std::size_t son = _ogrenciler.size() - 1;
    // This must follow the gender list step, as it overwrites the record that step reads. With
    // five students, drawing index 1 moves index 4 there, and that student's gender list entry
    // changes from 4 to 1.
    if (indeks != son) {
        _ogrenciler[indeks] = _ogrenciler[son];
        _bilgiler[indeks] = _bilgiler[son];
        if (_bilgiler[indeks].tur != ayrilmadi)
            _turListeleri[_bilgiler[indeks].tur][_bilgiler[indeks].turdekiYeri] = indeks;
    }
    _ogrenciler.pop_back();
    _bilgiler.pop_back();
}

const std::vector<std::size_t>* DersData::_havuz(std::optional<qint64> cinsiyet) const
{
    const auto& erkekler = _turListeleri[erkek];
    const auto& kizlar = _turListeleri[kiz];
    const auto& belirsizler = _turListeleri[belirsiz];
    if (!cinsiyet) {
        // Without a preference the largest list wins; boys win a tie with girls, and the
        // unspecified list must be strictly larger than both.
        const auto& buyuk = (kizlar.size() > erkekler.size()) ? kizlar : erkekler;
        return (buyuk.size() >= belirsizler.size()) ? &buyuk : &belirsizler;
    }
    // The requested gender comes first, then unspecified, and the opposite gender only when both
    // are empty.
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

DersData::Cekilen DersData::cek(std::optional<qint64> cinsiyet)
{
    // Outside split mode, and when the chosen gender pool is empty, the pool
    // is the whole course.
    const std::vector<std::size_t>* havuz = _isKizErkekAyir ? _havuz(cinsiyet) : nullptr;
    if (havuz && havuz->empty())
        havuz = nullptr;
    const std::size_t boyut = havuz ? havuz->size() : _ogrenciler.size();
    if (boyut == 0)
        return {};
    const std::size_t secilen = _rasgele.sinirli(quint32(boyut));
    const std::size_t indeks = havuz ? (*havuz)[secilen] : secilen;
    // Copied before _cikar, which puts another student in this slot.
    const Cekilen cekilen{_ogrenciler[indeks], _bilgiler[indeks].uid, _bilgiler[indeks].cinsiyet};
    _cikar(indeks);
    return cekilen;
}
