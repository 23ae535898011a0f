/*
 * Runs the form of one course: its name, its grade and the students who take it. Loading sorts the
 * students into _siniflar and _yerler once; a change of grade then rebuilds secimler from these
 * two, with the ticks taken from kayit.ogrenciler. Later ticks live only in secimler until
 * _isGecerli accepts the form and writes them back to kayit. The field texts are kept apart from
 * kayit, so adDegisti and sinifDegisti have to update both.
 */
#include "records/courses/DersEditController.h"

#include "foundation/ui/HataMetni.h"
#include "foundation/db/SqlMetni.h"
#include "foundation/db/Veritabani.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "languages/AdliSablon.h"
#include "languages/Dil.h"
#include "records/liste/AlanKurallari.h"
#include "records/liste/KayitMetinleri.h"
#include "shell/parts/Tema.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>

DersEditController::DersEditController()
{
    itemAdi = Dil::inst().ders();
}

void DersEditController::yuklendi()
{
    isYukleniyor.set(true);
    QList<OgrenciEntity> ogrenciler;
    try {
        ogrenciler = Veritabani::inst().ogrenci().listele(false);
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("DersEditController->yuklendi"));
    }
    ListeExtension::sirala(ogrenciler, [](const OgrenciEntity& a, const OgrenciEntity& b) {
        // The difference of the two comparisons is 1, 0 or -1, with none of the overflow that
        // subtracting the numbers could bring.
        return (a.numara > b.numara) - (a.numara < b.numara);
    });
    // Has to come before onSinifDegisti, which looks up the classes and the student positions
    // built here.
    _siniflariKur(ogrenciler);
    if (arguman && arguman->ders) {
        verilen = arguman->ders;
        kayit.setKopya(*verilen);
        sinifAlani.set(QString::number(kayit.sinif));
        adAlani.set(kayit.ad);
        // Works from kayit.sinif and kayit.ogrenciler, so it must follow setKopya.
        onSinifDegisti();
        isDuzenleme.set(true);
        _yenile();
    }
    isYukleniyor.set(false);
}

void DersEditController::_siniflariKur(const QList<OgrenciEntity>& ogrenciler)
{
    _siniflar.clear();
    _yerler.clear();
    // Students by number come into their classes in that order, as the
    // sort below keeps equal texts.
    QHash<QString, qsizetype> sinifSirasi;
    for (const OgrenciEntity& o : ogrenciler) {
        // Only a grade above 0 is ever offered.
        if (o.sinif <= 0)
            continue;
        QList<SinifSecenegi>& siniflar = _siniflar[o.sinif];
        const QString sinif = QString::number(o.sinif) + o.sube;
        // sinifSirasi maps a class to its index in the list of its grade, which saves searching
        // that list: "9B", met as the second class of grade 9, maps to 1. These indexes hold only
        // until the classes are sorted below.
        auto it = sinifSirasi.constFind(sinif);
        if (it == sinifSirasi.cend()) {
            it = sinifSirasi.insert(sinif, siniflar.size());
            siniflar.append(SinifSecenegi{sinif, {}});
        }
        // deger carries the student's uid; the position table below and _isGecerli both read it
        // back from there.
        siniflar[*it].itemler.append(
            SecimItem{false, QString::number(o.numara) + QLatin1Char(' ') + o.adSoyad, std::nullopt, QVariant::fromValue(o.uid)});
    }
    for (auto it = _siniflar.begin(); it != _siniflar.end(); ++it) {
        QList<SinifSecenegi>& siniflar = it.value();
        for (SinifSecenegi& s : siniflar)
            ListeExtension::sirala(s.itemler, [](const SecimItem& a, const SecimItem& b) {
                return SiralamaHelper::compareTo(a.metin, b.metin);
            });
        ListeExtension::sirala(siniflar, [](const SinifSecenegi& a, const SinifSecenegi& b) {
            return SiralamaHelper::compareTo(a.baslik, b.baslik);
        });
        // Positions are noted only now, because both sorts move entries. The first student in the
        // second class of grade 9 gets {9, 1, 0}.
        for (qsizetype g = 0; g < siniflar.size(); ++g)
            for (qsizetype i = 0; i < siniflar.at(g).itemler.size(); ++i)
                _yerler.insert(siniflar.at(g).itemler.at(i).deger.toLongLong(), OgrenciYeri{it.key(), g, i});
    }
}

void DersEditController::adDegisti(const QString& metin)
{
    adAlani.set(metin);
    kayit.ad = metin;
}

void DersEditController::sinifDegisti(const QString& metin)
{
    sinifAlani.set(metin);
    kayit.sinif = AlanKurallari::sayi(metin);
    onSinifDegisti();
}

// Replaces the choices to suit kayit.sinif. A grade of 0 or below leaves secimler and bosMetin
// both empty, a grade without classes sets only bosMetin, and otherwise there is one entry with a
// group for each class.
void DersEditController::onSinifDegisti()
{
    secimler.clear();
    bosMetin.clear();
    if (kayit.sinif > 0 && !_siniflar.contains(kayit.sinif)) {
        // An open entry without classes would offer nothing to tick.
        bosMetin = Dil::inst().sinifindaOgrenciYokOgrenciEkleyin();
    } else if (kayit.sinif > 0) {
        auto giris = std::make_shared<SecimGrup2>();
        giris->isListeAcik = true;
        giris->baslik = KayitMetinleri::sinifBasligi(kayit.sinif);
        giris->geriCagir = [this] { onSecimDegisti(); };
        giris->adetMetni = KayitMetinleri::subeAdedi;
        const QList<SinifSecenegi> siniflar = _siniflar.value(kayit.sinif);
        giris->gruplar.reserve(siniflar.size());
        for (const SinifSecenegi& s : siniflar) {
            auto grup = std::make_shared<SecimGrup>();
            grup->baslik = s.baslik;
            grup->geriCagir = [this] { onSecimDegisti(); };
            grup->adetMetni = KayitMetinleri::ogrenciAdedi;
            // Shared with the built list until a tick below changes it.
            grup->itemler = s.itemler;
            giris->gruplar.append(grup);
        }
        // The course's own students of this grade come ticked; ticks made
        // for another grade are gone.
        for (const DersOgrenciEntity& l : kayit.ogrenciler) {
            // The groups were appended in the order of _siniflar, so the stored indexes fit them
            // directly. A student without a position, or with one in another grade, is passed
            // over.
            const auto yer = _yerler.constFind(l.ogrenciUid);
            if (yer != _yerler.cend() && yer->sinif == kayit.sinif)
                giris->gruplar[yer->grup]->itemler[yer->item].secili = true;
        }
        secimler.append(giris);
    }
    // Raised only after secimler and bosMetin are final: both are plain members, and DersEditEkran
    // redraws them when this counter changes.
    grupSurumu.set(grupSurumu.sessizDeger() + 1);
    onSecimDegisti();
}

void DersEditController::onSecimDegisti()
{
    int adet = 0;
    for (const auto& giris : secimler)
        for (const SecimGrupPtr& g : giris->gruplar)
            adet += g->secilenAded();
    secilenAdet.set(adet);
}

std::optional<QString> DersEditController::alanHatasi() const
{
    // The name is checked first, so with both fields empty its error is the one returned.
    if (auto h = AlanKurallari::bos(adAlani.sessizDeger()))
        return h;
    return AlanKurallari::bos(sinifAlani.sessizDeger());
}

// Checks the fields, then looks for a course of the same name, and only then puts the ticked
// students into kayit; a refused form leaves kayit.ogrenciler as it was.
bool DersEditController::_isGecerli()
{
    if (!_formTamam(alanHatasi()))
        return false;
    // The courses of the grade, names compared folded as every name is.
    const QString katli = StringExtension::adKatla(UniqEntity::adKirp(kayit.ad));
    // Only the same grade is searched, so a course of this name in another grade does not count.
    const auto sinifDersleri =
        Veritabani::inst().ders().listeleBase(false, SqlMetni::esit(DersDbTablo::Kolon::sinif), {kayit.sinif});
    const bool mevcut = std::any_of(sinifDersleri.cbegin(), sinifDersleri.cend(), [this, &katli](const DersEntity& d) {
        // A course being changed is in the table itself; without the uid test, saving it under its
        // old name would be refused as a duplicate.
        return d.uid != kayit.uid && StringExtension::adKatla(d.ad) == katli;
    });
    if (mevcut) {
        const QString ad = KayitMetinleri::sinifBasligi(kayit.sinif) + QLatin1Char(' ') + kayit.ad;
        Bildirim::uyari(adliSablon([](const QString& s) { return DilGenel::inst().itemZatenMevcut(s); }, ad));
        return false;
    }
    QList<DersOgrenciEntity> ogrenciler;
    for (const auto& giris : secimler)
        for (const SecimGrupPtr& g : giris->gruplar)
            for (const SecimItem& i : g->itemler) {
                if (!i.secili)
                    continue;
                DersOgrenciEntity l;
                l.ogrenciUid = i.deger.toLongLong();
                l.dersUid = kayit.uid;
                ogrenciler.append(l);
            }
    kayit.ogrenciler = ogrenciler;
    return true;
}

bool DersEditController::_tabloyaEkle(DersEntity& k)
{
    return Veritabani::inst().ders().ekle(k);
}

bool DersEditController::_tablodaGuncelle(DersEntity& k)
{
    return Veritabani::inst().ders().guncelle(k);
}

void DersEditController::_eklendi()
{
    sinifAlani.set(QString());
    adAlani.set(QString());
    onSinifDegisti();
}

QByteArray DersEditController::_iz() const
{
    QByteArray iz;
    QDataStream d(&iz, QIODevice::WriteOnly);
    // The stream writes each string with its length, so name "A1" with grade "2" differs from name
    // "A" with grade "12". The grade goes in as typed: "9" and "09" give different bytes.
    d << adAlani.sessizDeger() << sinifAlani.sessizDeger() << secimIzi(secimler);
    return iz;
}

#include "moc_DersEditController.cpp"
