#include "shell/root/UygulamaBaslat.h"

#include "cloud/cihaz/CihazServis.h"
#include "cloud/esitleme/EsitlemeOlayType.h"
#include "cloud/esitleme/EsitlemeServis.h"
#include "cloud/kullanici/KullaniciServis.h"
#include "cloud/kullanici_ekran/KullaniciGirisController.h"
#include "cloud/mesaj/MesajServis.h"
#include "cloud/servis/RestApiBase.h"
#include "engine/state/Gezgin.h"
#include "engine/state/KareIzleyici.h"
#include "eokul/web_ekran/EokulWebKayit.h"
#include "foundation/db/Veritabani.h"
#include "foundation/log/LogHelper.h"
#include "foundation/platform/FirebaseHelper.h"
#include "foundation/platform/DosyaIzinleri.h"
#include "foundation/platform/PlatformServis.h"
#include "foundation/platform/YerelBildirimHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/Kutu.h"
#include "foundation/store/KutuHatasi.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/util/UniqIdHelper.h"
#include "help/ekran/BiziTakipEdinWidget.h"
#include "help/ekran/YardimEkranlari.h"
#include "help/servis/KullanimServis.h"
#include "help/servis/OgreticiKontrolServis.h"
#include "help/servis/YardimServis.h"
#include "help/sistem/VeritabaniSistem.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "languages/DilDuzenlemeServis.h"
#include "shell/backup/VeriIslemleriOrtami.h"
#include "shell/backup/YedeklemeHelper.h"
#include "shell/backup/YedekVeritabani.h"
#include "shell/kullanim/KullanimHelper.h"
#include "shell/main/AnaEkran.h"
#include "shell/parts/ArayuzKurulumu.h"
#include "shell/root/AnaUygulama.h"
#include "shell/root/KarsilamaEkrani.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QDebug>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <utility>

namespace {

// The exam data base as the data operations see it.
class ProgramVeritabani : public YedekVeritabani
{
public:
    QString yol() const override
    {
        const QString acik = Veritabani::inst().acikYol();
        return acik.isEmpty() ? Veritabani::getSqlliteVeritabaniYol() : acik;
    }
    void kapat() override { Veritabani::inst().kapat(); }
    void ac() override { Veritabani::inst().init(); }
    // The file put in place may hold older names on either side of the mark.
    void yerineBaskasiKonacak() override { Veritabani::adIziniUnut(yol()); }
    bool tumVerileriSil() override { return Veritabani::inst().tumVerileriSil(); }
};

bool tabloDolu(const QString& tablo)
{
    Veritabani& vt = Veritabani::inst();
    if (!vt.isAcik())
        return false;
    if (tablo == QString(SalonDbTablo::tablo))
        return vt.salon().isVeriMevcut();
    if (tablo == QString(OgrenciDbTablo::tablo))
        return vt.ogrenci().isVeriMevcut();
    if (tablo == QString(DersDbTablo::tablo))
        return vt.ders().isVeriMevcut();
    if (tablo == QString(PlanDbTablo::tablo))
        return vt.plan().isVeriMevcut();
    if (tablo == QString(PlanDagilimDbTablo::tablo))
        return vt.planDagilim().isVeriMevcut();
    return false;
}

BaslangicServisleri programServisleri()
{
    BaslangicServisleri s;
    s.cihazServisInit = [] {
        // The account first: the device records carry its user id.
        KullaniciServis::inst().kur();
        CihazServis::inst().init(GenelAyar::inst().uygulamaId());
        // Edited language files go to the maker through the device service.
        DilDuzenlemeServis::setYukleyici([](const QString& ad, const QByteArray& icerik, std::function<void(bool)> bitti) {
            CihazServis::inst().dildosyasiGonder(ad, icerik, std::move(bitti));
        });
    };
    s.kaplamalariSifirla = [] {
        const AyarServis& ayar = GenelAyar::inst().ayarServis();
        PlatformServis::inst().sistemCubuklari(!ayar.isTamEkranAktif());
    };
    // The checks that only start a request wait for the main screen's first frame.
    using UygulamaBaslat::ilkKaredenSonra;
    s.kullanimKontrol = ilkKaredenSonra(QStringLiteral("kullanimKontrol"), [] { KullanimServis::inst().kontrolEt(); });
    s.dilCevirileriniYukle = [] { GenelAyar::inst().dilCevirileriniYukle(std::nullopt, false); };
    s.yerelBildirimInit = [] { YerelBildirimHelper::init(); };
    s.veritabaniInit = [] { Veritabani::inst().init(); };
    s.veritabaniSistemInit = [] { VeritabaniSistem::inst().init(); };
    s.esitlemeYap = [] { EsitlemeOlayIsleyici::olay(EsitlemeOlayType::uygulamaBasladi); };
    s.ogreticiKontrol = ilkKaredenSonra(QStringLiteral("ogreticiKontrol"), [] { OgreticiKontrolServis::inst().kontrolEt(); });
    // Not awaited: a fetch that fails (the message box on a full disk) is
    // logged and told here.
    s.mesajlariEsitle = ilkKaredenSonra(QStringLiteral("mesajlar"), [] {
        MesajServis::inst().esitleVeOkunmamisMesajSayisiniHesapla().onFailed(qApp, [](const std::exception& e) {
            LogHelper::inst().ekle(QStringLiteral("mesajlar: ") + QString::fromUtf8(e.what()), BaslangicSirasi::yer());
            Bildirim::hata(HataMetni::metin(e));
        });
    });
    s.guncellemeKontrol = ilkKaredenSonra(QStringLiteral("guncellemeKontrol"), [] { YardimServis::inst().guncellemeKontrol(); });
    return s;
}

void veritabaniHatasiGoster(const QString& hata)
{
    try {
        DialogArgumanlari a;
        a.baslik = DilGenel::inst().hata();
        a.mesaj = hata;
        a.olumluYazi = DilGenel::inst().tamam();
        Dialoglar::goster(a);
    } catch (const std::exception&) {
        QMessageBox::critical(Gezgin::baglam(), QStringLiteral("Virelsa"), hata);
    }
}

} // namespace

namespace {

// The held steps and whether the current main screen has drawn.
struct KareSonrasi {
    QList<std::pair<QString, std::function<void()>>> bekleyenler;
    bool cizildi = false;
};

KareSonrasi& kareSonrasi()
{
    static KareSonrasi k;
    return k;
}

void bekleyenleriCalistir()
{
    KareSonrasi& k = kareSonrasi();
    k.cizildi = true;
    const auto adimlar = std::exchange(k.bekleyenler, {});
    for (const auto& [ad, adim] : adimlar) {
        try {
            adim();
        } catch (const std::exception& e) {
            LogHelper::inst().ekle(ad + QStringLiteral(": ") + QString::fromUtf8(e.what()), BaslangicSirasi::yer());
        }
    }
}

} // namespace

namespace UygulamaBaslat {

std::function<void()> ilkKaredenSonra(const QString& ad, std::function<void()> adim)
{
    return [ad, adim = std::move(adim)] {
        KareSonrasi& k = kareSonrasi();
        k.bekleyenler.append({ad, adim});
        if (k.cizildi)
            bekleyenleriCalistir();
    };
}

void ilkKaredeBaslat(QWidget* ana)
{
    kareSonrasi().cizildi = false;
    KareIzleyici::sonrakiKaredenSonra(ana, ana, &bekleyenleriCalistir);
}

} // namespace UygulamaBaslat

namespace UygulamaBaslat {

void yenidenBaslat()
{
    if (Gezgin* gezgin = Gezgin::aktif())
        gezgin->replaceAll(new KarsilamaEkrani);
}

void servisleriBagla()
{
    static ProgramVeritabani programVeritabani;
    VeriIslemleriOrtami& ortam = VeriIslemleriOrtami::inst();
    ortam.veritabani = &programVeritabani;
    ortam.silinenleriBosalt = [] { GenelKutuServis::inst().silinen.temizle(); };
    ortam.esitlemeTumVerileriSil = [] { EsitlemeServis::inst().tumVerileriSil(); };

    // The e-Okul import entry opens the web route's fetch screen.
    EokulWebKayit::kaydet();

    KullanimOrtami kullanim;
    kullanim.isVeriMevcut = &tabloDolu;
    kullanim.isTurkce = [] { return GenelAyar::inst().isInit() && GenelAyar::inst().isTurkce(); };
    kullanim.toStringDil = [](const QString& m) { return GenelAyar::inst().toStringDil(m); };
    KullanimHelper::setOrtam(kullanim);
    KullanimServis::inst().kullanimListesi = [] { return KullanimHelper::getListe(); };
    KullanimServis::inst().uygulamaId = GenelAyar::inst().uygulamaId();

    KarsilamaEkrani::servisYapici() = &programServisleri;
    KarsilamaEkrani::anaEkranYapici() = [] {
        // The language of the start-up steps may have changed the direction.
        if (AnaUygulama* kok = AnaUygulama::inst())
            kok->uygula();
        auto* ana = new AnaEkran;
        // The start-up benchmark waits for this line: printed from the event
        // loop right after the main screen's first paint, as its bare window
        // does, and before the screen's load steps that follow the frame.
        if (qEnvironmentVariableIsSet("VIRELSA_ILK_KARE_BILDIR")) {
            KareIzleyici::sonrakiKaredenSonra(ana, ana, [] {
                fprintf(stdout, "virelsa: AnaEkran ilk kare\n");
                fflush(stdout);
            });
        }
        ilkKaredeBaslat(ana);
        return ana;
    };
    KarsilamaEkrani::veritabaniHatasiGosterici() = &veritabaniHatasiGoster;
    // The service-unavailable dialog's "write to us" opens the follow-us sheet.
    RestApiBase::setMesajYazEylemi([] { BiziTakipEdinWidget::dialog(); });
    // Operations that need an account offer to sign in first.
    KullaniciServis::inst().setGirisIstemi([] { return KullaniciGirisController::oturumAcmakIstermisiniz(); });
    YardimEkranlari::kur();
    uniqIdUyarisiniBagla();
}

void uniqIdUyarisiniBagla()
{
    UniqIdHelper::setHataMetniKaynagi([] { return DilGenel::inst().internetiAcipYenidenBaslatin(); });
    UniqIdHelper::setUyariGosterici([] {
        // Queued: the id maker throws right after asking, and the caller's
        // failure must not wait for the user to close the dialog.
        QTimer::singleShot(0, qApp, [] {
            try {
                DialogArgumanlari a;
                a.baslik = DilGenel::inst().uyari();
                a.mesaj = DilGenel::inst().internetiAcipYenidenBaslatin();
                a.olumluYazi = DilGenel::inst().tamam();
                Dialoglar::goster(a);
            } catch (const std::exception& e) {
                qWarning().noquote() << "UniqIdHelper->getUniqueInt" << e.what();
            }
        });
    });
}

void artiklariTemizle()
{
    try {
        const QString veriKlasoru = QFileInfo(Veritabani::getSqlliteVeritabaniYol()).absolutePath();
        YedeklemeHelper::artiklariTemizle(veriKlasoru);
        DosyaIzinleri::sahibeOzelYap(veriKlasoru);
        DosyaIzinleri::sahibeOzelYap(GenelKutuServis::kutuKlasoru());
        DosyaIzinleri::sahibeOzelYap(YedeklemeHelper::geciciKlasorYolu());
    } catch (const std::exception& e) {
        // Tidying up never stops the start.
        qWarning().noquote() << "UygulamaBaslat->artiklariTemizle" << e.what();
    }
}

QString zatenCalisiyorMesaji(const QLocale& sistem)
{
    QString dil = sistem.language() == QLocale::Turkish ? QStringLiteral("tr") : QString();
    try {
        const auto kayitli = Kutu::ilkDegeriOku(GenelKutuServis::kutuKlasoru(), QStringLiteral("dl"),
                                                GenelKutuServis::inst().adapterler());
        const auto* kayit = kayitli ? std::get_if<std::shared_ptr<KutuKaydi>>(&*kayitli) : nullptr;
        if (const auto secim = kayit ? std::dynamic_pointer_cast<DilAyar>(*kayit) : nullptr)
            dil = secim->getLocale().languageCode();
    } catch (const std::exception&) {
        // No readable choice: the system language decides.
    }
    if (dil == QLatin1String("tr"))
        return QStringLiteral("Virelsa zaten çalışıyor. Açık olan penceresine geçin ya da programı yeniden "
                              "başlatmadan önce onu kapatın.");
    return QStringLiteral("Virelsa is already running. Switch to its open window, or close it before starting "
                          "the program again.");
}

} // namespace UygulamaBaslat

int virelsaBaslat()
{
    Gezgin* gezgin = Gezgin::aktif();
    if (!gezgin)
        return 1;
    DosyaIzinleri::sahibeOzelBaslat();
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const TemaData acik{QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFF6F6F6)};
    const TemaData koyu{QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0x1F000000)};
    try {
        DilGenel::inst();
        GenelAyar::inst().init(&Dil::inst(), acik, koyu, &UygulamaBaslat::yenidenBaslat);
    } catch (const KutuKilitliHatasi&) {
        const QString mesaj = UygulamaBaslat::zatenCalisiyorMesaji();
        fprintf(stderr, "virelsa: %s\n", qUtf8Printable(mesaj));
        fflush(stderr);
        QMessageBox::information(gezgin, QStringLiteral("Virelsa"), mesaj);
        return 1;
    } catch (const std::exception& e) {
        // The user reads a table text (a full disk says so); the detail goes
        // to the console, as the log may not be open. The tables may not be
        // filled yet: then the device's language, else English.
        fprintf(stderr, "virelsa: %s\n", e.what());
        fflush(stderr);
        QString metin = HataMetni::metin(e);
        if (metin == DilBase::tanimsiz()) {
            try {
                DilGenel::inst().diliYukle(std::nullopt);
            } catch (const std::exception&) {
            }
            metin = HataMetni::metin(e);
        }
        QMessageBox::critical(gezgin, QStringLiteral("Virelsa"), metin);
        return 1;
    }
    // Decoded beside the rest of the start, ready for the main screen.
    AnaEkran::arkaplaniHazirla();
    // The desktop has no crash-report service: the hook installs nothing.
    FirebaseHelper::hatalariDinlemeyeBasla();
    UygulamaBaslat::artiklariTemizle();
    // With the leftovers gone, a first start creates its data bases beside
    // the rest of the start; their steps then open them ready.
    Veritabani::onceHazirla();
    VeritabaniSistem::onceHazirla();
    // The table layer tells the change bookkeeping of every write.
    EsitlemeServis::inst().kur();
    // The root reads the desktop's light or dark choice from the palette the
    // program started with, so it comes before the UI kit sets its own.
    auto* kok = new AnaUygulama(gezgin, QColor::fromRgba(AnaUygulama::tohumRengi), gezgin);
    ArayuzKurulumu::kur();
    UygulamaBaslat::servisleriBagla();
    kok->uygula();
    // Read and drawn beside the start-up steps, for the language and the
    // colours the root has just settled.
    GenelAyar::inst().dilCevirileriniOnceOku();
    AnaEkran::ikonlariHazirla();
    gezgin->replaceAll(new KarsilamaEkrani);
    return 0;
}
