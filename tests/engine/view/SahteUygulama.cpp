// Stand-ins for data/app.so, built in four kinds (SAHTE_TUR): 0 starts and
// pushes a root screen whose controller counts its steps, 1 has no entry
// point, 2 answers a failure code.
#include "engine/state/Controller.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"

#include <QLabel>
#include <QVBoxLayout>

#define DISA __attribute__((visibility("default")))

namespace {
int g_giris = 0;
int g_yuklendi = 0;
int g_kapatildi = 0;

class SayanController : public Controller
{
protected:
    void yuklendi() override { ++g_yuklendi; }
    void kapatildi() override { ++g_kapatildi; }
};

class KokEkran : public Sayfa
{
public:
    KokEkran()
    {
        setAd(QStringLiteral("sahte-kok"));
        controllerEkle(new SayanController);
        auto* y = new QVBoxLayout(this);
        y->addWidget(new QLabel(QStringLiteral("sahte uygulama"), this));
    }
};
} // namespace

extern "C" {
DISA int sahteGirisSayisi() { return g_giris; }
DISA int sahteYuklendiSayisi() { return g_yuklendi; }
DISA int sahteKapatildiSayisi() { return g_kapatildi; }

#if SAHTE_TUR == 0
DISA int virelsaAppMain()
{
    ++g_giris;
    Gezgin* g = Gezgin::aktif();
    if (!g)
        return 5;
    g->replaceAll(new KokEkran);
    return 0;
}
#elif SAHTE_TUR == 2
DISA int virelsaAppMain()
{
    ++g_giris;
    return 3;
}
#endif
}
