/*
 * Finds the names that several records share and extends them for display. The constructor counts
 * in two passes: folded names first, then, among the shared ones, exact name plus ayirt. The
 * method ad reads the two resulting sets to decide whether a name needs ayirt in brackets, and ek
 * as well. The static ayirt and ek methods produce these texts from students, teachers and
 * courses.
 */
#include "foundation/ui/Adaslar.h"

#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/OgretmenEntity.h"
#include "foundation/entities/UniqEntity.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <QHash>

#include <algorithm>

Adaslar::Adaslar(const QList<Ad>& adlar)
{
    QHash<QString, int> adetler;
    QList<std::pair<QString, const Ad*>> katlanmis;
    katlanmis.reserve(adlar.size());
    for (const Ad& a : adlar) {
        if (UniqEntity::adBos(a.ad))
            continue;
        // The pointers refer into adlar, which outlives them because they are used only within
        // this constructor.
        katlanmis.append({_katla(a.ad), &a});
        // Comparing with 2 inserts a name once, when its second bearer turns up; a third changes
        // nothing.
        if (++adetler[katlanmis.back().first] == 2)
            _paylasilan.insert(katlanmis.back().first);
    }
    if (_paylasilan.isEmpty())
        return;
    // Namesakes whose rows would read alike: the same letters, not only the
    // same folded name ("MATEMATİK (9)" and "Matematik (9)" read apart).
    QHash<QString, int> ayirtAdetleri;
    // With "Deniz Su" in 9A twice and in 10B once, the name is shared by all three, but only the
    // key of name and 9A reaches a count of 2 and goes into _ayniAyirt.
    for (const auto& [k, a] : std::as_const(katlanmis)) {
        if (!_paylasilan.contains(k))
            continue;
        const QString anahtar = _anahtar(a->ad, a->ayirt);
        if (++ayirtAdetleri[anahtar] == 2)
            _ayniAyirt.insert(anahtar);
    }
}

QString Adaslar::_katla(const QString& ad)
{
    // "MEHMET YILMAZ" and "Mehmet Yılmaz" are one name in every language.
    return StringExtension::adKatla(UniqEntity::adKirp(ad));
}

// Without a separator, name "Ali 1" with "2A" and name "Ali " with "12A" could run together; the
// line feed keeps the two parts apart.
QString Adaslar::_anahtar(const QString& ad, const QString& ayirt)
{
    // No name in its form holds a line feed: the form makes it a blank.
    return UniqEntity::adKirp(ad) + u'\n' + ayirt;
}

bool Adaslar::paylasilir(const QString& ad) const
{
    // The test for an empty set comes first and spares the folding when no name is shared.
    return !_paylasilan.isEmpty() && !UniqEntity::adBos(ad) && _paylasilan.contains(_katla(ad));
}

QString Adaslar::ad(const Ad& a) const
{
    if (!paylasilir(a.ad))
        return a.ad;
    QStringList parcalar;
    if (!a.ayirt.isEmpty())
        parcalar << a.ayirt;
    // The second detail is added only where the first leaves two records alike: both 9A rows above
    // get it, the 10B row does not.
    if (!a.ek.isEmpty() && _ayniAyirt.contains(_anahtar(a.ad, a.ayirt)))
        parcalar << a.ek;
    // A shared name with nothing to tell it apart stays bare instead of getting empty brackets.
    if (parcalar.isEmpty())
        return a.ad;
    return UniqEntity::adKirp(a.ad) + QStringLiteral(" (") + parcalar.join(QStringLiteral(", ")) + u')';
}

QString Adaslar::adSoyadi(const OgrenciEntity& ogrenci)
{
    return ogrenci.adSoyad;
}

QString Adaslar::adSoyadi(const OgretmenEntity& ogretmen)
{
    return ogretmen.adSoyad;
}

QString Adaslar::adSoyadi(const DersEntity& ders)
{
    return ders.ad;
}

QString Adaslar::ayirt(const OgrenciEntity& ogrenci)
{
    const QString sinif = SayiExtension::toStringDil(ogrenci.sinif) + ogrenci.sube;
    // A number of 0 counts as none, leaving the class alone: grade 9, section A gives "9A", and
    // with number 12 "12, 9A".
    if (ogrenci.numara == 0)
        return sinif;
    return SayiExtension::toStringDil(ogrenci.numara) + QStringLiteral(", ") + sinif;
}

QString Adaslar::ayirt(const OgretmenEntity& ogretmen)
{
    QStringList siniflar;
    for (const OgretmenProgramEntity& p : ogretmen.programlar) {
        const QString sinif = UniqEntity::adKirp(p.sinifSube);
        // A class taught in several lessons is listed once, and lessons without a class are
        // skipped.
        if (!UniqEntity::adBos(sinif) && !siniflar.contains(sinif))
            siniflar << sinif;
    }
    std::sort(siniflar.begin(), siniflar.end(), [](const QString& a, const QString& b) {
        const int k = SiralamaHelper::compareTo(a, b);
        // Texts that compareTo ranks equal are ordered by plain comparison, so the same classes
        // give the same text whatever the order of the lessons; _anahtar relies on equal texts.
        return k != 0 ? k < 0 : a < b;
    });
    return siniflar.join(QStringLiteral(", "));
}

QString Adaslar::ayirt(const DersEntity& ders)
{
    return SayiExtension::toStringDil(ders.sinif);
}

QString Adaslar::ek(const OgrenciEntity& ogrenci)
{
    // Any other value gives an empty text, which ad leaves out.
    switch (ogrenci.cinsiyet) {
    case 1:
        return DilGenel::inst().erkek();
    case 2:
        return DilGenel::inst().kiz();
    default:
        return QString();
    }
}

QString Adaslar::ek(const OgretmenEntity& ogretmen)
{
    // The lesson the week starts with: the one a secretary finds first on
    // the timetable. Only lessons with a class count, as in ayirt.
    const OgretmenProgramEntity* ilk = nullptr;
    for (const OgretmenProgramEntity& p : ogretmen.programlar) {
        if (UniqEntity::adBos(p.sinifSube))
            continue;
        // Day is compared before lesson, so day 0 lesson 5 comes before day 1 lesson 1.
        if (!ilk || std::pair(p.gun, p.saat) < std::pair(ilk->gun, ilk->saat))
            ilk = &p;
    }
    if (!ilk)
        return QString();
    // The stored day is one lower than the number getGunAd is given: day 0 is passed as 1.
    return ListeExtension::toDizDil(
        {ZamanHelper::getGunAd(int(ilk->gun) + 1), SayiExtension::toInciDil(ilk->saat, DilGenel::inst().adetinciSaat())});
}

// The count is included even when it is 0, so a course always has a second detail to show.
QString Adaslar::ek(const DersEntity& ders)
{
    return SayiExtension::toAdetDil(ders.ogrenciler.size(), Dil::inst().adetOgrenci(), Dil::inst().adetOgrenciCogul());
}
