#include "shell/main/AnaController.h"

#include "foundation/platform/PlatformServis.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Dialoglar.h"
#include "help/servis/YuzenDugmeServis.h"
#include "languages/DilGenel.h"
#include "shell/kullanim/KullanimHelper.h"
#include "records/eokul/EokulIslemleri.h"
#include "shell/startup/IlkAcilisSirasi.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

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
    sira->eokulDogrulama = [this] { EokulIslemleri().eokulDagrulamaKontrol(&mesgul); };
    sira->kullanimIstemi = [this](IlkAcilisSirasi::Bitti devam) {
        const DilGenel& g = DilGenel::inst();
        DialogArgumanlari a;
        a.baslik = g.nasilKullanilir();
        a.mesaj = g.nasilKullanilirAciklama();
        a.olumluYazi = g.evet();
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
        if (Dialoglar::goster(a)) {
            const QString adres = GenelAyar::inst().kullanimVideolariUrl();
            if (!adres.isEmpty())
                PlatformServis::inst().urlAc(QUrl(adres));
        }
        devam();
    };
    // The pending e-Okul code check belongs to the e-Okul import, which this
    // version does not have.
    sira->calistir();
}
