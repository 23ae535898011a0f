#include "shell/main/AnaController.h"

#include "engine/state/OdakDonusu.h"

#include "foundation/log/LogHelper.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Dialoglar.h"
#include "help/servis/YuzenDugmeServis.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/kullanim/KullanimHelper.h"
#include "records/eokul/EokulIslemleri.h"
#include "shell/startup/IlkAcilisSirasi.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

AnaController::~AnaController() = default;

void AnaController::yuklendi()
{
    _sira = std::make_unique<IlkAcilisSirasi>();
    IlkAcilisSirasi* sira = _sira.get();
    QPointer<AnaController> ben(this);
    sira->ayarOku = [this](IlkAcilisSirasi::Anahtar k) { return ayar.getAyarInt(k, 0); };
    sira->ayarYaz = [this](IlkAcilisSirasi::Anahtar k, qint64 d) { ayar.setAyarInt(k, d); };
    sira->kullanimGoster = [] { return KullanimHelper::isGoster(); };
    sira->kullanimBayragi = [this](bool b) { kullanimGoster.set(b); };
    sira->kurulumEkrani = kurulumEkrani;
    // A MEBBIS sign-in that still waits for its code is completed and saved.
    // Not awaited, so its failure (a data base that cannot be read or
    // written) is told here, and the busy mark goes.
    sira->eokulDogrulama = [this] {
        std::optional<QFuture<bool>> is = EokulIslemleri().eokulDagrulamaKontrol(&mesgul);
        if (!is)
            return;
        is->onFailed(this, [this](const std::exception& e) {
            LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("AnaController->eokulDogrulama"));
            Bildirim::hata(DilGenel::inst().islemGerceklestirilemedi());
            mesgul.set(false);
            return false;
        });
    };
    sira->kullanimIstemi = [this](IlkAcilisSirasi::Bitti devam) {
        const DilGenel& g = DilGenel::inst();
        DialogArgumanlari a;
        a.baslik = g.nasilKullanilir();
        a.mesaj = g.nasilKullanilirAciklama();
        // A statement, not a question: its one button is OK.
        a.olumluYazi = g.tamam();
        a.barrierDismissible = false;
        Dialoglar::goster(a);
        if (kullanimEkrani)
            kullanimEkrani(devam);
        else
            devam();
    };
    sira->anaTurGosterildi = [this] { return ogreticiAna.isGosterildi(); };
    sira->solTurGosterildi = [this] { return ogreticiSol.isGosterildi(); };
    sira->anaTurBaslat = [this] {
        ogreticiAna.bitisEylemi = [] {
            // The tour points at the tab: the panel opens, and the dialog
            // over it says what it is for.
            YuzenDugmeServis::inst().ogreticiAsistanGoster();
            const DilGenel& g = DilGenel::inst();
            DialogArgumanlari a;
            a.baslik = g.asistan();
            a.mesaj = g.asistanAramaVeMesajAciklama();
            a.olumluYazi = g.tamam();
            a.barrierDismissible = false;
            Dialoglar::goster(a);
        };
        ogreticiAna.goster();
    };
    sira->solTurBaslat = [this, ben] {
        // The menu opens for the tour: when it ends, the focus goes back
        // to where it was before the menu.
        ogreticiSol.odakDonusu = OdakDonusu::simdiki();
        if (solMenuyuAc)
            solMenuyuAc();
        QTimer::singleShot(25, this, [ben] {
            if (ben)
                ben->ogreticiSol.goster();
        });
    };
    sira->yardimVideoIstemi = [](IlkAcilisSirasi::Bitti devam) {
        const DilGenel& g = DilGenel::inst();
        DialogArgumanlari a;
        a.baslik = g.yardim();
        a.mesaj = g.yardimVideolariniIzleyin();
        a.olumsuzYazi = g.atla();
        a.olumluYazi = g.izle();
        a.mesajDetay = [] {
            auto* ikon = new QLabel;
            ikon->setObjectName(QStringLiteral("videoIkonu"));
            ikon->setAlignment(Qt::AlignCenter);
            ikon->setPixmap(EkranParcalari::svgResim(QStringLiteral("assets/_standart/svg/youtube.svg"), 64, Qt::red));
            return static_cast<QObject*>(ikon);
        };
        if (Dialoglar::goster(a)) {
            const QString adres = GenelAyar::inst().kullanimVideolariUrl().trimmed();
            if (adres.isEmpty())
                Bildirim::uyari(Dil::inst().videoAdresiYok());
            else
                InternetHelper::webSayfasiniAc(adres);
        }
        devam();
    };
    // The pending e-Okul code check belongs to the e-Okul import, which this
    // version does not have.
    sira->calistir([ben] {
        if (ben)
            ben->ilkKontrollerBitti.set(true);
    });
}

#include "moc_AnaController.cpp"
