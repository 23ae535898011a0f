/*
 * Holds the state of the teacher form: the record being edited, its two text fields and its
 * timetable cells by day and lesson. yuklendi gathers the class choices from the students and
 * loads the teacher given, if there is one; later edits to the cells go into kayit and end in
 * onSecimDegisti, which refreshes the form. _isGecerli checks the fields first and then the name
 * against the stored teachers, and _iz turns the form into bytes that can be compared.
 */
#include "records/teachers/OgretmenEditController.h"

#include "foundation/ui/HataMetni.h"
#include "foundation/db/Veritabani.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "languages/AdliSablon.h"
#include "languages/Dil.h"
#include "records/liste/AlanKurallari.h"

#include <QDataStream>
#include <QIODevice>
#include <QSet>

#include <algorithm>
#include <tuple>

OgretmenEditController::OgretmenEditController()
{
    itemAdi = Dil::inst().ogretmen();
}

void OgretmenEditController::yuklendi()
{
    // A failed read of the students is told to the user and leaves no classes to choose from, but
    // the teacher below is still loaded.
    try {
        QSet<QString> gorulen;
        for (const OgrenciEntity& o : Veritabani::inst().ogrenci().listele(false)) {
            const QString s = QString::number(o.sinif) + o.sube;
            if (!gorulen.contains(s)) {
                gorulen.insert(s);
                siniflar.append(s);
            }
        }
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("OgretmenEditController->yuklendi"));
    }
    ListeExtension::sirala(siniflar, [](const QString& a, const QString& b) { return SiralamaHelper::compareTo(a, b); });
    if (arguman && arguman->ogretmen) {
        verilen = arguman->ogretmen;
        // kayit is an object of its own, so typing in the form does not reach the entity the
        // caller holds.
        kayit.setKopya(*verilen);
        adAlani.set(kayit.adSoyad);
        // The count is raised to the highest lesson in use and never lowered: from 8, cells at
        // lessons 3 and 10 make it 10, so the later cell is in view as well.
        for (const OgretmenProgramEntity& p : kayit.programlar)
            gunlukDersSayisi = std::max<int>(gunlukDersSayisi, int(p.saat));
        isDuzenleme.set(true);
    }
    gunlukDersAlani.set(QString::number(gunlukDersSayisi));
    onSecimDegisti();
}

void OgretmenEditController::adDegisti(const QString& metin)
{
    adAlani.set(metin);
    kayit.adSoyad = metin;
}

void OgretmenEditController::gunlukDersDegisti(const QString& metin)
{
    gunlukDersAlani.set(metin);
    // Only the shown number changes; cells beyond a lowered number stay in kayit and are there
    // again when it is raised.
    onSecimDegisti();
}

int OgretmenEditController::gosterilenDersSayisi() const
{
    // Taken from the field's text, so it can differ from gunlukDersSayisi, which typing leaves
    // alone.
    return int(AlanKurallari::sayi(gunlukDersAlani.sessizDeger()));
}

void OgretmenEditController::onSecimDegisti()
{
    // Every cell counts, also those beyond the lessons shown.
    hucreSayisi.set(int(kayit.programlar.size()));
    _yenile();
}

void OgretmenEditController::programSecildi(int gun, int saat, const QString& sinif)
{
    for (OgretmenProgramEntity& p : kayit.programlar) {
        if (p.gun != gun || p.saat != saat)
            continue;
        // Choosing the class the cell already has changes nothing, so no refresh is needed.
        if (p.sinifSube == sinif)
            return;
        p.sinifSube = sinif;
        onSecimDegisti();
        return;
    }
    OgretmenProgramEntity p;
    p.ogretmenUid = kayit.uid;
    p.gun = gun;
    p.saat = saat;
    p.sinifSube = sinif;
    kayit.programlar.append(p);
    onSecimDegisti();
}

void OgretmenEditController::programKaldir(int gun, int saat)
{
    kayit.programlar.removeIf([gun, saat](const OgretmenProgramEntity& p) { return p.gun == gun && p.saat == saat; });
    onSecimDegisti();
}

std::optional<QString> OgretmenEditController::alanHatasi() const
{
    // The name comes first, so with both fields empty its message is the one given.
    if (auto h = AlanKurallari::bos(adAlani.sessizDeger()))
        return h;
    return AlanKurallari::bos(gunlukDersAlani.sessizDeger());
}

bool OgretmenEditController::_isGecerli()
{
    if (!_formTamam(alanHatasi()))
        return false;
    // A name the teacher already holds stays his, even where an import
    // stored namesakes beside him: only a name taken anew is checked.
    // Names are compared folded: "MEHMET YILMAZ" repeats "Mehmet Yılmaz".
    OgretmenDbTablo& tablo = Veritabani::inst().ogretmen();
    // Brought to the name form before folding, so stray spaces around the name do not hide a
    // repeat.
    const QString katli = StringExtension::adKatla(UniqEntity::adKirp(kayit.adSoyad));
    const auto eski = kayit.uid == 0 ? std::nullopt : tablo.getirFromUid(kayit.uid);
    // Also true when just the case was changed, as from "mehmet yılmaz" to "Mehmet Yılmaz".
    const bool kendisinin = eski && StringExtension::adKatla(eski->adSoyad) == katli;
    // For an unchanged name the empty list spares reading all teachers, and any_of over it is
    // false.
    const auto tumu = kendisinin ? QList<OgretmenEntity>() : tablo.listele(false);
    const bool mevcut = std::any_of(tumu.cbegin(), tumu.cend(), [this, &katli](const OgretmenEntity& o) {
        return o.uid != kayit.uid && StringExtension::adKatla(o.adSoyad) == katli;
    });
    if (mevcut) {
        Bildirim::uyari(adliSablon([](const QString& s) { return DilGenel::inst().itemZatenMevcut(s); }, kayit.adSoyad));
        return false;
    }
    return true;
}

bool OgretmenEditController::_tabloyaEkle(OgretmenEntity& k)
{
    return Veritabani::inst().ogretmen().ekle(k);
}

bool OgretmenEditController::_tablodaGuncelle(OgretmenEntity& k)
{
    return Veritabani::inst().ogretmen().guncelle(k);
}

void OgretmenEditController::_eklendi()
{
    adAlani.set(QString());
    // Typing does not touch gunlukDersSayisi, so the field goes back to the count the form was
    // opened with.
    gunlukDersAlani.set(QString::number(gunlukDersSayisi));
    onSecimDegisti();
}

QByteArray OgretmenEditController::_iz() const
{
    // The cells in day and lesson order: where a cell was added is no change.
    QList<std::tuple<qint64, qint64, QString>> hucreler;
    for (const OgretmenProgramEntity& p : kayit.programlar)
        hucreler.append({p.gun, p.saat, p.sinifSube});
    // Tuples compare by day, then lesson, then class, so equal sets of cells give equal bytes.
    std::sort(hucreler.begin(), hucreler.end());
    QByteArray iz;
    QDataStream d(&iz, QIODevice::WriteOnly);
    // QDataStream writes each string with its length, so text moved from one field to the next
    // still gives different bytes.
    d << adAlani.sessizDeger() << gunlukDersAlani.sessizDeger();
    for (const auto& [gun, saat, sinif] : hucreler)
        d << gun << saat << sinif;
    return iz;
}

#include "moc_OgretmenEditController.cpp"
