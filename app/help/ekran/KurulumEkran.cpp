#include "help/ekran/KurulumEkran.h"

#include "engine/state/Gezgin.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Dialoglar.h"
#include "help/ekran/EkranParcalari.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

void mesaj(const QString& baslik, const QString& metin)
{
    DialogArgumanlari a;
    a.baslik = baslik;
    a.mesaj = metin;
    a.olumluYazi = DilGenel::inst().tamam();
    Dialoglar::goster(a);
}

} // namespace

KurulumEkran::KurulumEkran()
{
    setAd(QStringLiteral("KurulumEkran"));
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(EkranParcalari::baslikCubugu(g.mesleginizNedir(), nullptr));
    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(24, 24, 24, 24);
    govde->setSpacing(16);
    const struct { QString yazi; const char* resim; void (KurulumEkran::*eylem)(); } secenekler[] = {
        {g.benBirOgretmenim(), "assets/_standart/svg/ogretmen_meslek.svg", &KurulumEkran::ogretmen},
        {g.benOkulYoneticisiyim(), "assets/_standart/svg/okul_muduru_meslek.svg", &KurulumEkran::okulYoneticisi},
        {g.diger(), "assets/_standart/svg/diger_meslek.svg", &KurulumEkran::diger},
    };
    for (const auto& s : secenekler) {
        auto* dugme = EkranParcalari::buyukDugme(s.yazi, QString::fromLatin1(s.resim), this);
        connect(dugme, &QPushButton::clicked, this, s.eylem);
        govde->addWidget(dugme);
    }
    govde->addStretch();
    y->addLayout(govde, 1);
}

void KurulumEkran::ogretmen()
{
    mesaj(DilGenel::inst().uygulamaIle(), Dil::inst().hakkindaAciklama());
    if (gezgin())
        gezgin()->pop(true);
}

void KurulumEkran::okulYoneticisi()
{
    ogretmen();
}

void KurulumEkran::diger()
{
    if (GenelAyar::inst().isInit())
        GenelAyar::inst().ayarServis().setIsHedefKitleDisindanKullanici(true);
    mesaj(DilGenel::inst().sil(), DilGenel::inst().ogretmenDegilsenizAppSilin());
}
