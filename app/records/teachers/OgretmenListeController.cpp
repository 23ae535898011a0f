/*
 * Supplies the teacher-specific parts of the shared record list: reading, deleting, sorting,
 * search text and titles. It also tells teachers with the same name apart through a cached
 * Adaslar, and in choosing mode returns the selected teachers through kapat. The Excel commands
 * only start the functions the screen has set and do nothing without them.
 */
#include "records/teachers/OgretmenListeController.h"

#include "foundation/db/Veritabani.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"

OgretmenListeController::OgretmenListeController()
{
    itemAdi = Dil::inst().ogretmen();
    cogulBaslik = Dil::inst().ogretmenler();
}

QList<OgretmenEntity> OgretmenListeController::_oku()
{
    return Veritabani::inst().ogretmen().listele();
}

bool OgretmenListeController::_tablodanSil(const OgretmenEntity& kayit)
{
    return Veritabani::inst().ogretmen().sil(kayit);
}

KayitSiralama::Karsilastirma<OgretmenEntity> OgretmenListeController::_karsilastirma(int siralamaType) const
{
    return KayitSiralama::ogretmen(siralamaType);
}

QString OgretmenListeController::_aramaMetni(const OgretmenEntity& kayit) const
{
    return StringExtension::adKatla(kayit.adSoyad);
}

void OgretmenListeController::_yuklendiSonrasi()
{
    if (arguman && arguman->isSecim)
        isSecim.set(true);
}

QString OgretmenListeController::satirAdi(const OgretmenEntity& ogretmen) const
{
    return _adaslar().ad(ogretmen);
}

// Rebuilds the namesakes only when needed, as satirAdi asks for them row by row. Another data
// pointer or size reveals a changed list; a teacher renamed in place changes neither, so that case
// needs the dirty flag.
const Adaslar& OgretmenListeController::_adaslar() const
{
    if (_adaslarKirli || _adaslarKaynak.constData() != tumKayitlar.constData()
        || _adaslarKaynak.size() != tumKayitlar.size()) {
        _adaslarKirli = false;
        // Holding this shared copy makes the pointer test work: a change to tumKayitlar has to
        // detach to new memory, and the old address cannot be reused meanwhile.
        _adaslarKaynak = tumKayitlar;
        _adaslarListesi = Adaslar::kayitlardan(tumKayitlar);
    }
    return _adaslarListesi;
}

void OgretmenListeController::_adaslariYenile()
{
    // Must be a copy, because _adaslar() below refills the very member it is taken from. Rows are
    // redrawn only if the result differs, for example when a second teacher gets an existing name.
    const Adaslar once = _adaslarListesi;
    _adaslarKirli = true;
    if (!(_adaslar() == once))
        guncelle();
}

QString OgretmenListeController::baslikMetni() const
{
    if (!isSecim.deger())
        return KayitListeControllerTemel::baslikMetni();
    const int adet = secilenAdet.deger();
    return adet != 0 ? DilGenel::inst().adetSecili(adet) : DilGenel::inst().itemSec(Dil::inst().ogretmen());
}

void OgretmenListeController::onTopluSecimTamam()
{
    const QList<KayitT> secilen = secilenler();
    if (secilen.isEmpty()) {
        Bildirim::uyari(DilGenel::inst().itemSecmediniz(Dil::inst().ogretmen()));
        return;
    }
    // The list holds shared pointers; the receiver gets copies of the teachers, detached from the
    // list.
    QList<OgretmenEntity> liste;
    for (const KayitT& o : secilen)
        liste.append(*o);
    if (kapat)
        kapat(QVariant::fromValue(liste));
}

void OgretmenListeController::exceleAktar(bool isSablon)
{
    if (!excelAktarici)
        return;
    // Stays empty for the template, which is how the exporter is asked for one. Otherwise all
    // teachers go out, not just those a search leaves visible.
    QList<OgretmenEntity> liste;
    if (!isSablon) {
        for (const KayitT& o : tumKayitlar)
            liste.append(*o);
    }
    _excelIsiniBekle(excelAktarici(liste));
}

void OgretmenListeController::exceldenAl()
{
    if (!excelAlici)
        return;
    _excelIsiniBekle(excelAlici());
}

#include "moc_OgretmenListeController.cpp"
