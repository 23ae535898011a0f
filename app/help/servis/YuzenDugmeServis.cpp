#include "help/servis/YuzenDugmeServis.h"

YuzenDugmeServis& YuzenDugmeServis::inst()
{
    static YuzenDugmeServis servis;
    return servis;
}
