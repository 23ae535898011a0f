/*
 * Feeds the student list from the student table and runs the commands that change it: class
 * filter, class renaming, Excel and e-Okul. The class text from KayitSiralama::sinifMetni ties
 * these together: it fills the drop-down, is what _filtreMetni gives the filter, and keys the map
 * of new names. Renaming and export call _kalaniOku before they walk tumKayitlar, since
 * _ilkKayitlar lets a long list open with a part of its students. Dialogs and Excel jobs are
 * callbacks set by the screen.
 */
#include "records/students/OgrenciListeController.h"

#include "cloud/esitleme/EsitlemeOlayType.h"
#include "foundation/db/Veritabani.h"
#include "foundation/entities/UniqEntity.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/MatematikHelper.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "records/eokul/EokulIslemleri.h"

#include <QSet>

OgrenciListeController::OgrenciListeController()
{
    itemAdi = Dil::inst().ogrenci();
    cogulBaslik = Dil::inst().ogrenciler();
    // The invalid QVariant marks the entry that stands for no class; _filtreDegeri turns it into
    // no filter.
    sinifSecPair = AdDeger{DilGenel::inst().itemSec(Dil::inst().sinif()), QVariant()};
}

QList<OgrenciEntity> OgrenciListeController::_oku()
{
    return Veritabani::inst().ogrenci().listeleHizli();
}

std::optional<OgrenciListeController::IlkKayitlar> OgrenciListeController::_ilkKayitlar(int adet)
{
    // The number order is the table's own; names and classes sort by the
    // program's rules, so those lists are read whole.
    if (ayar.siralamaType() != 1)
        return std::nullopt;
    OgrenciDbTablo& tablo = Veritabani::inst().ogrenci();
    const qsizetype toplam = tablo.kayitSayisi();
    // A table of exactly ilkOkumaEsigi students still gives nothing; one more student makes the
    // list start with the first adet rows.
    if (toplam <= ilkOkumaEsigi)
        return std::nullopt;
    // The total goes along because the first rows alone do not tell how many students there are.
    return IlkKayitlar{tablo.listeleIlkNumaraSirali(adet, ayar.isArtan()), toplam};
}

bool OgrenciListeController::_tablodanSil(const OgrenciEntity& kayit)
{
    return Veritabani::inst().ogrenci().sil(kayit);
}

KayitSiralama::Karsilastirma<OgrenciEntity> OgrenciListeController::_karsilastirma(int siralamaType) const
{
    return KayitSiralama::ogrenci(siralamaType);
}

QString OgrenciListeController::_aramaMetni(const OgrenciEntity& kayit) const
{
    // Folded as the search text is: "ali" finds "ALİ" in every language.
    return StringExtension::adKatla(kayit.adSoyad) + QLatin1Char('\n') + QString::number(kayit.sinif)
           + QLatin1Char('\n') + StringExtension::adKatla(kayit.sube) + QLatin1Char('\n')
           + QString::number(kayit.numara);
}

std::optional<QString> OgrenciListeController::_filtreDegeri() const
{
    const QVariant& filtre = sinifFiltre.sessizDeger().deger;
    return filtre.isValid() ? std::optional<QString>(filtre.toString()) : std::nullopt;
}

QString OgrenciListeController::_filtreMetni(const OgrenciEntity& kayit) const
{
    return KayitSiralama::sinifMetni(kayit);
}

QStringList OgrenciListeController::_siniflar() const
{
    QStringList siniflar;
    // Spares a search through the list for each student; the list is still needed because a QSet
    // has no order.
    QSet<QString> gorulen;
    for (const KayitT& o : tumKayitlar) {
        const QString s = KayitSiralama::sinifMetni(*o);
        if (!gorulen.contains(s)) {
            gorulen.insert(s);
            siniflar.append(s);
        }
    }
    // Natural order puts 9A before 10A, where a plain text comparison would put 10A first.
    ListeExtension::sirala(siniflar, [](const QString& a, const QString& b) { return SiralamaHelper::compareTo(a, b); });
    return siniflar;
}

void OgrenciListeController::onSiniflariAyarla()
{
    const QStringList siniflar = _siniflar();
    // The entry without a class stays first, ahead of the sorted ones; each class text then serves
    // as both label and filter value.
    QList<AdDeger> secenekler{sinifSecPair};
    for (const QString& s : siniflar)
        secenekler.append(AdDeger{s, s});
    sinifSecenekleri.set(secenekler);
}

void OgrenciListeController::sinifSecildi(const AdDeger& secim)
{
    sinifFiltre.set(secim);
    // The filter is set before this call, so the empty search text is applied to the newly chosen
    // class.
    onTextDegisti(QString());
}

void OgrenciListeController::sinifFiltreAyari(int deger)
{
    ayar.setSinifFiltre(deger);
    // The screen's Gozlemci reads ayarSurumu, so raising the number is what makes the filter bar
    // follow the new setting.
    ayarSurumu.set(ayarSurumu.sessizDeger() + 1);
}

void OgrenciListeController::sinifUygula(const QString& yeniMetin, qint64& sinif, QString& sube)
{
    // Over a stored 9A, "10b" gives grade 10 and branch B, "10" gives grade 10 and keeps A, and
    // "c" keeps 9 and gives branch C.
    if (const auto sayi = MatematikHelper::getMetinIcindekiSayi(yeniMetin))
        sinif = *sayi;
    QString diger;
    for (const QChar c : yeniMetin) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            diger.append(c);
    }
    if (diger.isEmpty())
        return;
    // Spaces alone clear the branch; invisible characters are no text at all
    // and leave it, as an empty field does.
    const bool yalnizBosluk = diger.trimmed().isEmpty();
    // Over 9A the text "9 " leaves one space in diger, so this return is passed over and the
    // branch ends up empty; plain "9" has already returned above and keeps A.
    if (!yalnizBosluk && UniqEntity::adBos(diger))
        return;
    sube = UniqEntity::adKirpBuyuk(diger);
}

std::optional<QString> OgrenciListeController::subeHatasi(const QString& yeniMetin)
{
    qint64 sinif = 0;
    QString sube;
    // The text goes through the same rules as the real renaming, on scratch values, so the tests
    // below see the branch as it would be stored. "9A/B" is refused for the slash and "9A B" for
    // the inner space, while "10" leaves the scratch branch empty and passes.
    sinifUygula(yeniMetin, sinif, sube);
    const DilGenel& g = DilGenel::inst();
    if (sube.contains(QLatin1Char('\\')))
        return g.itemKullanmayin(QStringLiteral("\\"));
    if (sube.contains(QLatin1Char('/')))
        return g.itemKullanmayin(QStringLiteral("/"));
    if (sube.contains(QLatin1Char(' ')))
        return g.boslukBirakmayin();
    return std::nullopt;
}

void OgrenciListeController::siniflariGuncelle()
{
    _kalaniOku();
    if (tumKayitlar.isEmpty()) {
        Bildirim::uyari(DilGenel::inst().itemBulunmuyor(itemAdi));
        return;
    }
    // These texts become the keys of the dialog's answer and must be built as sinifYenidenAdlandir
    // builds them again for each student, or no key would match.
    const QStringList siniflar = _siniflar();
    if (!sinifDialogu)
        return;
    const auto yeniAdlar = sinifDialogu(siniflar);
    if (!yeniAdlar)
        return;
    sinifYenidenAdlandir(*yeniAdlar);
}

bool OgrenciListeController::sinifYenidenAdlandir(const QHash<QString, QString>& yeniAdlar)
{
    // Needed here as well, because this method is public and can be called without
    // siniflariGuncelle.
    _kalaniOku();
    // Refuse before anything is written: a class would otherwise get a
    // branch that the edit screen can never save again.
    for (auto it = yeniAdlar.cbegin(); it != yeniAdlar.cend(); ++it) {
        if (const auto hata = subeHatasi(it.value())) {
            Bildirim::uyari(it.key() + QStringLiteral(": ") + *hata);
            return false;
        }
    }
    // Each way out from here on has to clear this flag again.
    isYukleniyor.set(true);
    QList<OgrenciEntity> yeniler;
    yeniler.reserve(tumKayitlar.size());
    for (const KayitT& o : tumKayitlar) {
        // The new class goes into a copy, so tumKayitlar still holds the stored classes if the
        // write fails.
        OgrenciEntity kopya = o->getKopya();
        const QString eski = KayitSiralama::sinifMetni(kopya);
        // A class the map lacks falls back to its own text. Each student is looked up once by the
        // old class, so swapping 9A and 9B in one map works, and two classes given the same text
        // become one.
        sinifUygula(yeniAdlar.value(eski, eski), kopya.sinif, kopya.sube);
        yeniler.append(kopya);
    }
    try {
        // One transaction: every student takes the new class, or none does.
        Veritabani::inst().ogrenci().guncelleToplu(yeniler);
    } catch (const std::exception& e) {
        _hataBildir(e, _yer(QStringLiteral("siniflariGuncelle")));
        isYukleniyor.set(false);
        return false;
    }
    // yeniler was filled in the order of tumKayitlar, so the same index is the same student. This
    // waits for the write to succeed, so the list does not run ahead of the table.
    for (qsizetype i = 0; i < tumKayitlar.size(); ++i) {
        tumKayitlar[i]->sinif = yeniler.at(i).sinif;
        tumKayitlar[i]->sube = yeniler.at(i).sube;
    }
    // The class can be a sort key, so the present order may no longer hold; the mark is set before
    // rebuild() runs.
    _siraKirli = true;
    isVeriDegisti = true;
    EsitlemeOlayIsleyici::olay(EsitlemeOlayType::veriDegisti);
    rebuild();
    Bildirim::olumlu(DilGenel::inst().itemGuncellendi(Dil::inst().sinif()));
    // The options are gathered from tumKayitlar, so this must follow the loop that put the new
    // classes there.
    onSiniflariAyarla();
    isYukleniyor.set(false);
    return true;
}

void OgrenciListeController::exceleAktar(bool isSablon)
{
    _kalaniOku();
    if (!excelAktarici)
        return;
    std::optional<QList<OgrenciEntity>> liste;
    if (!isSablon) {
        // A list that is set but empty differs from no list: no list asks for the template, so an
        // export without students still has to set one.
        liste.emplace();
        for (const KayitT& o : tumKayitlar)
            liste->append(*o);
    }
    _excelIsiniBekle(excelAktarici(liste));
}

void OgrenciListeController::exceldenAl()
{
    if (!excelAlici)
        return;
    _excelIsiniBekle(excelAlici());
}

void OgrenciListeController::eokuldanAl()
{
    _eokulIsiniBekle(EokulIslemleri().eokuldanAl(), QStringLiteral("OgrenciListeController->eokuldanAl"));
}

#include "moc_OgrenciListeController.cpp"
