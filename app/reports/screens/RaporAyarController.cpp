/*
 * Holds the state behind the report settings screen and passes its choices on to the settings and
 * the paper store. The load step takes the plan out of the route argument and reads its papers;
 * the paper actions then go through one shared runner, which sends kagitlarDegisti on success so
 * that the screen redraws its list. Closing hands the result to the callback the screen installed.
 */
#include "reports/screens/RaporAyarController.h"

#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <exception>

RaporAyarController::RaporAyarController()
    : isSinavKagitlari(RaporAyar().isSinavKagitlari())
    , sinavKagitlariServis(std::make_unique<SinavKagitlariServis>())
{
}

RaporAyarController::~RaporAyarController() = default;

void RaporAyarController::yuklendi()
{
    if (!arguman.canConvert<RaporAyarControllerArgument>())
        return;
    const auto a = arguman.value<RaporAyarControllerArgument>();
    // With several plans no plan is given: isTekPlan stays false and the paper store is not
    // initialised.
    if (!a.plan)
        return;
    plan.set(*a.plan);
    isTekPlan.set(true);
    try {
        sinavKagitlariServis->init(*a.plan);
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("RaporAyarController->yuklendi"));
        return;
    }
    emit kagitlarDegisti(true);
}

void RaporAyarController::onKapat(bool sonuc)
{
    Bildirim::hepsiniKapat();
    // OK answers true and close an invalid QVariant; RaporAkisi starts the run only on a Bool that
    // is true.
    if (kapatici)
        kapatici(sonuc ? QVariant(true) : QVariant());
}

void RaporAyarController::setSinavKagitlari(bool deger)
{
    raporAyar.setIsSinavKagitlari(deger);
    isSinavKagitlari.set(deger);
}

void RaporAyarController::setSinavKagidiGoruntuKalitesi(int kod)
{
    // The dialog is for codes outside 1 to 3, and the code is stored in either case: 2 is written
    // without a word, 4 after the dialog call.
    if (kod < 1 || kod > 3)
        Dialoglar::goster({.baslik = DilGenel::inst().uyari(),
                           .mesaj = StringExtension::cumleninIlkHarfiniBuyut(Dil::inst().sinavKagidiGoruntuKalitesiUyari()),
                           .olumluYazi = DilGenel::inst().tamam()});
    raporAyar.setSinavKagidiGoruntuKalitesi(kod);
}

void RaporAyarController::_islem(const QString& yer, const std::function<QFuture<void>()>& islem)
{
    // In table words: a full disk (a paper's folder or file) asks for space.
    const auto hata = [yer](const std::exception& e) { HataMetni::goster(e, QStringLiteral("RaporAyarController->") + yer); };
    // A store call may throw before it returns a future or fail inside it, so both ways lead to
    // the same handler. With this as context, the continuations are dropped once the controller is
    // gone.
    try {
        islem()
            .then(this, [this] { emit kagitlarDegisti(true); })
            .onFailed(this, [hata](const std::exception& e) { hata(e); });
    } catch (const std::exception& e) {
        hata(e);
    }
}

void RaporAyarController::kagitEkle(const DersKagitlariPtr& kayit)
{
    _islem(QStringLiteral("kagitEkle"), [this, kayit] { return sinavKagitlariServis->kagitEkle(kayit); });
}

void RaporAyarController::kagitSil(const KagitPdf& kagit)
{
    _islem(QStringLiteral("kagitSil"), [this, kagit] {
        sinavKagitlariServis->kagitSil(kagit);
        return QtFuture::makeReadyFuture();
    });
}

void RaporAyarController::onOzelDersSil(const DersKagitlariPtr& kayit)
{
    _islem(QStringLiteral("onOzelDersSil"), [this, kayit] {
        sinavKagitlariServis->onOzelDersSil(kayit);
        return QtFuture::makeReadyFuture();
    });
}

void RaporAyarController::onOzelDersGuncelle(const DersKagitlariPtr& kayit)
{
    _islem(QStringLiteral("onOzelDersGuncelle"),
           [this, kayit] { return sinavKagitlariServis->onOzelDersGuncelle(kayit); });
}

#include "moc_RaporAyarController.cpp"
