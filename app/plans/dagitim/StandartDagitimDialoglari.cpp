/*
 * Turns the two questions of a run into dialog arguments and returns the answer of
 * Dialoglar::goster. The makers of the screen parts sit in two shared function objects, empty
 * until parcaYapicilariniKur fills them. Each question tests its maker when asked: with one the
 * rows become the dialog's detail, without one they are joined by newlines into the message.
 */
#include "plans/dagitim/StandartDagitimDialoglari.h"

#include "foundation/entities/OgrenciEntity.h"
#include "foundation/ui/Dialoglar.h"

#include <QStringList>

namespace {

StandartDagitimDialoglari::OgrenciParcasi& ogrenciParcasi()
{
    // Built on the first call, so installing a maker does not depend on the order of static
    // initialisation.
    static StandartDagitimDialoglari::OgrenciParcasi yapici;
    return yapici;
}

StandartDagitimDialoglari::SatirParcasi& satirParcasi()
{
    static StandartDagitimDialoglari::SatirParcasi yapici;
    return yapici;
}

} // namespace

void StandartDagitimDialoglari::parcaYapicilariniKur(OgrenciParcasi ogrenci, SatirParcasi satir)
{
    // A later call replaces both makers; an empty function brings the plain text back.
    ogrenciParcasi() = std::move(ogrenci);
    satirParcasi() = std::move(satir);
}

StandartDagitimDialoglari& StandartDagitimDialoglari::inst()
{
    static StandartDagitimDialoglari dialoglar;
    return dialoglar;
}

bool StandartDagitimDialoglari::sabitOgrencileriSor(const SabitOgrenciSorusu& soru)
{
    DialogArgumanlari a;
    a.baslik = soru.baslik;
    a.mesaj = soru.mesaj;
    if (ogrenciParcasi()) {
        a.mesajDetay = ogrenciParcasi()(soru.ogrenciler);
    } else {
        // No screen parts: the students as plain lines under the message.
        QStringList satirlar{soru.mesaj, QString()};
        for (const OgrenciEntity* o : soru.ogrenciler)
            satirlar << o->numaraAdSoyad();
        a.mesaj = satirlar.join(QLatin1Char('\n'));
    }
    a.olumsuzYazi = soru.olumsuzYazi;
    a.olumluYazi = soru.olumluYazi;
    return Dialoglar::goster(a);
}

bool StandartDagitimDialoglari::kaydetOnayiSor(const KaydetOnaySorusu& soru)
{
    DialogArgumanlari a;
    a.baslik = soru.baslik;
    // With a maker mesaj stays unset, since the lines are the whole content here.
    if (satirParcasi()) {
        a.mesajDetay = satirParcasi()(soru.satirlar);
    } else {
        // No screen parts: the lines as plain text, a gap as an empty line.
        QStringList satirlar;
        for (const OnaySatiri& s : soru.satirlar)
            satirlar << s.metin;
        a.mesaj = satirlar.join(QLatin1Char('\n'));
    }
    a.olumsuzYazi = soru.olumsuzYazi;
    a.olumluYazi = soru.olumluYazi;
    return Dialoglar::goster(a);
}
