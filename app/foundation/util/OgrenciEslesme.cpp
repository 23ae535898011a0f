#include "foundation/util/OgrenciEslesme.h"

#include "foundation/util/StringExtension.h"

#include <array>
#include <memory>
#include <tuple>

namespace OgrenciEslesme {

namespace {

using Deger = RutbeAtama::Deger;
using Kurallar = ListeKiyaslama<OgrenciEntity>::EnGuclu<EslesmeAnahtari>;
using Aile = Kurallar::Aile;
using AnahtarFn = ListeKiyaslama<OgrenciEntity>::AnahtarFn<EslesmeAnahtari>;

// The fields of a pattern of agreement, the weightiest first.
enum Alan : int { adAlani = 16, cinsiyetAlani = 8, numaraAlani = 4, subeAlani = 2, sinifAlani = 1 };

// Every pattern that holds the name or the number may be a pair's: each its
// own criterion, the best first.
const std::array<int, 32>& desenSirasi()
{
    static const std::array<int, 32> sira = [] {
        std::array<int, 32> s{};
        s.fill(-1);
        int k = 0;
        for (int d = 31; d >= 0; --d)
            if (d & (adAlani | numaraAlani))
                s[std::size_t(d)] = k++;
        return s;
    }();
    return sira;
}

// After the twenty-four patterns: pairs alike in every field as written.
constexpr std::size_t ayniOlcutu = 24;
static_assert(ayniOlcutu < RutbeAtama::olcutSayisi, "one criterion for pairs alike as written");

Deger desenDegeri(int d)
{
    Deger v{};
    v[std::size_t(desenSirasi()[std::size_t(d)])] = 1;
    return v;
}

// What the rule reads of a student, its texts as small numbers: the folded
// name, the name and the branch as written.
struct Ozet
{
    QString ad;
    QString sube;
    qint64 numara = 0;
    qint64 sinif = 0;
    qint64 cinsiyet = 0;
    qint64 katli = 0;
    qint64 yazili = 0;
    qint64 subeNo = 0;

    bool ayniKaynak(const OgrenciEntity& o) const
    {
        return numara == o.numara && sinif == o.sinif && cinsiyet == o.cinsiyet && ad == o.adSoyad && sube == o.sube;
    }
};

// The summaries of one pairing's students, each name folded once. Kept by
// the item's place in the lists being paired, and checked against the item,
// since rules may be used again for other lists.
class Sozluk
{
public:
    const Ozet& ozet(const OgrenciEntity& o)
    {
        auto it = _ozetler.find(&o);
        if (it != _ozetler.end() && it->ayniKaynak(o))
            return *it;
        Ozet z;
        z.ad = o.adSoyad;
        z.sube = o.sube;
        z.numara = o.numara;
        z.sinif = o.sinif;
        z.cinsiyet = o.cinsiyet;
        std::tie(z.yazili, z.katli) = adNo(o.adSoyad);
        auto sube = _subeler.find(o.sube);
        if (sube == _subeler.end())
            sube = _subeler.insert(o.sube, _subeler.size() + 1);
        z.subeNo = *sube;
        if (it == _ozetler.end())
            it = _ozetler.insert(&o, z);
        else
            *it = z;
        return *it;
    }

    // A name as written: its own number and its folded name's.
    std::pair<qint64, qint64> adNo(const QString& ad)
    {
        auto yazili = _yazililar.find(ad);
        if (yazili == _yazililar.end()) {
            const QString katlanmis = StringExtension::adKatla(ad);
            auto katli = _katlilar.find(katlanmis);
            if (katli == _katlilar.end())
                katli = _katlilar.insert(katlanmis, _katlilar.size() + 1);
            yazili = _yazililar.insert(ad, {_yazililar.size() + 1, *katli});
        }
        return *yazili;
    }

private:
    QHash<const OgrenciEntity*, Ozet> _ozetler;
    QHash<QString, std::pair<qint64, qint64>> _yazililar;
    QHash<QString, qint64> _katlilar;
    QHash<QString, qint64> _subeler;
};

// Every field as written: the kind of a student, and the key of alike pairs.
EslesmeAnahtari yaziliAnahtar(const Ozet& z)
{
    return EslesmeAnahtari{(z.yazili << 32) | z.subeNo, z.numara, (z.cinsiyet << 32) | (z.sinif & 0xFFFFFFFF)};
}

bool ayni(const Ozet& a, const Ozet& b)
{
    return a.numara == b.numara && a.yazili == b.yazili && a.cinsiyet == b.cinsiyet && a.subeNo == b.subeNo &&
           a.sinif == b.sinif;
}

// The grade the row may hold without conflict: unknown on either side, the
// same, one more or the book's move.
bool sinifUygun(const Ozet& m, const Ozet& y, int kayma)
{
    return m.sinif == 0 || y.sinif == 0 || y.sinif == m.sinif || y.sinif == m.sinif + 1 || y.sinif == m.sinif + kayma;
}

// Whether the rule lets the two pair, and the pattern of their agreement.
std::optional<int> desen(const Ozet& m, const Ozet& y, int kayma, Kaynak kaynak)
{
    const bool ad = m.katli == y.katli;
    const bool cinsiyet = m.cinsiyet != 0 && m.cinsiyet == y.cinsiyet;
    const bool cinsiyetCatisir = m.cinsiyet != 0 && y.cinsiyet != 0 && m.cinsiyet != y.cinsiyet;
    const bool numara = m.numara != 0 && m.numara == y.numara;
    const bool sube = m.subeNo == y.subeNo;
    const bool izinli =
        (numara && (ad || kaynak == Kaynak::eokul || (cinsiyet && sube && sinifUygun(m, y, kayma))))
        || (m.numara == 0 && y.numara == 0 && ad)
        || (m.numara != y.numara && ad && !cinsiyetCatisir && sinifUygun(m, y, kayma));
    if (!izinli)
        return std::nullopt;
    const bool sinif = m.sinif != 0 && y.sinif != 0 && y.sinif == m.sinif + kayma;
    return (ad ? adAlani : 0) | (cinsiyet ? cinsiyetAlani : 0) | (numara ? numaraAlani : 0) | (sube ? subeAlani : 0)
           | (sinif ? sinifAlani : 0);
}

// One family of hubs: which students reach it from each side and what of
// them its key holds. A pair meeting in it agrees at least in its pattern
// and is one the rule allows.
struct AileTanimi
{
    enum class Numara { var, yok, serbest } numara = Numara::serbest;
    bool ad = false;
    // A field the family requires unknown on one side, or known on both.
    enum class Bilinmez { esit, mevcutta, yenide, serbest };
    Bilinmez cinsiyet = Bilinmez::serbest;
    bool sube = false;
    Bilinmez sinif = Bilinmez::serbest;
    int sinifFarki = 0; // with sinif esit: the row's grade less the record's

    int desen(int kayma) const
    {
        return (ad ? adAlani : 0) | (cinsiyet == Bilinmez::esit ? cinsiyetAlani : 0)
               | (numara == Numara::var ? numaraAlani : 0) | (sube ? subeAlani : 0)
               | (sinif == Bilinmez::esit && sinifFarki == kayma ? sinifAlani : 0);
    }

    std::optional<EslesmeAnahtari> anahtar(const Ozet& o, bool mevcut) const
    {
        if ((numara == Numara::var && o.numara == 0) || (numara == Numara::yok && o.numara != 0))
            return std::nullopt;
        const auto uyar = [mevcut](Bilinmez b, qint64 deger) {
            switch (b) {
            case Bilinmez::esit:
                return deger != 0;
            case Bilinmez::mevcutta:
                return !mevcut || deger == 0;
            case Bilinmez::yenide:
                return mevcut || deger == 0;
            case Bilinmez::serbest:
                return true;
            }
            return false;
        };
        if (!uyar(cinsiyet, o.cinsiyet) || !uyar(sinif, o.sinif))
            return std::nullopt;
        EslesmeAnahtari k;
        k.a = ((ad ? o.katli : 0) << 32) | (sube ? o.subeNo : 0);
        k.b = numara == Numara::var ? o.numara : 0;
        const qint64 s = sinif == Bilinmez::esit ? (mevcut ? o.sinif + sinifFarki : o.sinif) : 0;
        k.c = ((cinsiyet == Bilinmez::esit ? o.cinsiyet : 0) << 32) | (s & 0xFFFFFFFF);
        return k;
    }
};

// The families in which every pair the rule allows meets at its own
// pattern, and no other pair meets.
QList<AileTanimi> aileTanimlari(int kayma, Kaynak kaynak)
{
    using B = AileTanimi::Bilinmez;
    using N = AileTanimi::Numara;
    QList<int> farklar{0, 1};
    if (!farklar.contains(kayma))
        farklar << kayma;
    QList<AileTanimi> l;
    // Sinif as the record's class allows: moved as one of farklar, or
    // unknown on one side.
    const auto siniflar = [&](AileTanimi t) {
        for (const int f : farklar) {
            t.sinif = B::esit;
            t.sinifFarki = f;
            l << t;
        }
        t.sinifFarki = 0;
        t.sinif = B::mevcutta;
        l << t;
        t.sinif = B::yenide;
        l << t;
    };
    // A field that limits nothing: agreeing or not.
    const auto serbestAlanlar = [&](AileTanimi t) {
        for (const B c : {B::esit, B::serbest})
            for (const bool s : {true, false})
                for (const B g : {B::esit, B::serbest}) {
                    t.cinsiyet = c;
                    t.sube = s;
                    t.sinif = g;
                    t.sinifFarki = g == B::esit ? kayma : 0;
                    l << t;
                }
    };
    // The number shared with the name (in an e-Okul save, alone).
    for (const bool ad : {true, false}) {
        if (!ad && kaynak != Kaynak::eokul)
            continue;
        AileTanimi t;
        t.numara = N::var;
        t.ad = ad;
        serbestAlanlar(t);
    }
    // The number shared with the gender within the record's class.
    if (kaynak != Kaynak::eokul) {
        AileTanimi t;
        t.numara = N::var;
        t.cinsiyet = B::esit;
        t.sube = true;
        siniflar(t);
    }
    // The name with no number on either side.
    {
        AileTanimi t;
        t.numara = N::yok;
        t.ad = true;
        serbestAlanlar(t);
    }
    // The name whatever the numbers, the genders not conflicting and the
    // grade as the record's class allows; any branch.
    for (const B c : {B::esit, B::mevcutta, B::yenide})
        for (const bool s : {true, false}) {
            AileTanimi t;
            t.ad = true;
            t.cinsiyet = c;
            t.sube = s;
            siniflar(t);
        }
    return l;
}

QList<Aile> aileler(const std::shared_ptr<Sozluk>& sozluk, int kayma, Kaynak kaynak)
{
    QList<Aile> l;
    for (const AileTanimi& t : aileTanimlari(kayma, kaynak))
        l.append(Aile{desenDegeri(t.desen(kayma)),
                      [t, sozluk](const OgrenciEntity& o) { return t.anahtar(sozluk->ozet(o), true); },
                      [t, sozluk](const OgrenciEntity& o) { return t.anahtar(sozluk->ozet(o), false); }});
    // Alike in every field as written, by which of gender, number and grade
    // are given: their pattern holds the given ones.
    for (int verilen = 0; verilen < 8; ++verilen) {
        const bool cinsiyet = verilen & 4, numara = verilen & 2, sinif = verilen & 1;
        const int d = adAlani | subeAlani | (cinsiyet ? cinsiyetAlani : 0) | (numara ? numaraAlani : 0)
                      | (sinif && kayma == 0 ? sinifAlani : 0);
        Deger v = desenDegeri(d);
        v[ayniOlcutu] = 1;
        const AnahtarFn f = [sozluk, cinsiyet, numara, sinif](const OgrenciEntity& o) -> std::optional<EslesmeAnahtari> {
            const Ozet& z = sozluk->ozet(o);
            if ((z.cinsiyet != 0) != cinsiyet || (z.numara != 0) != numara || (z.sinif != 0) != sinif)
                return std::nullopt;
            return yaziliAnahtar(z);
        };
        l.append(Aile{v, f, f});
    }
    return l;
}

// The book's move, its names folded through the pairing's own look-up.
int kayma(Sozluk& sozluk, const QList<OgrenciEntity>& kayitlilar, const QList<OgrenciEntity>& okunanlar)
{
    std::array<qsizetype, 3> oylar{}; // one down, none, one up
    const auto oyla = [&oylar](const OgrenciEntity& m, const OgrenciEntity& y) {
        const qint64 fark = y.sinif - m.sinif;
        if (m.sinif != 0 && y.sinif != 0 && fark >= -1 && fark <= 1)
            ++oylar[std::size_t(fark + 1)];
    };
    const auto katla = [&sozluk](const QString& ad) { return sozluk.adNo(ad).second; };
    // Pairs that share a number other than 0 and the folded name, counted by
    // the rows' grades: a number and name shared by thousands costs no more
    // than their count.
    QHash<std::pair<qint64, qint64>, QHash<qint64, qsizetype>> satirlar;
    for (const OgrenciEntity& y : okunanlar)
        if (y.numara != 0 && y.sinif != 0)
            ++satirlar[{y.numara, katla(y.adSoyad)}][y.sinif];
    for (const OgrenciEntity& m : kayitlilar) {
        if (m.numara == 0 || m.sinif == 0)
            continue;
        const auto it = satirlar.constFind({m.numara, katla(m.adSoyad)});
        if (it == satirlar.cend())
            continue;
        for (const int fark : {-1, 0, 1})
            oylar[std::size_t(fark + 1)] += it->value(m.sinif + fark);
    }
    // Else the names found once on each side.
    if (oylar == std::array<qsizetype, 3>{}) {
        // Each folded name's count and its last place.
        const auto say = [&](const QList<OgrenciEntity>& l) {
            QHash<qint64, std::pair<qsizetype, qsizetype>> s;
            for (qsizetype i = 0; i < l.size(); ++i) {
                auto& [adet, yer] = s[katla(l.at(i).adSoyad)];
                ++adet;
                yer = i;
            }
            return s;
        };
        const auto kayitli = say(kayitlilar);
        const auto okunan = say(okunanlar);
        for (auto it = kayitli.cbegin(); it != kayitli.cend(); ++it)
            if (it->first == 1)
                if (const auto o = okunan.constFind(it.key()); o != okunan.cend() && o->first == 1)
                    oyla(kayitlilar.at(it->second), okunanlar.at(o->second));
    }
    // The most votes; a tie goes to no move, then to one up.
    int enCok = 0;
    for (const int k : {1, -1})
        if (oylar[std::size_t(k + 1)] > oylar[std::size_t(enCok + 1)])
            enCok = k;
    return enCok;
}

Kurallar kurallar(const std::shared_ptr<Sozluk>& sozluk, int kayma, Kaynak kaynak)
{
    Kurallar k;

    k.baglar = [sozluk](const OgrenciEntity& o) {
        const Ozet& z = sozluk->ozet(o);
        QList<EslesmeAnahtari> l{EslesmeAnahtari{z.katli, 0, 1}};
        if (z.numara != 0)
            l << EslesmeAnahtari{0, z.numara, 2};
        return l;
    };
    k.deger = [sozluk, kayma, kaynak](const OgrenciEntity& m, const OgrenciEntity& y) -> std::optional<Deger> {
        // Copies: the second look-up may move the first's entry.
        const Ozet a = sozluk->ozet(m);
        const Ozet b = sozluk->ozet(y);
        const std::optional<int> d = desen(a, b, kayma, kaynak);
        if (!d)
            return std::nullopt;
        Deger v = desenDegeri(*d);
        if (ayni(a, b))
            v[ayniOlcutu] = 1;
        return v;
    };
    k.tur = [sozluk](const OgrenciEntity& o) { return yaziliAnahtar(sozluk->ozet(o)); };
    k.aileler = aileler(sozluk, kayma, kaynak);
    return k;
}

} // namespace

int kitabinKaymasi(const QList<OgrenciEntity>& kayitlilar, const QList<OgrenciEntity>& okunanlar)
{
    Sozluk sozluk;
    return kayma(sozluk, kayitlilar, okunanlar);
}

Kurallar kurallar(int kayma, Kaynak kaynak)
{
    return kurallar(std::make_shared<Sozluk>(), kayma, kaynak);
}

ListeKiyaslama<OgrenciEntity> eslestir(const QList<OgrenciEntity>& kayitlilar, const QList<OgrenciEntity>& okunanlar,
                                       const Secenekler& secenekler)
{
    // One look-up for both, so that each name is folded once.
    const auto sozluk = std::make_shared<Sozluk>();
    Kurallar k = kurallar(sozluk, kayma(*sozluk, kayitlilar, okunanlar), secenekler.kaynak);
    k.tekTekSiniri = secenekler.tekTekSiniri;
    return ListeKiyaslama<OgrenciEntity>::enGucluIle(kayitlilar, okunanlar, k);
}

} // namespace OgrenciEslesme
