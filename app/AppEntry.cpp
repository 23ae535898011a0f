// The compiled application's one exported entry point, called by the engine
// once its view exists (see engine/view/UygulamaGirisi.h):
//
//   extern "C" int virelsaAppMain(void);   // 0: started
//
// Until the start-up sequence takes over, it shows an empty root screen on
// the engine's navigator.
#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "engine/view/UygulamaGirisi.h"

namespace {

class BosKokEkran : public Sayfa
{
public:
    BosKokEkran()
    {
        setAd(QStringLiteral("/"));
        setObjectName(QStringLiteral("kokEkran"));
        setAutoFillBackground(true);
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) int virelsaAppMain()
{
    Gezgin* gezgin = Gezgin::aktif();
    if (!gezgin)
        return 1;
    gezgin->replaceAll(new BosKokEkran);
    return 0;
}
