#include "plans/dagitim/DagiticiServis.h"

#include "foundation/entities/OgrenciEntity.h"
#include "plans/dagitim/DagitimMetinleri.h"
#include "plans/dagitim/StandartDagitimDialoglari.h"

#include <algorithm>
#include <numeric>

namespace {

// A class as stored, whatever the interface language: 9I and 9İ are two
// classes, each with its own hall.
QString sinifAdi(const OgrenciEntity& ogrenci)
{
    return UniqEntity::subeBuyuk(QString::number(ogrenci.sinif) + ogrenci.sube);
}

// The uid of the course on a neighbouring seat, or none.
std::optional<qint64> komsuDersi(const SiraData* komsu)
{
    if (!komsu || !komsu->ders)
        return std::nullopt;
    return komsu->ders->uid;
}

} // namespace

DagiticiServis::DagiticiServis(QList<DersData> dersler, PlanEntity& plan, const QList<SalonEntity>& salonlar,
                               DagitimDialoglari& dialoglar)
    : _plan(plan), _dialoglar(dialoglar)
{
    // Courses are addressed by pointer from here on: the storage never grows.
    _dersVerileri.reserve(dersler.size());
    for (auto& ders : dersler)
        _dersVerileri.push_back(std::move(ders));

    const bool masaVar = plan.isOgretmenMasasinaOgrenciYerlestir();
    _salonlar.reserve(salonlar.size());
    for (const auto& salon : salonlar)
        _salonlar.push_back(std::make_unique<SalonData>(salon));
    // The first hall of a name is the class's hall: insert from the last one
    // so that earlier halls overwrite later ones.
    for (auto it = _salonlar.rbegin(); it != _salonlar.rend(); ++it)
        _sinifSalonlari.insert(UniqEntity::subeBuyuk((*it)->salon.ad()), it->get());

    for (const auto& s : _salonlar)
        _bosYerToplam += qint64(s->siralar().size()) + (masaVar ? 1 : 0);
    for (const auto& ders : _dersVerileri)
        _kalanOgrenci += ders.kalanSayisi();
}

DagiticiServis::DagiticiServis(QList<DersData> dersler, PlanEntity& plan, const QList<SalonEntity>& salonlar)
    : DagiticiServis(std::move(dersler), plan, salonlar, StandartDagitimDialoglari::inst())
{
}

QString DagiticiServis::hataMesaji() const
{
    return _sonuc == Sonuc::ogrenciKaldi ? DagitimMetinleri::yerYetersiz() : QString();
}

QList<DersData*> DagiticiServis::dersler() const
{
    QList<DersData*> liste;
    if (_adaylarKuruldu) {
        for (const Aday* a : _adaylar)
            liste.append(a->ders);
        return liste;
    }
    for (const auto& ders : _dersVerileri)
        if (ders.kalanSayisi() > 0)
            liste.append(const_cast<DersData*>(&ders));
    return liste;
}

SalonData* DagiticiServis::_sinifSalonu(const OgrenciEntity& ogrenci) const
{
    return _sinifSalonlari.value(sinifAdi(ogrenci), nullptr);
}

bool DagiticiServis::dagit()
{
    if (_sabitlenenOgrencilerdeSorunVar()) {
        _sonuc = Sonuc::sabitOgrenciReddedildi;
        return false;
    }

    _isKizErkekAyir = _plan.isKizErkekYanyanaGelmesin();
    for (auto& ders : _dersVerileri)
        ders.kisErkekAyir(_isKizErkekAyir);

    const bool masaVar = _plan.isOgretmenMasasinaOgrenciYerlestir();
    for (const auto& salon : _salonlar)
        for (const auto& sira : salon->siralar())
            ++_turBosYer[sira.konum()];
    if (masaVar)
        _turBosYer[0] = qint64(_salonlar.size());

    _plan.dagilimlar.reserve(_plan.dagilimlar.size() + _bosYerToplam);

    if (!_siniflarinaSabitlenecekOgrencileriYerlestir()) {
        _sonuc = Sonuc::sabitOgrenciYerYok;
        return false;
    }

    _adaylariKur();
    for (const auto& salon : _salonlar) {
        if (masaVar && !_adaylar.empty()) {
            Aday* aday = _ogretmenMasasiAdayi();
            const DersData::Cekilen ogrenci = _ogrenciCek(aday, std::nullopt);
            if (ogrenci.ogrenci)
                _yerlestir(salon->ogretmenMasasi(), aday->ders, ogrenci, true);
        }
        for (const auto& grup : salon->gruplar()) {
            for (SiraData* sira : grup.siralar) {
                if (!sira->isBos())
                    continue;
                // Every seat sorts the candidates afresh: from here on the
                // tree's order is the candidate order.
                _hicSiralanmadi = false;
                _sonYerlesenler.clear();
                Aday* aday = _getDers(*sira);
                if (!aday) {
                    _yerlestir(*sira, nullptr, {});
                    continue;
                }
                const SiraData* yan = sira->getYan();
                std::optional<qint64> cinsiyet;
                if (yan && yan->ogrenci)
                    cinsiyet = yan->cinsiyet;
                DersData* ders = aday->ders;
                const DersData::Cekilen ogrenci = _ogrenciCek(aday, cinsiyet);
                _yerlestir(*sira, ders, ogrenci);
            }
        }
    }

    _sabitCatismalariniSay();

    if (!_adaylar.empty()) {
        // Not every student got a seat: such a seating is never reported as done.
        _sonuc = Sonuc::ogrenciKaldi;
        return false;
    }

    const bool onay = _isKaydetOnayDialog();
    _sonuc = onay ? Sonuc::tamam : Sonuc::onayReddedildi;
    return onay;
}

bool DagiticiServis::_sabitlenenOgrencilerdeSorunVar()
{
    // The own-class flags were read when the students were added, so only
    // the flagged students' records are looked at here.
    QList<OgrenciEntity*> toplanan;
    std::vector<std::pair<DersData*, std::size_t>> yerleri;
    for (auto& ders : _dersVerileri)
        for (std::size_t i = 0; i < ders.ogrenciler().size(); ++i) {
            OgrenciEntity* ogrenci = ders.ogrenciler()[i];
            if (ders.isSabit(i) && !_sinifSalonu(*ogrenci)) {
                toplanan.append(ogrenci);
                yerleri.emplace_back(&ders, i);
            }
        }
    if (toplanan.isEmpty())
        return false;

    QList<const OgrenciEntity*> gosterilen(toplanan.cbegin(), toplanan.cend());
    if (!_dialoglar.sabitOgrencileriSor(DagitimMetinleri::sabitOgrenciSorusu(gosterilen)))
        return true;
    // Only in memory: the records keep the cleared flag until the editor closes.
    for (OgrenciEntity* ogrenci : toplanan)
        ogrenci->setIsSinavlardaSabit(false);
    for (const auto& [ders, i] : yerleri)
        ders->sabitligiKaldir(i);
    return false;
}

bool DagiticiServis::_siniflarinaSabitlenecekOgrencileriYerlestir()
{
    for (auto& ders : _dersVerileri) {
        bool yerlestirildi = false;
        for (std::size_t i = 0; i < ders.ogrenciler().size(); ++i) {
            if (!ders.isSabit(i))
                continue;
            OgrenciEntity* ogrenci = ders.ogrenciler()[i];
            SalonData* salon = _sinifSalonu(*ogrenci);
            if (!salon)
                return false;
            SiraData* sira = salon->getSiraFromKonum();
            if (!sira)
                return false;
            _yerlestir(*sira, &ders, {ogrenci, ogrenci->uid, ogrenci->cinsiyet});
            _sabitSiralar.push_back(sira);
            _sabitSiraKumesi.insert(sira);
            yerlestirildi = true;
        }
        if (yerlestirildi)
            ders.ogrencileriCikar([&ders](std::size_t i) { return ders.isSabit(i); });
    }
    return true;
}

void DagiticiServis::_adaylariKur()
{
    // The place of each course by grade, then name, both descending; courses
    // equal in both share a place.
    std::vector<std::size_t> sira(_dersVerileri.size());
    std::iota(sira.begin(), sira.end(), 0);
    auto once = [this](std::size_t a, std::size_t b) {
        const DersEntity& x = _dersVerileri[a].ders;
        const DersEntity& y = _dersVerileri[b].ders;
        if (x.sinif != y.sinif)
            return x.sinif > y.sinif;
        return QString::compare(x.ad, y.ad) > 0;
    };
    std::stable_sort(sira.begin(), sira.end(), once);
    std::vector<int> adSirasi(_dersVerileri.size());
    int yer = 0;
    for (std::size_t i = 0; i < sira.size(); ++i) {
        if (i > 0 && once(sira[i - 1], sira[i]))
            ++yer;
        adSirasi[sira[i]] = yer;
    }

    _adayDeposu.reserve(_dersVerileri.size());
    for (std::size_t i = 0; i < _dersVerileri.size(); ++i) {
        DersData& ders = _dersVerileri[i];
        if (ders.kalanSayisi() == 0)
            continue; // a course with nobody left never takes a seat
        _adayDeposu.push_back({&ders, ders.kalanSayisi(), adSirasi[i], qint64(i)});
    }
    for (Aday& aday : _adayDeposu)
        _adaylar.insert(&aday);
    _adaylarKuruldu = true;
}

DagiticiServis::Aday* DagiticiServis::_ogretmenMasasiAdayi()
{
    // Sorting by count alone, keeping the order of equal counts: the course
    // with the most students left that stands first in the list as it is.
    const qsizetype enCok = (*_adaylar.begin())->kalan;
    if (_hicSiralanmadi) {
        // Still the order given, with the courses placed at desks since then
        // in front of their equals; the stamps say exactly that.
        Aday* secilen = nullptr;
        for (Aday* a : _adaylar) {
            if (a->kalan != enCok)
                break;
            if (!secilen || a->damga < secilen->damga)
                secilen = a;
        }
        return secilen;
    }
    // After a full sort the list is in tree order except that each course
    // placed since then stands in front of its new count group, the most
    // recent one first.
    for (auto it = _sonYerlesenler.rbegin(); it != _sonYerlesenler.rend(); ++it)
        if ((*it)->kalan == enCok) // a course that left has 0 and is never equal
            return *it;
    return *_adaylar.begin();
}

DersData::Cekilen DagiticiServis::_ogrenciCek(Aday* aday, std::optional<qint64> cinsiyet)
{
    auto dugum = _adaylar.extract(aday);
    const DersData::Cekilen ogrenci = aday->ders->cek(cinsiyet);
    aday->kalan = aday->ders->kalanSayisi();
    aday->damga = --_damgaSayaci;
    _sonYerlesenler.push_back(aday);
    // A course leaves the candidates with its last student.
    if (aday->kalan > 0)
        _adaylar.insert(std::move(dugum));
    return ogrenci;
}

DagiticiServis::Aday* DagiticiServis::_getDers(const SiraData& sira)
{
    if (_adaylar.empty())
        return nullptr;

    const qint64 yari = _bosYerToplam / 2;
    const bool odaKosulu = _kalanOgrenci <= yari;
    const bool bosYerKosulu = _kalanOgrenci < _bosYerToplam;
    const qint64 enBuyukTur = std::max<qint64>(0, *std::max_element(_turBosYer.begin(), _turBosYer.end()));

    const std::optional<qint64> onDers = komsuDersi(sira.getOn());
    const std::optional<qint64> yanDers = komsuDersi(sira.getYan());
    const std::optional<qint64> caprazDers = komsuDersi(sira.getCapraz());
    auto ayni = [](const Aday* a, const std::optional<qint64>& komsu) {
        return komsu && *komsu == a->ders->ders.uid;
    };

    // Pair rule: with one or two courses left, keep each column of a desk
    // pair to one course.
    if (_adaylar.size() <= 2) {
        auto it = _adaylar.begin();
        Aday* birinci = *it;
        Aday* ikinci = (_adaylar.size() == 2) ? *std::next(it) : nullptr;
        Aday* secim = birinci;
        if (ikinci && birinci->kalan == ikinci->kalan && onDers) {
            const bool ilkKolon = sira.konum() % 2 == 1;
            const qint64 ayniTaraf = ilkKolon ? _turBosYer[1] + _turBosYer[3]
                                              : _turBosYer[0] + _turBosYer[2] + _turBosYer[4];
            const bool onIkinci = ayni(ikinci, onDers);
            if (ayniTaraf == _bosYerToplam)
                secim = onIkinci ? birinci : ikinci;
            else
                secim = onIkinci ? ikinci : birinci;
        }
        if (2 * qint64(secim->kalan) >= _bosYerToplam && !ayni(secim, yanDers) && !ayni(secim, caprazDers)) {
            if (ayni(secim, onDers))
                ++_arkaArkayaSayisi;
            return secim;
        }
    }

    // Pass 1. At most three courses conflict, so this ends within four steps
    // whenever four or more courses are left.
    for (Aday* c : _adaylar) {
        const bool on = ayni(c, onDers);
        if (on && c->kalan >= yari) {
            ++_arkaArkayaSayisi;
            return c;
        }
        if (!on && !ayni(c, yanDers) && !ayni(c, caprazDers))
            return c;
    }
    // Passes 2 to 4 see only courses that conflict, hence at most three.
    for (Aday* c : _adaylar) {
        if (ayni(c, yanDers) || ayni(c, caprazDers))
            continue;
        if (c->kalan > enBuyukTur && !odaKosulu) {
            ++_arkaArkayaSayisi;
            return c;
        }
        if (bosYerKosulu)
            return nullptr;
    }
    for (Aday* c : _adaylar) {
        if (ayni(c, yanDers))
            continue;
        if (!odaKosulu) {
            ++_caprazSayisi;
            return c;
        }
        if (bosYerKosulu)
            return nullptr;
    }
    if (bosYerKosulu)
        return nullptr;
    ++_yanyanaSayisi;
    return *_adaylar.begin();
}

void DagiticiServis::_yerlestir(SiraData& sira, DersData* ders, const DersData::Cekilen& ogrenci, bool isOgretmenMasasi)
{
    PlanDagilimEntity kayit;
    kayit.dersUid = ders ? ders->ders.uid : 0;
    kayit.ogrenciUid = ogrenci.ogrenci ? ogrenci.uid : 0;
    kayit.salonUid = sira.salon->salon.uid;
    kayit.sira = sira.ySira;
    kayit.blok = sira.xSira;
    if (isOgretmenMasasi)
        kayit.setIsOgretmenMasasi();
    _plan.dagilimlar.append(kayit);

    if (kayit.ogrenciUid > 0)
        --_kalanOgrenci;
    --_bosYerToplam;
    --_turBosYer[isOgretmenMasasi ? 0 : sira.konum()];

    sira.ogrenci = ogrenci.ogrenci;
    sira.cinsiyet = ogrenci.cinsiyet;
    sira.ders = ders ? &ders->ders : nullptr;

    if (_isKizErkekAyir && !isOgretmenMasasi && sira.xSira % 2 != 0) {
        const SiraData* yan = sira.getYan();
        if (yan && yan->ogrenci && ogrenci.ogrenci && yan->cinsiyet != ogrenci.cinsiyet)
            ++_farkliCinsiyetSayisi;
    }
}

void DagiticiServis::_sabitCatismalariniSay()
{
    // Fixed students are seated without looking at their neighbours. A later
    // seat that has a fixed seat in front, at its side or diagonally in front
    // saw it when its course was chosen and was counted then; what nobody
    // looked at is a fixed seat's own front and diagonal neighbour, and a
    // pair of fixed seats side by side. Each such same-course pair is
    // counted once here.
    for (const SiraData* sira : _sabitSiralar) {
        if (!sira->ders)
            continue;
        const qint64 uid = sira->ders->uid;
        auto ayni = [uid](const SiraData* komsu) { return komsu && komsu->ders && komsu->ders->uid == uid; };
        if (ayni(sira->getOn()))
            ++_arkaArkayaSayisi;
        if (ayni(sira->getCapraz()))
            ++_caprazSayisi;
        const SiraData* yan = sira->getYan();
        if (sira->xSira % 2 != 0 && ayni(yan) && _sabitSiraKumesi.contains(yan))
            ++_yanyanaSayisi;
    }
}

bool DagiticiServis::_isKaydetOnayDialog()
{
    DagitimMetinleri::Sayaclar sayaclar;
    sayaclar.yanyana = _yanyanaSayisi;
    sayaclar.capraz = _caprazSayisi;
    sayaclar.arkaArkaya = _arkaArkayaSayisi;
    sayaclar.farkliCinsiyet = _farkliCinsiyetSayisi;
    sayaclar.isFarkliCinsiyetBildirilsin = _plan.isKizErkekYanyanaGelmesin() && _farkliCinsiyetSayisi > 0;

    if (_yanyanaSayisi == 0 && _caprazSayisi == 0 && _arkaArkayaSayisi == 0 && !sayaclar.isFarkliCinsiyetBildirilsin)
        return true;
    return _dialoglar.kaydetOnayiSor(DagitimMetinleri::kaydetOnaySorusu(sayaclar));
}
