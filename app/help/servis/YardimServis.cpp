/*
 * Picks at most one prompt per run for a recent installation, in the order rating, sharing, other
 * programs. A given rating goes from _puanlamaDialogGoster to _puanVerildi, which splits at five
 * stars between the support screen and the store question. The screens are reached through hooks
 * that may be unset, and _an supplies each time used here, so a replaced clock moves the whole
 * series and the update check with it.
 */
#include "help/servis/YardimServis.h"

#include "foundation/log/LogHelper.h"
#include "foundation/platform/FirebaseHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/ZamanHelper.h"
#include "help/servis/MasaustuGuncelleme.h"
#include "languages/DilGenel.h"

#include <QDateTime>
#include <QDebug>

#include <algorithm>

#include <exception>

namespace {

// Seven days in seconds: 7 * 86400.
constexpr qint64 YEDI_GUN = 604800;

bool sor(const QString& baslik, const QString& mesaj, bool disariTiklaKapatir = true)
{
    const DilGenel& g = DilGenel::inst();
    DialogArgumanlari a;
    a.baslik = baslik;
    a.mesaj = mesaj;
    a.olumsuzYazi = g.hayir();
    a.olumluYazi = g.evet();
    a.barrierDismissible = disariTiklaKapatir;
    return Dialoglar::goster(a);
}

} // namespace

YardimServis& YardimServis::inst()
{
    static YardimServis servis;
    return servis;
}

qint64 YardimServis::_an() const
{
    return simdi ? simdi() : QDateTime::currentSecsSinceEpoch();
}

void YardimServis::oneriVeTalepleriSor()
{
    try {
        GenelAyar& genel = GenelAyar::inst();
        if (!genel.isInit() || !genel.isTurkce())
            return;
        AyarServis& ayar = genel.ayarServis();
        if (ayar.isHedefKitleDisindanKullanici())
            return;
        if (_soruldu)
            return;
        // Set before the age and settings tests, so a run that finds nothing to ask does not try
        // again. The returns above leave it clear: a call made before the settings are ready does
        // not use up the run's one chance.
        _soruldu = true;
        const qint64 kurulum = ayar.kurulumTarihi();
        // An install time of 0 counts as unknown and ends the series. Exactly 604800 seconds after
        // the install still passes, 604801 does not.
        if (kurulum == 0 || _an() - kurulum > YEDI_GUN)
            return;
        // The rating uses up the run's turn even when it is dismissed.
        if (_isPuanlamaDialogTalepEdilebilir()) {
            _puanlamaDialogGoster();
            return;
        }
        const DilGenel& g = DilGenel::inst();
        // Each setting is written before its dialog: a dismissed prompt counts as asked.
        if (!ayar.uygulamaPaylasimSoruldu()) {
            ayar.setUygulamaPaylasimSoruldu();
            const bool evet = sor(g.geriBildirim(), g.uygulamayiPaylasmakIstermisiniz());
            FirebaseHelper::uygulamayiPaylasSoruldu(evet);
            if (evet)
                uygulamayiPaylas();
            return;
        }
        if (!ayar.isDigerUygulamalariInceleSoruldu()) {
            ayar.setIsDigerUygulamalariInceleSoruldu();
            if (sor(g.digerUygulamalar(), g.digerUygulamalariIncele()) && digerUygulamalarAc)
                digerUygulamalarAc();
        }
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("YardimServis->oneriVeTalepleriSor"));
    }
}

// A rating time of 0 means none was given yet, so the dialog is due. After that five stars stop
// the asking, and fewer let it return once three months have passed. The sum needs getBirAy in
// seconds, the unit of _an.
bool YardimServis::_isPuanlamaDialogTalepEdilebilir() const
{
    const AyarServis& ayar = GenelAyar::inst().ayarServis();
    const qint64 puanlama = ayar.uygulamaPuanlamaUtc();
    if (puanlama == 0)
        return true;
    if (ayar.uygulamayaVerilenPuan() == 5)
        return false;
    return puanlama + 3 * ZamanHelper::getBirAy() < _an();
}

void YardimServis::_puanlamaDialogGoster()
{
    // An unset hook has the effect of a dismissed dialog: the showing is recorded, but no rating.
    const std::optional<int> puan = puanSor ? puanSor() : std::nullopt;
    GenelAyar::inst().ayarServis().setUygulamayaPuanlamaDialogGosterimUtc(_an());
    FirebaseHelper::degerlendirmeIstendi(false);
    // Keeps the stored stars within 1 to 5: an answer of 0 becomes 1, and 7 becomes 5.
    if (puan)
        _puanVerildi(std::clamp(*puan, 1, 5));
}

void YardimServis::_puanVerildi(int puan)
{
    AyarServis& ayar = GenelAyar::inst().ayarServis();
    // Time and stars are stored before the follow-up dialogs, so the rating stands whatever the
    // user answers there.
    ayar.setUygulamaPuanlamaUtc(_an());
    ayar.setUygulamayaVerilenPuan(puan);
    const DilGenel& g = DilGenel::inst();
    if (puan < 5) {
        FirebaseHelper::dusukPuanVerildi(puan);
        if (mesajEkraniAc)
            mesajEkraniAc();
        DialogArgumanlari a;
        a.baslik = g.yardim();
        a.mesaj = g.sorunlariBizeBildirin() + QStringLiteral(". \n\n") + g.ekranAlintisiGonderAciklama();
        a.olumluYazi = g.tamam();
        Dialoglar::goster(a);
        return;
    }
    DialogArgumanlari a;
    a.baslik = g.destekOlabilirsiniz();
    a.mesaj = g.yorum5puanDestekOlabilirsiniz();
    a.olumsuzYazi = g.iptal();
    a.olumluYazi = g.evet();
    a.barrierDismissible = false;
    // A refusal leaves here, so tamPuanVerildi reports only five stars that were also confirmed.
    if (!Dialoglar::goster(a))
        return;
    // No store-review request exists on the desktop.
    magazaPuanlamaEkraninaGit();
    FirebaseHelper::tamPuanVerildi();
}

void YardimServis::magazaPuanlamaEkraninaGit()
{
    // Only the mobile stores have a page to rate on; the desktop has none.
}

QString YardimServis::paylasimMetni()
{
    const GenelAyar& genel = GenelAyar::inst();
    QString metin;
    // Each part brings its own leading blank line, so the two stay apart when both ids are set and
    // nothing is left over when one is missing.
    if (!genel.androidPaketId().isEmpty())
        metin += QStringLiteral("\n\nAndroid\n") + genel.googlePlayUrl();
    if (!genel.iosAppStoreId().isEmpty())
        metin += QStringLiteral("\n\nIos\n") + genel.iosAppStoreUrl();
    return metin;
}

void YardimServis::uygulamayiPaylas()
{
    if (paylasici)
        paylasici(paylasimMetni(), GenelAyar::inst().uygulamaAdi());
}

// Settings that are not ready and an exception thrown while starting the check both give an
// already finished future, so callers can wait on the result in each case. An exception stored
// inside the returned future is not caught here.
QFuture<void> YardimServis::guncellemeKontrol()
{
    try {
        if (!GenelAyar::inst().isInit())
            return QtFuture::makeReadyFuture();
        // Every desktop takes the desktop check.
        return MasaustuGuncelleme::kontrolEt(_an());
    } catch (const std::exception& e) {
        qDebug().noquote() << "YardimServis->guncellemeKontrol:" << e.what();
        return QtFuture::makeReadyFuture();
    }
}
