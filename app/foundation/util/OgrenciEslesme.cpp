#include "foundation/util/OgrenciEslesme.h"

#include "foundation/util/StringExtension.h"

#include <array>
#include <memory>

namespace OgrenciEslesme {

namespace {

using Deger = RutbeAtama::Deger;

// The fields of a pattern of agreement, the weightiest first.
enum Alan : int { adAlani = 16, cinsiyetAlani = 8, numaraAlani = 4, subeAlani = 2, sinifAlani = 1 };

// A pattern the rule may allow: one of number, name and gender.
bool izinliDesen(int d)
{
    return (d & numaraAlani) ? (d & (adAlani | cinsiyetAlani)) != 0 : (d & adAlani) != 0;
}

// The allowed patterns from the best down: each its own criterion.
const std::array<int, 32>& desenSirasi()
{
    static const std::array<int, 32> sira = [] {
        std::array<int, 32> s{};
        s.fill(-1);
        int k = 0;
        for (int d = 31; d >= 0; --d)
            if (izinliDesen(d))
                s[std::size_t(d)] = k++;
        return s;
    }();
    return sira;
}

// After the twenty patterns: pairs alike in every field as written.
constexpr std::size_t ayniOlcutu = 20;

Deger desenDegeri(int d)
{
    Deger v{};
    v[std::size_t(desenSirasi()[std::size_t(d)])] = 1;
    return v;
}

bool ayni(const OgrenciEntity& a, const OgrenciEntity& b)
{
    return a.numara == b.numara && a.adSoyad == b.adSoyad && a.cinsiyet == b.cinsiyet && a.sube == b.sube &&
           a.sinif == b.sinif;
}

QString birlestir(const QStringList& alanlar)
{
    // Control characters are taken out of names, so none holds this one.
    return alanlar.join(QChar(0x1F));
}

// Folded names, each folded once in a pairing: every hub family keys by it.
using Katlanmis = std::shared_ptr<QHash<QString, QString>>;

const QString& katla(const Katlanmis& katlanmis, const QString& ad)
{
    auto it = katlanmis->find(ad);
    if (it == katlanmis->end())
        it = katlanmis->insert(ad, StringExtension::adKatla(ad));
    return *it;
}

// A number as four code units: keys are compared, never shown.
void sayiEkle(QString& k, qint64 sayi)
{
    for (int kaydir = 48; kaydir >= 0; kaydir -= 16)
        k.append(QChar(char16_t((quint64(sayi) >> kaydir) & 0xFFFF)));
}

// The values of the fields of `alanlar`, the grade given apart. Texts end
// in a control character, which names never hold.
QString anahtar(const Katlanmis& katlanmis, const OgrenciEntity& o, int alanlar, int sinif)
{
    QString k;
    k.reserve(o.adSoyad.size() + o.sube.size() + 20);
    if (alanlar & adAlani)
        k.append(katla(katlanmis, o.adSoyad)).append(QChar(0x1F));
    if (alanlar & cinsiyetAlani)
        sayiEkle(k, o.cinsiyet);
    if (alanlar & numaraAlani)
        sayiEkle(k, o.numara);
    if (alanlar & subeAlani)
        k.append(o.sube).append(QChar(0x1F));
    if (alanlar & sinifAlani)
        sayiEkle(k, sinif);
    return k;
}

using Aile = ListeKiyaslama<OgrenciEntity>::EnGuclu<QString>::Aile;
using AnahtarFn = ListeKiyaslama<OgrenciEntity>::AnahtarFn<QString>;

// The hubs in which every pair the rule allows meets at its own pattern:
// the number shared with the name or the gender; the name with no number on
// either side; the name and gender with the grade the same or one more.
QList<Aile> aileler(const Katlanmis& katlanmis)
{
    QList<Aile> l;
    const auto ekle = [&l](int d, const AnahtarFn& mevcut, const AnahtarFn& yeni) {
        l.append(Aile{desenDegeri(d), mevcut, yeni});
    };
    for (int d = 31; d > 0; --d) {
        if (!izinliDesen(d))
            continue;
        if (d & numaraAlani) {
            const AnahtarFn f = [d, katlanmis](const OgrenciEntity& o) -> std::optional<QString> {
                if (o.numara == 0)
                    return std::nullopt;
                return anahtar(katlanmis, o, d, o.sinif);
            };
            ekle(d, f, f);
            continue;
        }
        const AnahtarFn numarasiz = [d, katlanmis](const OgrenciEntity& o) -> std::optional<QString> {
            if (o.numara != 0)
                return std::nullopt;
            return anahtar(katlanmis, o, d, o.sinif);
        };
        ekle(d, numarasiz, numarasiz);
        if (!(d & cinsiyetAlani))
            continue;
        if (d & sinifAlani) {
            const AnahtarFn f = [d, katlanmis](const OgrenciEntity& o) -> std::optional<QString> {
                return anahtar(katlanmis, o, d, o.sinif);
            };
            ekle(d, f, f);
        } else {
            // One grade up: the stored grade plus one meets the row's.
            const int alanlar = d | sinifAlani;
            ekle(
                d, [alanlar, katlanmis](const OgrenciEntity& o) -> std::optional<QString> { return anahtar(katlanmis, o, alanlar, o.sinif + 1); },
                [alanlar, katlanmis](const OgrenciEntity& o) -> std::optional<QString> { return anahtar(katlanmis, o, alanlar, o.sinif); });
        }
    }
    // Alike in every field as written.
    for (const bool numarali : {true, false}) {
        Deger v = desenDegeri(numarali ? 31 : 31 & ~numaraAlani);
        v[ayniOlcutu] = 1;
        const AnahtarFn f = [numarali](const OgrenciEntity& o) -> std::optional<QString> {
            if ((o.numara != 0) != numarali)
                return std::nullopt;
            return birlestir({o.adSoyad, QString::number(o.cinsiyet), QString::number(o.numara), o.sube,
                              QString::number(o.sinif)});
        };
        l.append(Aile{v, f, f});
    }
    return l;
}

// Whether the rule lets the two pair (`ad`: their folded names agree), and
// the pattern of their agreement.
std::optional<int> desen(bool ad, const OgrenciEntity& m, const OgrenciEntity& y)
{
    const bool cinsiyet = m.cinsiyet == y.cinsiyet;
    const bool numara = m.numara != 0 && m.numara == y.numara;
    const bool izinli = (numara && (ad || cinsiyet)) || (m.numara == 0 && y.numara == 0 && ad) ||
                        (m.numara != y.numara && ad && cinsiyet && (y.sinif == m.sinif || y.sinif == m.sinif + 1));
    if (!izinli)
        return std::nullopt;
    return (ad ? adAlani : 0) | (cinsiyet ? cinsiyetAlani : 0) | (numara ? numaraAlani : 0) |
           (m.sube == y.sube ? subeAlani : 0) | (m.sinif == y.sinif ? sinifAlani : 0);
}

} // namespace

ListeKiyaslama<OgrenciEntity>::EnGuclu<QString> kurallar()
{
    ListeKiyaslama<OgrenciEntity>::EnGuclu<QString> k;
    const Katlanmis katlanmis = std::make_shared<QHash<QString, QString>>();
    k.baglar = [katlanmis](const OgrenciEntity& o) {
        QList<QString> l{QLatin1Char('A') + katla(katlanmis, o.adSoyad)};
        if (o.numara != 0)
            l << QLatin1Char('N') + QString::number(o.numara);
        return l;
    };
    k.deger = [katlanmis](const OgrenciEntity& m, const OgrenciEntity& y) -> std::optional<Deger> {
        const std::optional<int> d = desen(katla(katlanmis, m.adSoyad) == katla(katlanmis, y.adSoyad), m, y);
        if (!d)
            return std::nullopt;
        Deger v = desenDegeri(*d);
        if (ayni(m, y))
            v[ayniOlcutu] = 1;
        return v;
    };
    k.tur = [](const OgrenciEntity& o) {
        return birlestir({o.adSoyad, QString::number(o.cinsiyet), QString::number(o.numara), o.sube,
                          QString::number(o.sinif)});
    };
    k.aileler = aileler(katlanmis);
    return k;
}

ListeKiyaslama<OgrenciEntity> eslestir(const QList<OgrenciEntity>& kayitlilar, const QList<OgrenciEntity>& okunanlar)
{
    return ListeKiyaslama<OgrenciEntity>::enGucluIle(kayitlilar, okunanlar, kurallar());
}

} // namespace OgrenciEslesme
