/*
 * Holds the page addresses and header element ids for the two kinds of school. Each getSabit picks
 * a table by school type and returns a reference to a static object, which callers must not free.
 * Address methods join a fixed path to a base address when called, while the ids are fixed
 * strings.
 */
#include "eokul/web/SayfaSabitleri.h"

#include "eokul/web/EokulAdresleri.h"

namespace {

QString e(const char* yol)
{
    return EokulAdresleri::birlestir(EokulAdresleri::eokul(), QString::fromUtf8(yol));
}

// Same join as e(), but on the base from ikinci(); the GetKayitlar addresses use it.
QString i(const char* yol)
{
    return EokulAdresleri::birlestir(EokulAdresleri::ikinci(), QString::fromUtf8(yol));
}

} // namespace

const ListeSabitleri& ListeSabitleri::getSabit(std::optional<OkulType> tur)
{
    static const ListeSabitleriLise lise;
    static const ListeSabitleriIlkOgretim ilk;
    // No type counts as `lise` here and in ResimSabitleri, the reverse of
    // KurumSabitleri::getSabit.
    if (!tur || *tur == OkulType::lise)
        return lise;
    return ilk;
}

QString ListeSabitleriLise::urlOturum() const { return e("/OrtaOgretim/OGR/OOG00001.aspx"); }
QString ListeSabitleriLise::urlOgrenciArama() const { return e("/OrtaOgretim/OGR/OOG01001.aspx"); }
QString ListeSabitleriLise::urlGetKayitlar() const { return i("/OrtaOgretim/OGR/OOG01001.aspx/GetKayitlar"); }

QString ListeSabitleriIlkOgretim::urlOturum() const { return e("/ilkOgretim/OGR/IOG00001.aspx"); }
QString ListeSabitleriIlkOgretim::urlOgrenciArama() const { return e("/ilkOgretim/OGR/IOG01001.aspx"); }
QString ListeSabitleriIlkOgretim::urlGetKayitlar() const { return i("/ilkOgretim/OGR/IOG01001.aspx/GetKayitlar"); }

const ResimSabitleri& ResimSabitleri::getSabit(std::optional<OkulType> tur)
{
    static const ResimSabitleriLise lise;
    static const ResimSabitleriIlkOgretim ilk;
    if (!tur || *tur == OkulType::lise)
        return lise;
    return ilk;
}

// Ends in "dataTC=" so that the number can be appended directly.
QString ResimSabitleriLise::urlResim() const { return e("/OrtaOgretim/OKL/OKLResimGosterListe.aspx?dataTC="); }
QString ResimSabitleriIlkOgretim::urlResim() const { return e("/ilkOgretim/OKL/OKLResimGosterListe.aspx?dataTC="); }

// The values fill the struct by position, so their order must match its fields.
const KurumSabitleri& KurumSabitleri::lise()
{
    static const KurumSabitleri s{
        QStringLiteral("OOMPageHeader1_lblKurumIlIlceYeni"),
        QStringLiteral("OOMPageHeader1_lblKurumIlIlceYeni"),
        QStringLiteral("kullanıcıbilgileri_lblKullaniciAdi"),
        QStringLiteral("kullanıcıbilgileri_lblKullaniciAdi"),
        QStringLiteral("OGRMenu1_ddlOkulAltTurYeni"),
        QStringLiteral("OGRMenu1_ddlHizliOgretimYiliYeni"),
    };
    return s;
}

// The fifth value, kurumOkulTur, is empty in this table, whereas lise() names an element there.
const KurumSabitleri& KurumSabitleri::ilkOgretim()
{
    static const KurumSabitleri s{
        QStringLiteral("IOMPageHeader1_lblKurumIlIlce"),
        QStringLiteral("IOMPageHeader1_lblKurumIlIlce"),
        QStringLiteral("IOMPageHeader1_lblKullaniciAdi"),
        QStringLiteral("IOMPageHeader1_lblKullaniciAdi"),
        QString(),
        QStringLiteral("OGRMenu1_ddlHizliOgretimYili"),
    };
    return s;
}

// Without a type this gives the ilkOgretim ids, so a caller that passes nullopt to this and to
// ListeSabitleri gets tables of different school kinds.
const KurumSabitleri& KurumSabitleri::getSabit(std::optional<OkulType> tur)
{
    return tur && *tur == OkulType::lise ? lise() : ilkOgretim();
}
