/*
 * Asks the user how student data should be fetched from E-okul, opens the matching screen and
 * reports whether anything arrived. bilgileriAl is the way in: after the network check it takes
 * the mobile or the web route, hands on the shared sonuc object and judges success by its
 * isAlindi() once the screen is done. mebbisKodDogrulama deals with a recent MEBBIS sign-in that
 * still waits for a code, then goes on into bilgileriAl. Plain dialogs answer directly, while
 * screens answer through futures continued on the application object. The web screen opener and
 * the MEBBIS cache access are process-wide hooks held in function-local statics.
 */
#include "eokul/giris/EokulHelper.h"

#include "eokul/mobil/MobilIslemController.h"
#include "eokul/mobil/MobilIslemEkran.h"
#include "eokul/secim/OgrenciSecimController.h"
#include "eokul/secim/OgrenciSecimEkran.h"
#include "eokul/web/OnBellekHelper.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Gozlenebilir.h"
#include "foundation/log/LogHelper.h"
#include "foundation/platform/Applikasyon.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/DilGenel.h"
#include "shell/parts/ListeDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPromise>

namespace {

// Empty until setWebEkranAcici is called, so _webIleAl tests it before use.
EokulHelper::WebEkranAcici& webEkranAcici()
{
    static EokulHelper::WebEkranAcici acici;
    return acici;
}

// The web route's cache by default; no code can be posted without the
// browser view's cookies, which this desktop build does not have.
EokulHelper::MebbisOnBellekErisimi varsayilanErisim()
{
    EokulHelper::MebbisOnBellekErisimi e;
    e.getir = []() -> std::optional<EokulHelper::MebbisOnBellek> {
        const std::optional<OnBellekData> v = OnBellekHelper::onBellekGetir();
        if (!v)
            return std::nullopt;
        return EokulHelper::MebbisOnBellek{v->durum, v->zaman, v->eokulIslemType};
    };
    e.temizle = [] { OnBellekHelper::onBellekTemizle(); };
    return e;
}

EokulHelper::MebbisOnBellekErisimi& mebbisErisimi()
{
    // The defaults are filled in on first use, so the code works without any installed access.
    static EokulHelper::MebbisOnBellekErisimi erisim = varsayilanErisim();
    return erisim;
}

// A MEBBIS sign-in older than this no longer waits for its code.
constexpr qint64 mebbisBeklemeSaniye = 600;

// An already finished future holding one value. Without finish() the continuations attached to it
// would not run.
template <class T>
QFuture<T> hazir(T deger)
{
    QPromise<T> p;
    p.start();
    p.addResult(deger);
    p.finish();
    return p.future();
}

// Pushes the page and finishes with what it was popped with (invalid when
// closed without an answer).
QFuture<QVariant> ekranAc(Sayfa* sayfa, const QVariant& arguman)
{
    // QPromise cannot be copied, so the callback holds it through a shared pointer, which also
    // keeps it alive until the page is popped.
    auto sonuc = std::make_shared<QPromise<QVariant>>();
    sonuc->start();
    QFuture<QVariant> f = sonuc->future();
    Gezgin* gezgin = Gezgin::aktif();
    if (!gezgin) {
        // No navigator has taken the page over yet, so it is deleted here before the throw.
        delete sayfa;
        throw BaglamYokHatasi();
    }
    gezgin->push(sayfa, arguman, [sonuc](const QVariant& deger) {
        sonuc->addResult(deger);
        sonuc->finish();
    });
    return f;
}

// Gives the chosen entry's value, and 0 both for a closed dialog and for a value that is no
// integer. Callers must therefore be content with 0 as their "nothing chosen" result.
int degerOku(const MenuElemanPtr& secim)
{
    if (!secim)
        return 0;
    bool tamam = false;
    const int deger = secim->deger.toString().toInt(&tamam);
    return tamam ? deger : 0;
}

void bulunamadiMesaji(const QString& mesaj)
{
    Dialoglar::goster({.baslik = DilGenel::inst().uyari(), .mesaj = mesaj, .olumluYazi = DilGenel::inst().tamam()});
}

} // namespace

void EokulHelper::setWebEkranAcici(WebEkranAcici acici)
{
    webEkranAcici() = std::move(acici);
}

void EokulHelper::setMebbisOnBellekErisimi(std::optional<MebbisOnBellekErisimi> erisim)
{
    // Passing no access puts the defaults back; passing one replaces all its functions together,
    // including those left empty.
    mebbisErisimi() = erisim ? std::move(*erisim) : varsayilanErisim();
}

QFuture<bool> EokulHelper::bilgileriAl(const EokulSonucDataPtr& sonuc, const OgrenciDataListe& ogrenciler,
                                       std::optional<int> eokulIslemType)
{
    // Checked before any dialog, so an offline user is not led through choices that lead nowhere.
    if (!InternetHelper::internetVar(true))
        return hazir(false);
    if (isMobilUzerindenAl())
        return _mobilIleAl(sonuc);
    // The operation type matters on this route only; the mobile one does not receive it.
    return _webIleAl(sonuc, ogrenciler, eokulIslemType);
}

QFuture<bool> EokulHelper::_mobilIleAl(const EokulSonucDataPtr& sonuc)
{
    return ekranAc(new MobilIslemEkran, QVariant::fromValue(MobilIslemControllerArgument{sonuc}))
        .then(qApp, [sonuc](const QVariant&) {
            // The value the page was popped with is ignored. What counts is whether sonuc was
            // filled, so closing the screen without data leads to the hints below.
            if (sonuc->isAlindi())
                return true;
            bulunamadiMesaji(QStringLiteral(
                "Öğrenci bulunamadı. Uygulamadan çıkıp E-okul üzerinden aşağıdaki kontrolleri yapın\n\n"
                "* Liseler için \"Not Giriş\" ekranında öğrenciler listelenebiliyor olmalıdır\n\n"
                "* İlkokul ve Ortaokul için \"Hızlı Not Giriş\" ekranında öğrenciler listelenebiliyor olmalıdır"));
            return false;
        });
}

QFuture<bool> EokulHelper::_webIleAl(const EokulSonucDataPtr& sonuc, const OgrenciDataListe& ogrenciler,
                                     std::optional<int> eokulIslemType)
{
    // Shared with the opener and captured again by the continuation, which keeps the request data
    // alive until the screen's future has finished.
    auto talep = std::make_shared<EokulTalepData>(EokulTalepData::getEokulTalepData(ogrenciler));
    // The type is asked for only when the caller brought none; a remembered one from the MEBBIS
    // cache skips the question.
    const int islemType = eokulIslemType ? *eokulIslemType : getIslemType();
    QFuture<void> ekran;
    // Types other than 0 and 1, or a missing opener, open no screen. The finished empty future
    // then leads straight to the isAlindi() test, so sonuc alone still decides the answer.
    if ((islemType == 0 || islemType == 1) && webEkranAcici())
        ekran = webEkranAcici()(islemType, sonuc, talep);
    else
        ekran = hazir(QVariant()).then([](const QVariant&) {});
    return ekran.then(qApp, [sonuc, talep] {
        if (sonuc->isAlindi())
            return true;
        bulunamadiMesaji(QStringLiteral(
            "Öğrenciler alınamadı. E-okul üzerinden öğrencilerinizi kontrol edebilirsiniz\n\n"
            "Liseler için \"Ortaöğretim Öğrenci İşlemleri\" ekranında öğrenciler listelenebiliyor olmalıdır\n\n"
            "İlkokul ve Ortaokul için \"Hızlı Not Giriş\" ekranında öğrenciler listelenebiliyor olmalıdır"));
        return false;
    });
}

bool EokulHelper::isMobilUzerindenAl()
{
    const MenuElemanListe secenekler{
        MenuEleman::yap(1, QStringLiteral("Hızlı"), QStringLiteral("Tavsiye Edilen")),
        MenuEleman::yap(2, QStringLiteral("Eski Yöntemler"), QStringLiteral("Çalışmayabilir")),
    };
    const MenuElemanPtr secim = ListeDialog::radioDialog(QStringLiteral("Giriş Yöntemi"), secenekler);
    // Closing the list counts as the quick method; only an explicit 2 goes on to the second
    // question.
    if (!secim || secim->deger.toInt() != 2)
        return true;
    // The positive button offers the quick method once more, so the dialog's answer can be
    // returned as it is: true means mobile, false the web route.
    return Dialoglar::goster({
        .baslik = QStringLiteral("Hızlı Yöntemi Seçebilirsiniz"),
        .mesaj = QStringLiteral("Eski yöntemler MEBAjanda uygulamasından kaynaklanan sorunlar nedeniyle çalışmayabilir\n\n"
                                "Hızlı yöntemi kullanmak ister misiniz"),
        .olumluYazi = QStringLiteral("Hızlı Yöntem"),
        .olumsuzYazi = QStringLiteral("Hayır"),
    });
}

int EokulHelper::getIslemType()
{
    MenuElemanListe secenekler{MenuEleman::yap(0, QStringLiteral("Otomatik"))};
    if (!Applikasyon::isWindows)
        secenekler << MenuEleman::yap(1, QStringLiteral("Manuel"));
    // Closing the list gives 0, the same as choosing "Otomatik". On Windows that is the only
    // entry.
    return degerOku(ListeDialog::radioDialog(QStringLiteral("İşlem Türü"), secenekler));
}

int EokulHelper::getGirisYontemi()
{
    MenuElemanListe secenekler{MenuEleman::yap(4, QStringLiteral("Bilgisayardan"), QStringLiteral("Tavsiye Edilen"))};
    if (!Applikasyon::isWindows) {
        secenekler << MenuEleman::yap(1, QStringLiteral("E-devlet"), QStringLiteral("Öğretmen"));
        secenekler << MenuEleman::yap(3, QStringLiteral("Mebbis"), QStringLiteral("MEB İntenet Hattı Kullanılmalı"));
    }
    secenekler << MenuEleman::yap(2, QStringLiteral("E-okul"), QStringLiteral("MEB Dışı Personel"));
    // 0 is not among the entries here, so it tells the caller that no method was chosen. The
    // numbers are the methods' own values and do not follow the order on screen.
    return degerOku(ListeDialog::radioDialog(QStringLiteral("E-Okula Nasıl Giriş Yapacaksınız"), secenekler));
}

// Fills alinacak in two steps: first the kinds of extra data, then, if needed, the students they
// are fetched for. sadeceDers cuts the offer down to the courses, and an entry appears only when
// talep allows it. The caller must wait for the returned future, since the student choice is
// written when that screen closes.
QFuture<void> EokulHelper::setEokulTalepData(const std::shared_ptr<EokulAlinacakData>& alinacak,
                                             const EokulTalepData& talep, bool sadeceDers)
{
    MenuElemanListe secenekler;
    if (talep.isTelefon && !sadeceDers)
        secenekler << MenuEleman::yap(1, QStringLiteral("Anne Baba Telefonları"), QStringLiteral("Sadece İdareciler İçin"));
    if (talep.isFotograf && !sadeceDers)
        secenekler << MenuEleman::yap(2, QStringLiteral("Öğrenci Fotoğrafları"));
    if (talep.isCinsiyet && !sadeceDers)
        secenekler << MenuEleman::yap(3, QStringLiteral("Cinsiyet"));
    if (talep.isDers)
        secenekler << MenuEleman::yap(4, QStringLiteral("Dersler"));

    if (!secenekler.isEmpty()) {
        ListeDialog::Secenekler s;
        s.iptalText = QStringLiteral("Atla");
        s.tamamText = DilGenel::inst().tamam();
        s.isTopluSecim = true;
        const std::optional<MenuElemanListe> secilenler =
            ListeDialog::getSecilenler(QStringLiteral("Ek Olarak Alınacak Bilgiler"), secenekler, s);
        // Skipping the dialog gives no list and so changes nothing. Flags are only switched on
        // here: one that was already set stays set even when its entry is left unticked.
        for (const MenuElemanPtr& e : secilenler.value_or(MenuElemanListe())) {
            switch (e->deger.toInt()) {
            case 1: alinacak->isTelefon = true; break;
            case 2: alinacak->isFotograf = true; break;
            case 3: alinacak->isCinsiyet = true; break;
            case 4: alinacak->isDers = true; break;
            default: break;
            }
        }
    }

    // Courses do not count as extra data about a student, so choosing only "Dersler" ends here
    // without the question about students.
    const bool ekBilgi = alinacak->isCinsiyet || alinacak->isFotograf || alinacak->isTelefon;
    if (!ekBilgi || talep.ogrenciler.isEmpty())
        return hazir(QVariant()).then([](const QVariant&) {});
    const bool sec = Dialoglar::goster({
        .baslik = QStringLiteral("Öğrencileri Seçebilirsiniz"),
        .mesaj = QStringLiteral("Ek bilgileri alınacak öğrencileri seçebilirsiniz\n\n"
                                "Bu şekilde zaten bilgileri olan öğrencileri atlayabilir ve sadece bilgileri olmayan "
                                "öğrencileri alabilirsiniz"),
        .olumluYazi = DilGenel::inst().evet(),
        .olumsuzYazi = DilGenel::inst().hayir(),
    });
    // Declining leaves alinacak->ogrenciler as it was.
    if (!sec)
        return hazir(QVariant()).then([](const QVariant&) {});
    return ekranAc(new OgrenciSecimEkran, QVariant::fromValue(OgrenciSecimControllerArgument{talep.ogrenciler}))
        .then(qApp, [alinacak](const QVariant& cevap) {
            // Closed with its close button: the earlier choice stays.
            if (cevap.canConvert<OgrenciDataListe>())
                alinacak->ogrenciler = cevap.value<OgrenciDataListe>();
        });
}

bool EokulHelper::isMebbisKodDogrulamaGerekiyor()
{
    if (!mebbisErisimi().getir)
        return false;
    // A code is due only while the cache holds status 1 with a recent time. With the limit of 600
    // seconds, a sign-in 300 seconds old still waits, and one 900 seconds old does not.
    const std::optional<MebbisOnBellek> onBellek = mebbisErisimi().getir();
    if (!onBellek || onBellek->durum != 1)
        return false;
    return ZamanHelper::isTaze(onBellek->zamanUtc, QDateTime::currentSecsSinceEpoch(), mebbisBeklemeSaniye);
}

// Answers false at once when no code is due; otherwise it asks for the code and passes on the
// result of the fetch. mesgul may be null, but when given it must outlive the returned future,
// because the continuations keep the bare pointer.
QFuture<bool> EokulHelper::mebbisKodDogrulama(const EokulSonucDataPtr& sonuc, Gozlenebilir<bool>* mesgul,
                                              const OgrenciDataListe& ogrenciler)
{
    if (!isMebbisKodDogrulamaGerekiyor())
        return hazir(false);
    // Read before temizle can run below, so that the fetch keeps the type of the interrupted
    // sign-in.
    const std::optional<int> islemType = mebbisErisimi().getir()->islemType;
    // The shared last step of the branches below: it lowers the busy flag first, because
    // bilgileriAl opens dialogs and screens of its own.
    const auto aktar = [sonuc, ogrenciler, islemType, mesgul] {
        if (mesgul)
            mesgul->set(false);
        return bilgileriAl(sonuc, ogrenciler, islemType);
    };

    const std::optional<int> kod = Dialoglar::adedDialog(QStringLiteral("Doğrulama Kodu"),
                                                         QStringLiteral("Meb Ajanda Kodunu Giriniz"), false);
    // Cancelling gives up the pending sign-in: the cache is cleared, so the next call should not
    // ask for this code again, and the fetch starts anyway.
    if (!kod) {
        if (mebbisErisimi().temizle)
            mebbisErisimi().temizle();
        return aktar();
    }
    if (mesgul)
        mesgul->set(true);
    if (!mebbisErisimi().kodGonder) {
        // No web view with the MEBBIS cookies on this platform.
        LogHelper::inst().ekle(QStringLiteral("No web view to read the MEBBIS sign-in cookies"),
                               QStringLiteral("EokulHelper->mebbisKodDogrulama"));
        return aktar();
    }
    return mebbisErisimi()
        .kodGonder(*kod)
        .then(qApp,
              [sonuc, mesgul, ogrenciler, aktar](bool dogru) {
                  if (dogru)
                      return aktar();
                  Bildirim::uyari(QStringLiteral("Kod doğrulanamadı lütfen tekrar deneyin"));
                  // Starts over from the top, so the age of the sign-in is tested again before the
                  // user is asked for another code.
                  return mebbisKodDogrulama(sonuc, mesgul, ogrenciler);
              })
        .onFailed(qApp,
                  [aktar](const std::exception& e) {
                      LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("EokulHelper->mebbisKodDogrulama"));
                      // A failed posting of the code does not stop the fetch: it is logged and the
                      // normal route is taken.
                      return aktar();
                  })
        .unwrap();
}
