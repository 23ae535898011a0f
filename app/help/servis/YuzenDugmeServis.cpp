/*
 * Holds the visibility and places of the floating buttons and the assistant tab, and emits
 * durumAkisi after each visibility change made by its methods. A click calls a screen hook and
 * then hides the button; a drag stores the new place without a signal. The assistant goes in a
 * circle: ogreticiAsistanGoster opens the panel and hides the tab, and the panel's closing
 * callback shows the tab again.
 */
#include "help/servis/YuzenDugmeServis.h"

#include "foundation/platform/Tercihler.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/SesHelper.h"

#include <QString>

YuzenDugmeServis& YuzenDugmeServis::inst()
{
    static YuzenDugmeServis servis;
    return servis;
}

// Must run before the places are used. Until then they hold 0, which dugmeYeri takes for a saved
// place in the top left corner; an absent preference empties them, so that its defaults apply.
void YuzenDugmeServis::init()
{
    mesajDugmeX = Tercihler::sayi(QString::fromLatin1(MESAJ_X));
    mesajDugmeY = Tercihler::sayi(QString::fromLatin1(MESAJ_Y));
    ogreticiDugmeX = Tercihler::sayi(QString::fromLatin1(OGRETICI_X));
    ogreticiDugmeY = Tercihler::sayi(QString::fromLatin1(OGRETICI_Y));
}

void YuzenDugmeServis::durumDegisti()
{
    emit durumAkisi();
}

void YuzenDugmeServis::mesajDugmeGoster(bool isSesCal)
{
    // Returns before the flag, the signal and the sound, so a suppressed request leaves no trace.
    if (GenelAyar::inst().uygulamaId() == 255 || mesajEkraniAcik)
        return;
    mesajDugmeGorunur = true;
    durumDegisti();
    if (isSesCal)
        SesHelper::cal(QString::fromLatin1(SES));
}

void YuzenDugmeServis::mesajDugmeKapat()
{
    mesajDugmeGorunur = false;
    durumDegisti();
}

void YuzenDugmeServis::mesajDugmeTiklandi()
{
    // Hands over the offset last reported through mesajEkraniKaydirildi. The button is hidden even
    // when no hook is set.
    if (ekranlar.mesajEkrani)
        ekranlar.mesajEkrani(mesajEkraniKaydirma);
    mesajDugmeKapat();
}

void YuzenDugmeServis::mesajDugmesiSuruklendi(double x, double y)
{
    mesajDugmeX = x;
    mesajDugmeY = y;
    // A failing write keeps the place in memory only.
    Tercihler::setSayi(QString::fromLatin1(MESAJ_X), x);
    Tercihler::setSayi(QString::fromLatin1(MESAJ_Y), y);
}

void YuzenDugmeServis::ogreticiDugmeGoster()
{
    ogreticiDugmeGorunur = true;
    durumDegisti();
    SesHelper::cal(QString::fromLatin1(SES));
}

void YuzenDugmeServis::ogreticiDugmeKapat()
{
    ogreticiDugmeGorunur = false;
    durumDegisti();
}

void YuzenDugmeServis::ogreticiDugmeTiklandi()
{
    // The list opens only when there is no last tutorial. With one but no detail hook nothing
    // opens, and the button is still hidden.
    if (!sonOgretici) {
        if (ekranlar.ogreticilerEkrani)
            ekranlar.ogreticilerEkrani();
    } else if (ekranlar.ogreticiDetayEkrani) {
        ekranlar.ogreticiDetayEkrani(*sonOgretici, sonOgreticiAdim);
    }
    ogreticiDugmeKapat();
}

void YuzenDugmeServis::ogreticiDugmesiSuruklendi(double x, double y)
{
    ogreticiDugmeX = x;
    ogreticiDugmeY = y;
    Tercihler::setSayi(QString::fromLatin1(OGRETICI_X), x);
    Tercihler::setSayi(QString::fromLatin1(OGRETICI_Y), y);
}

void YuzenDugmeServis::ogreticiAsistanGoster()
{
    // The panel's dialog tests the flag before it is cleared here, so a
    // second request while the panel is open opens nothing.
    showCustomDialog();
    asistanKapat();
}

void YuzenDugmeServis::showCustomDialog()
{
    if (!asistanGorunur || !ekranlar.asistanPaneli)
        return;
    // The hook must return before it runs the callback. Called at once, asistanGoster would set
    // the flag and ogreticiAsistanGoster would clear it right after, leaving the tab hidden.
    ekranlar.asistanPaneli([this] { asistanGoster(); });
}

void YuzenDugmeServis::asistanGoster()
{
    asistanGorunur = true;
    durumDegisti();
}

void YuzenDugmeServis::asistanKapat()
{
    asistanGorunur = false;
    durumDegisti();
}

void YuzenDugmeServis::ogreticiAsistanKapat()
{
    if (ekranlar.ustRotayiKapat)
        ekranlar.ustRotayiKapat();
    // Shows the tab even without a route hook. If closing the route also runs the panel's
    // callback, the second call merely repeats the signal.
    asistanGoster();
}

bool YuzenDugmeServis::isAsistanSekmesiGorunur(int asistanAyari) const
{
    return asistanGorunur && !ogreticilerEkraniAcik && !grupOgreticileriEkraniAcik && !ogreticiDetayEkraniAcik
        && asistanAyari == 0;
}

// Each axis falls back on its own, and a kind other than 1 gets the tutorial button's place. In a
// window of 1000 by 660 the defaults are (920, 230) for kind 1 and (920, 370) for the other: (660
// - 60) / 2 = 300, less or plus 70.
QPointF YuzenDugmeServis::dugmeYeri(int tur, const QSizeF& pencere) const
{
    const double w = pencere.width();
    const double h = pencere.height();
    if (tur == 1)
        return {mesajDugmeX.value_or(w - 80), mesajDugmeY.value_or((h - 60) / 2 - 70)};
    return {ogreticiDugmeX.value_or(w - 80), ogreticiDugmeY.value_or((h - 60) / 2 + 70)};
}

QPointF YuzenDugmeServis::birakilanYer(const QPointF& birakilan, const QSizeF& pencere)
{
    // With a width of 1000 the upper limit is 920: 950 becomes 920, 5 becomes 20 and 500 stays.
    auto sinirla = [](double v, double ust) {
        if (v > ust)
            return ust;
        if (v < 20)
            return 20.0;
        return v;
    };
    return {sinirla(birakilan.x(), pencere.width() - 80), sinirla(birakilan.y(), pencere.height() - 80)};
}

#include "moc_YuzenDugmeServis.cpp"
