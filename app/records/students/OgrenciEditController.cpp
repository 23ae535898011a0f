/*
 * Holds the state behind the student form: a working record, the texts of four fields and the
 * course choices for the record's grade. Each change from the screen is written to the record at
 * once, and to the observable text where the field has one. Ticked courses are the exception: they
 * live in the groups and reach the record when validation succeeds. A grade change rebuilds the
 * groups, and a version counter tells the screen to redraw them.
 */
#include "records/students/OgrenciEditController.h"

#include "cloud/esitleme/EsitlemeOlayType.h"
#include "foundation/db/Veritabani.h"
#include "foundation/log/LogHelper.h"
#include "foundation/platform/PlatformServis.h"
#include "foundation/platform/ResimHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/liste/AlanKurallari.h"
#include "records/liste/KayitMetinleri.h"
#include "shell/parts/BottomDialog.h"
#include "shell/parts/Tema.h"

#include <QDataStream>
#include <QIODevice>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>


OgrenciEditController::OgrenciEditController()
{
    itemAdi = Dil::inst().ogrenci();
}

void OgrenciEditController::yuklendi()
{
    isYukleniyor.set(true);
    try {
        tumDersler = Veritabani::inst().ders().listele(false);
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("OgrenciEditController->yuklendi"));
    }
    // Sorted once by character codes; onSinifDegisti walks this list in order, so the courses
    // inside a group keep the order made here.
    ListeExtension::sirala(tumDersler, [](const DersEntity& a, const DersEntity& b) { return QString::compare(a.ad, b.ad); });
    if (arguman && arguman->ogrenci) {
        verilen = arguman->ogrenci;
        // The record is filled before anything else because the field texts are read from it, and
        // onSinifDegisti needs its grade and course links as well as the loaded courses.
        kayit.setKopya(*verilen);
        adAlani.set(kayit.adSoyad);
        sinifAlani.set(QString::number(kayit.sinif));
        subeAlani.set(kayit.sube);
        numaraAlani.set(QString::number(kayit.numara));
        onSinifDegisti();
        isDuzenleme.set(true);
        _yenile();
    }
    isYukleniyor.set(false);
}

void OgrenciEditController::sinifDegisti(const QString& metin)
{
    // The field keeps the text as typed while the record gets the parsed number. The record must
    // change before onSinifDegisti, which picks the courses by kayit.sinif and not by the text.
    sinifAlani.set(metin);
    kayit.sinif = AlanKurallari::sayi(metin);
    onSinifDegisti();
}

void OgrenciEditController::subeDegisti(const QString& metin)
{
    // The field and the record get the same converted text, so what is shown and what is saved
    // cannot differ.
    subeAlani.set(UniqEntity::subeBuyuk(metin));
    kayit.sube = UniqEntity::subeBuyuk(metin);
}

void OgrenciEditController::adDegisti(const QString& metin)
{
    adAlani.set(metin);
    kayit.adSoyad = metin;
}

void OgrenciEditController::numaraDegisti(const QString& metin)
{
    numaraAlani.set(metin);
    kayit.numara = AlanKurallari::sayi(metin);
}

void OgrenciEditController::cinsiyetDegisti(qint64 cinsiyet)
{
    kayit.cinsiyet = cinsiyet;
    _yenile();
}

void OgrenciEditController::uyariNotuDegisti(bool deger)
{
    kayit.setIsUyariNotuEkle(deger);
    _yenile();
}

void OgrenciEditController::sabitDegisti(bool deger)
{
    kayit.setIsSinavlardaSabit(deger);
    _yenile();
}

void OgrenciEditController::onSinifDegisti()
{
    // Rebuilds the course choices from nothing for the current grade. Ticks are taken from
    // kayit.dersler, which this class writes only in _isGecerli, so ticks made by hand since then
    // do not survive a rebuild. A grade without courses leaves the list of groups empty.
    gruplar.clear();
    for (const DersEntity& d : tumDersler) {
        if (d.sinif != kayit.sinif)
            continue;
        const QString baslik = KayitMetinleri::sinifBasligi(kayit.sinif);
        SecimGrupPtr grup;
        // The title depends on the grade alone and other grades were skipped above, so the first
        // course makes the group and the later ones find it: three courses of grade 10 end up as
        // three items in one group.
        for (const SecimGrupPtr& g : gruplar)
            if (g->baslik == baslik)
                grup = g;
        if (!grup) {
            grup = std::make_shared<SecimGrup>();
            grup->acik = true;
            grup->baslik = baslik;
            // The callback holds a bare pointer to this controller, while the groups are shared
            // pointers that others may keep; no tick may be reported after the controller is gone.
            grup->geriCagir = [this] { onSecimDegisti(); };
            grup->adetMetni = KayitMetinleri::dersAdedi;
            gruplar.append(grup);
        }
        bool secili = false;
        for (const DersOgrenciEntity& l : kayit.dersler)
            secili = secili || l.dersUid == d.uid;
        grup->itemler.append(SecimItem{secili, d.ad, std::nullopt, QVariant::fromValue(d.uid)});
    }
    ListeExtension::sirala(gruplar, [](const SecimGrupPtr& a, const SecimGrupPtr& b) {
        return SiralamaHelper::compareTo(a->baslik, b->baslik);
    });
    // The group list is a plain list that nobody can observe, so the raised counter stands in for
    // it. Raise it after the list is complete and sorted, or the card would draw a half-built one.
    grupSurumu.set(grupSurumu.sessizDeger() + 1);
    onSecimDegisti();
}

void OgrenciEditController::onSecimDegisti()
{
    // Counted afresh over the groups each time, so the total is right after a single tick as well
    // as after a rebuild.
    int adet = 0;
    for (const SecimGrupPtr& g : gruplar)
        adet += g->secilenAded();
    secilenAdet.set(adet);
}

std::optional<QString> OgrenciEditController::alanHatasi() const
{
    // All four rules are evaluated, and the order of this list decides which message wins: grade,
    // branch, number, then name.
    for (const auto& hata : {AlanKurallari::bos(sinifAlani.sessizDeger()), AlanKurallari::sube(subeAlani.sessizDeger()),
                             AlanKurallari::bos(numaraAlani.sessizDeger()), AlanKurallari::bos(adAlani.sessizDeger())}) {
        if (hata)
            return hata;
    }
    return std::nullopt;
}

bool OgrenciEditController::_isGecerli()
{
    // The checks run from cheap to costly: field rules first, then the table lookups. The record's
    // course list is replaced only after both have passed, so a refused save leaves it untouched.
    if (!_formTamam(alanHatasi()))
        return false;
    // Number 0 is no number: many students may be without one, as the
    // imports keep them. A number the student already holds stays his,
    // even where an import stored another student with it: only a number
    // taken anew is checked.
    OgrenciDbTablo& tablo = Veritabani::inst().ogrenci();
    const auto eski = kayit.uid == 0 ? std::nullopt : tablo.getirFromUid(kayit.uid);
    // With 12 stored and 12 in the form, the number is the student's own and no lookup follows.
    // Changed to 15, the table is asked, and a student with another uid holding 15 stops the save.
    const bool kendisinin = eski && eski->numara == kayit.numara;
    const auto mevcut = kayit.numara == 0 || kendisinin ? std::nullopt : tablo.getirFromNumara(kayit.numara);
    if (mevcut && mevcut->uid != kayit.uid) {
        ayniNumarayaSahilOgrenciMevcutDialog(*mevcut);
        return false;
    }
    QList<DersOgrenciEntity> dersler;
    for (const SecimGrupPtr& g : gruplar) {
        for (const SecimItem& i : g->itemler) {
            if (!i.secili)
                continue;
            // The links are built before the save, so for a new student, whose uid is 0, they
            // carry 0 as the student id at this point.
            DersOgrenciEntity l;
            l.dersUid = i.deger.toLongLong();
            l.ogrenciUid = kayit.uid;
            dersler.append(l);
        }
    }
    // This replaces the whole list and does not merge: links to courses outside the current
    // grade's groups are dropped, as after a move from grade 9 to grade 10.
    kayit.dersler = dersler;
    return true;
}

void OgrenciEditController::ayniNumarayaSahilOgrenciMevcutDialog(const OgrenciEntity& mevcut)
{
    const DilGenel& g = DilGenel::inst();
    const QList<std::pair<QString, QString>> satirlar{
        {g.adSoyad(), mevcut.adSoyad},
        {Dil::inst().sinif(), QString::number(mevcut.sinif) + mevcut.sube},
        {g.ogrenciNumara(), SayiExtension::toStringDil(mevcut.numara)}};
    const QString bilgi = StringExtension::buyukHarf(g.itemBilgileri(itemAdi));
    // The detail widget is built by a function the dialog calls, so the rows and the heading are
    // captured by value and do not depend on the found student. Grade 10 and branch A are shown as
    // 10A.
    Dialoglar::goster({.baslik = g.itemZatenMevcut(g.ogrenciNumara()),
                       .mesaj = g.ayniNumaraliOgrenciZatenVar(),
                       .mesajDetay = [satirlar, bilgi]() -> QObject* {
                           auto* w = new QWidget;
                           auto* y = new QVBoxLayout(w);
                           y->addSpacing(25);
                           y->addWidget(new QLabel(bilgi, w));
                           y->addSpacing(5);
                           auto* f = new QFormLayout;
                           for (const auto& [etiket, deger] : satirlar) {
                               auto* d = new QLabel(deger, w);
                               d->setStyleSheet(QStringLiteral("font-weight:bold;"));
                               f->addRow(etiket, d);
                           }
                           y->addLayout(f);
                           return w;
                       },
                       .olumluYazi = g.tamam()});
}

bool OgrenciEditController::_tabloyaEkle(OgrenciEntity& k)
{
    return Veritabani::inst().ogrenci().ekle(k);
}

bool OgrenciEditController::_tablodaGuncelle(OgrenciEntity& k)
{
    return Veritabani::inst().ogrenci().guncelle(k);
}

void OgrenciEditController::_eklendi()
{
    // Empties the texts alone; this method does not touch kayit or the course groups.
    adAlani.set(QString());
    sinifAlani.set(QString());
    subeAlani.set(QString());
    numaraAlani.set(QString());
}

void OgrenciEditController::fotografSifirla()
{
    kayit.fotograf.reset();
    _yenile();
}

void OgrenciEditController::fotografKirp()
{
    if (!kayit.fotograf)
        return;
    isYukleniyor.set(true);
    // An empty answer from the cropper keeps the photo as it was, and no redraw is asked for.
    if (const auto kirpilan = ResimHelper::kirp(kayit.fotograf)) {
        kayit.fotograf = *kirpilan;
        _yenile();
    }
    isYukleniyor.set(false);
}

void OgrenciEditController::onResimDegistir()
{
    const DilGenel& g = DilGenel::inst();
    // The rows do not act themselves: they store their action here and close the sheet, and the
    // action runs once the sheet is gone, so a picker or cropper does not open on top of it. The
    // rows hold this local by reference, so goster has to block until the sheet is closed.
    std::function<void()> secilen;
    auto sec = [&secilen](std::function<void()> f) {
        return [&secilen, f] {
            secilen = f;
            BottomDialog::kapat();
        };
    };
    QList<BottomDialogItem> satirlar{
        BottomDialogItem{false, {}, Ikon::sil, g.sifirla(),
                         [this, &secilen, &g] {
                             // Nothing to remove: the sheet stays open.
                             if (!kayit.fotograf) {
                                 Bildirim::uyari(g.itemBulunmuyor(g.fotograf()));
                                 return;
                             }
                             secilen = [this] { fotografSifirla(); };
                             BottomDialog::kapat();
                         }},
        BottomDialogItem{false, {}, Ikon::kirp, g.kirp(), sec([this] { fotografKirp(); })}};
    // The camera row only where the system reports a camera.
    if (PlatformServis::inst().kameraVar())
        satirlar.append(BottomDialogItem{false, {}, Ikon::resim, g.fotografCek(), sec([this] { fotografAl(ResimKaynak::kamera); })});
    satirlar.append(BottomDialogItem{false, {}, Ikon::klasor, g.galeridenSec(), sec([this] { fotografAl(ResimKaynak::galeri); })});
    BottomDialog::goster(g.itemIslemleri(g.fotograf()), {}, satirlar);
    // Stays empty when the sheet was closed without a choice.
    if (secilen)
        secilen();
}

bool OgrenciEditController::fotografAl(ResimKaynak kaynak)
{
    isYukleniyor.set(true);
    try {
        // Without a camera capture of our own the camera falls back to a picture file.
        Q_UNUSED(kaynak);
        // The picture passes through three steps, each of which can leave it empty: picking and
        // reading the file, resizing it with the limit 120, and cropping. The record's photo is
        // written only after the last, so a cancelled step keeps the old one.
        const QStringList secilen = PlatformServis::inst().dosyaSec(DosyaType::image, false, {});
        std::optional<QByteArray> resim;
        if (!secilen.isEmpty()) {
            QFile f(secilen.first());
            if (f.open(QIODevice::ReadOnly))
                resim = ResimHelper::boyutlandir(f.readAll(), 120, ResimType::jpeg);
        }
        if (resim)
            resim = ResimHelper::kirp(resim);
        if (resim) {
            kayit.fotograf = *resim;
            _yenile();
            // This path returns early and has to clear the busy flag itself; the warning and the
            // exception both run on to the reset at the end.
            isYukleniyor.set(false);
            Bildirim::olumlu(DilGenel::inst().islemTamamlandi());
            return true;
        }
        Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("Ogrenci Edit-fotografAl"));
    }
    isYukleniyor.set(false);
    return false;
}

QByteArray OgrenciEditController::_iz() const
{
    // Packs the editable state into bytes, so that two states of the form can be compared as a
    // whole. The ticks come from the groups, as kayit.dersler does not follow them until
    // validation. The stream writes each text with its length, so 1 and 23 do not look like 12 and
    // 3. Whether a photo exists is written apart from its bytes, which tells an empty photo from
    // none. A new editable value must be added here to be noticed.
    QByteArray iz;
    QDataStream d(&iz, QIODevice::WriteOnly);
    d << adAlani.sessizDeger() << sinifAlani.sessizDeger() << subeAlani.sessizDeger() << numaraAlani.sessizDeger()
      << kayit.cinsiyet << kayit.isUyariNotuEkleInt << kayit.isSinavlardaSabitInt << kayit.fotograf.has_value()
      << kayit.fotograf.value_or(QByteArray()) << secimIzi(gruplar);
    return iz;
}

#include "moc_OgrenciEditController.cpp"
