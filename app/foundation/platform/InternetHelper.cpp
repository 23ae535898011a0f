/*
 * Checks connectivity and hands web addresses and the support mail to the system through the
 * installed PlatformServis. Both openers return true only when the platform reports that it opened
 * the address; otherwise they tell the user themselves, so a caller needs no message of its own.
 * An address that could not be opened goes to adresiVer, which offers it for copying, while an
 * empty one gets only a general failure toast.
 */
#include "foundation/platform/InternetHelper.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/device/CihazData.h"
#include "foundation/platform/PlatformServis.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/SesHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QRegularExpression>
#include <QUrl>

namespace {

// Nothing on this computer opened the address: the user is told what failed
// and gets the address to copy and open elsewhere.
void adresiVer(const QString& aciklama, const QString& adres)
{
    const DilGenel& g = DilGenel::inst();
    DialogSunucu& sunucu = DialogSunucu::inst();
    // Without a context for the dialog the address goes into the toast, on its own line under the
    // explanation.
    if (!sunucu.baglamVar()) {
        Bildirim::uyari(aciklama + QLatin1Char('\n') + adres);
        return;
    }
    MesajDialogIstegi istek;
    istek.baslik = g.uyari();
    istek.mesaj = aciklama;
    istek.detayNotu = adres; // selectable in the dialog
    istek.olumsuzYazi = g.kapat();
    istek.olumluYazi = g.kopyala();
    // The lambda holds its own copy of the address, as it may run after this function has returned
    // and the reference is gone.
    istek.olumluEylem = [adres] {
        // The cast yields null when the program runs on a plain QCoreApplication, which has no
        // clipboard.
        if (auto* uygulama = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            uygulama->clipboard()->setText(adres);
        DialogSunucu::inst().mesajKapat(true);
        Bildirim::olumlu(Dil::inst().paylasimMetniKopyalandi());
    };
    sunucu.mesajGoster(istek);
}

} // namespace

bool InternetHelper::internetVar(bool uyar)
{
    // Before a platform is installed the headless one answers true, so no warning appears then.
    if (PlatformServis::inst().baglantiVar())
        return true;
    if (uyar) {
        SesHelper::uyari();
        Bildirim::uyari(DilGenel::inst().internetBaglantisiYok());
    }
    return false;
}

bool InternetHelper::webSayfasiniAc(const QString& adres)
{
    const QUrl url(adres);
    auto& p = PlatformServis::inst();
    // An address that no program can handle skips the opening attempt and goes straight to the
    // messages below; the headless platform takes that path for every address.
    if (url.isValid() && p.urlAcilabilir(url)) {
        // Outside application first, then the default way.
        if (p.urlAc(url) || p.urlAc(url))
            return true;
    }
    // Blanks alone count as empty, so "  " gets the general toast and not a dialog with nothing
    // worth copying.
    if (adres.trimmed().isEmpty())
        Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
    else
        adresiVer(DilGenel::inst().webSayfasiAcilamadi(), adres);
    return false;
}

QString InternetHelper::yardimEmailGovdesi()
{
    const CihazData& c = CihazData::inst();
    QString govde = QStringLiteral("--------------------");
    govde += QStringLiteral("\nApp : ") + GenelAyar::inst().uygulamaAdi();
    govde += QStringLiteral("\nVersion : ") + c.surum;
    // The spare text of the device record stays empty on the desktop.
    for (const QString& satir : {QString(), c.cihazDetay, c.uid, c.dil, c.platformDil})
        govde += QStringLiteral("\n") + satir;
    // The prompt ends with a line feed, so what the user types starts on a fresh line below the
    // device details.
    govde += QStringLiteral("\n\n--------------------\n") + DilGenel::inst().mesajYazin() + QStringLiteral(" : \n");
    return govde;
}

bool InternetHelper::yardimEmailGonder()
{
    const QString adres = Yapilandirma::inst().metin(QStringLiteral("destek.eposta"));
    // Scheme, path and query together form mailto:ADDRESS?body=TEXT. Percent-encoding also covers
    // & and = in the body, which would otherwise be read as the start of another mail field.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(adres);
    // The body as a URI component: blanks as %20, line feeds as %0A.
    url.setQuery(QStringLiteral("body=") + QString::fromLatin1(QUrl::toPercentEncoding(yardimEmailGovdesi())),
                 QUrl::StrictMode);
    auto& p = PlatformServis::inst();
    // The empty address is ruled out first, so no mail without a recipient is opened.
    if (!adres.isEmpty() && p.urlAcilabilir(url) && p.urlAc(url))
        return true;
    if (adres.isEmpty())
        Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
    else
        adresiVer(DilGenel::inst().epostaProgramiAcilamadi(), adres);
    return false;
}

bool InternetHelper::isEmailGecerli(const QString& metin)
{
    static const QRegularExpression desen(
        QStringLiteral("^[a-zA-Z0-9.a-zA-Z0-9.!#$%&'*+-/=?^_`{|}~]+@[a-zA-Z0-9]+\\.[a-zA-Z]+"));
    return desen.match(metin).hasMatch();
}
