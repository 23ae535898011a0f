// The compiled application's one exported entry point, called by the engine
// once its view exists (see engine/view/UygulamaGirisi.h):
//
//   extern "C" int virelsaAppMain(void);   // 0: started
//
// It hands over to the start-up of the app shell.
#include "shell/root/UygulamaBaslat.h"

extern "C" __attribute__((visibility("default"))) int virelsaAppMain()
{
    return virelsaBaslat();
}
