/*
 * Supplies the behaviour the record lists have in common: title and empty-list texts, settings
 * writes, the delete question and its outcome, and the busy state around workbook jobs. Results
 * reach the screen through observables, so the text methods read them with deger() and are meant
 * to be called again when one changes. Settings are not observable themselves; each write
 * therefore steps ayarSurumu. Deletes and imports that changed records set isVeriDegisti, which
 * kapatildi() checks to send a closing event.
 */
#include "records/liste/KayitListeControllerTemel.h"

#include "cloud/esitleme/EsitlemeOlayType.h"
#include "foundation/entities/UniqEntity.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/ui/SesHelper.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/StringExtension.h"
#include "languages/AdliSablon.h"
#include "languages/DilGenel.h"

#include <QPointer>

QString KayitListeControllerTemel::baslikMetni() const
{
    // Selection mode wins over the settings: with 3 rows selected the title is the text for 3,
    // whether or not the shown count is switched on.
    if (isSecimModu.deger())
        return DilGenel::inst().adetSecili(secilenAdet.deger());
    // The value is dropped on purpose. Reading it ties the title to the settings counter; without
    // this the title would not follow kayitSayisiAyari().
    ayarSurumu.deger();
    const int adet = gosterilenAdet.deger();
    QString metin = cogulBaslik;
    // With the setting on, 12 shown rows and the title "Halls" give "Halls (12)".
    if (ayarlar().isKayitSayisiniGoster())
        metin += QStringLiteral(" (") + SayiExtension::toStringDil(adet) + QStringLiteral(")");
    return metin;
}

QString KayitListeControllerTemel::bosListeMetni() const
{
    return isKayitVar.deger() ? DilGenel::inst().aramayaUyanItemYok(itemAdi) : DilGenel::inst().itemBulunmuyor(itemAdi);
}

void KayitListeControllerTemel::kayitSayisiAyari(int deger)
{
    ayarlar().setKayitSayisiniGoster(deger);
    // Stepped after the write, so a reader woken by the counter finds the new setting. No sort is
    // needed, since the order of the rows does not depend on it.
    ayarSurumu.set(ayarSurumu.sessizDeger() + 1);
}

void KayitListeControllerTemel::siralamaTypeAyari(int deger)
{
    ayarlar().setSiralamaType(deger);
    ayarSurumu.set(ayarSurumu.sessizDeger() + 1);
    // Comes after the write, because the sort has to work with the new type.
    siralaHepsi();
}

void KayitListeControllerTemel::siralamaYonAyari(int deger)
{
    ayarlar().setSiralamaYonType(deger);
    ayarSurumu.set(ayarSurumu.sessizDeger() + 1);
    siralaHepsi();
}

void KayitListeControllerTemel::kapatildi()
{
    ListeControllerTemel::kapatildi();
    // The event is sent only if this list changed stored data while it was open.
    if (isVeriDegisti)
        EsitlemeOlayIsleyici::olay(EsitlemeOlayType::ekranKapatildi);
}

bool KayitListeControllerTemel::_silmeOnayi(int adet, const QString& ad) const
{
    const DilGenel& g = DilGenel::inst();
    QString silinecek;
    if (adet >= 2)
        silinecek = g.adetItemSilinecek(adet, itemAdi);
    else if (UniqEntity::adBos(ad))
        silinecek = g.itemSilinecek(itemAdi);
    else // the name as typed: "The student "12 Ayşe Kaya" will be deleted"
        silinecek = adliSablon([&](const QString& s) { return g.itemSilinecek(itemAdi + QLatin1Char(' ') + s); },
                               QLatin1Char('"') + UniqEntity::adKirp(ad) + QLatin1Char('"'));
    const QString mesaj = StringExtension::cumleleriBirlestir(silinecek, g.devamEtmekIstediginizdenEminMisiniz());
    return Dialoglar::goster({.baslik = g.uyari(), .mesaj = mesaj, .olumluYazi = g.sil(), .olumsuzYazi = g.iptal(),
                              .olumsuzVarsayilan = true});
}

QString KayitListeControllerTemel::_hataMetni(const std::exception& e, const QString& yer)
{
    return HataMetni::logla(e, yer, true);
}

void KayitListeControllerTemel::_silmeSonu(int silinen, int basarisiz, const QString& hata)
{
    // A partial delete is still a change: with 3 deleted and 1 failed, the flag and the event go
    // out first and the failure is shown after.
    if (silinen > 0) {
        isVeriDegisti = true;
        EsitlemeOlayIsleyici::olay(EsitlemeOlayType::veriDegisti);
    }
    // A failed delete is reported as such: no success toast and sound.
    if (basarisiz > 0) {
        if (hata.isEmpty())
            Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
        else
            Bildirim::hata(hata);
        return;
    }
    Bildirim::olumlu(DilGenel::inst().silindi(), false);
    SesHelper::cal(QStringLiteral("assets/_standart/ses/silindi.mp3"));
}

void KayitListeControllerTemel::_hataBildir(const std::exception& e, const QString& yer) const
{
    HataMetni::goster(e, yer);
}

void KayitListeControllerTemel::_excelIsiniBekle(QFuture<void> is)
{
    // An export changes no records, so its end is turned into false. A failure or cancel skips
    // this step and reaches the handlers of the bool overload.
    _excelIsiniBekle(is.then([] { return false; }));
}

void KayitListeControllerTemel::_eokulIsiniBekle(QFuture<bool> is, const QString& yer)
{
    QPointer<KayitListeControllerTemel> self(this);
    // The failure is told here with the caller's place and then becomes false, so the shared
    // handler below only takes the loader down and does not report it twice.
    _excelIsiniBekle(is.onFailed(this, [self, yer](const std::exception& e) {
        if (self)
            self->_hataBildir(e, yer);
        return false;
    }));
}

void KayitListeControllerTemel::_excelIsiniBekle(QFuture<bool> is)
{
    // Set before the handlers are attached, so even a job that has already ended clears it
    // afterwards.
    isYukleniyor.set(true);
    QPointer<KayitListeControllerTemel> self(this);
    is.then(this,
            [self](bool degisti) {
                if (!self)
                    return;
                if (degisti) {
                    self->isVeriDegisti = true;
                    EsitlemeOlayIsleyici::olay(EsitlemeOlayType::veriDegisti);
                    self->yuklendi();
                }
                self->isYukleniyor.set(false);
            })
        // A dropped import takes the loader down; a failed one is told too.
        // (Cancel first: onFailed would answer a cancelled future as done.)
        .onCanceled(this,
                    [self] {
                        if (self)
                            self->isYukleniyor.set(false);
                    })
        .onFailed(this, [self](const std::exception& e) {
            if (!self)
                return;
            // An exception thrown by the success handler, for example out of yuklendi(), also
            // lands here. That handler then never got to clear isYukleniyor, so it is cleared
            // here.
            self->_hataBildir(e, QStringLiteral("KayitListeControllerTemel->_excelIsiniBekle"));
            self->isYukleniyor.set(false);
        });
}

#include "moc_KayitListeControllerTemel.cpp"
