/*
 * Each kind of toast picks its colour, title, icon and sound and hands them to goster(), which
 * shows the toast through the installed presenter and then plays the sound. Errors and warnings
 * share one sound, information and success the other.
 */
#include "foundation/ui/Bildirim.h"

#include "foundation/ui/SesHelper.h"
#include "foundation/ui/UiOrtam.h"
#include "languages/DilGenel.h"

namespace {
const QString uyariSesi = QStringLiteral("assets/_standart/ses/uyari.mp3");
const QString olumluSesi = QStringLiteral("assets/_standart/ses/olumlu.mp3");
}

void Bildirim::hata(const QString& mesaj)
{
    goster(0x9CE53535, DilGenel::inst().hata(), ToastTuru::hata, true, mesaj, uyariSesi);
}

void Bildirim::uyari(const QString& mesaj)
{
    goster(0x9CF09919, DilGenel::inst().uyari(), ToastTuru::uyari, true, mesaj, uyariSesi);
}

void Bildirim::bilgi(const QString& mesaj)
{
    goster(0x9CB4DCEC, DilGenel::inst().bilgi(), ToastTuru::bilgi, true, mesaj, olumluSesi);
}

void Bildirim::olumlu(const QString& mesaj, bool isSesCal)
{
    goster(0x9C4CAF50, DilGenel::inst().basarili(), ToastTuru::olumlu, isSesCal, mesaj,
           olumluSesi);
}

void Bildirim::goster(quint32 renk, const QString& baslik, ToastTuru ikon, bool sesCal,
                      const QString& mesaj, const QString& sesVarlik)
{
    // A body that only repeats the title ("Done" under "Done.") is left out.
    auto yalin = [](QString m) {
        // Trimming comes first, so that in "Done. " the full stop is the last character and can be
        // cut. Punctuation inside the text stays and still counts in the comparison.
        m = m.trimmed();
        while (!m.isEmpty() && m.back().isPunct())
            m.chop(1);
        return m;
    };
    // A text missing from the tables stays in sight as it is.
    const bool tekrar = yalin(mesaj) == yalin(baslik) && mesaj != DilBase::tanimsiz();
    const QString govde = tekrar ? QString() : mesaj;
    DialogSunucu::inst().toastGoster(ToastIstegi{renk, baslik, ikon, govde, 3000});
    // The sound switch silences only the sound; the toast has already been shown.
    if (sesCal)
        SesHelper::cal(sesVarlik, UiOrtam::sesAcik());
}

void Bildirim::hepsiniKapat()
{
    DialogSunucu::inst().toastlariKapat();
}
