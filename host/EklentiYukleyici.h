#pragma once

#include <QString>

class KanalKaydedici;

// Serves a plug-in's channel from its own library, opened on the channel's
// first call: a start that never prints or plays a sound does not load the
// printing or media libraries. The first call opens `kutuphane` (found like
// the program's other libraries, beside the executable), lets the plug-in
// register its handlers through `kaydedici` and hands the call on; later
// calls go to the plug-in directly. A library that cannot be opened, or that
// does not serve `kanal`, answers every call with the error
// "eklenti_yuklenemedi". The library stays loaded until the process ends.
void EklentiyiIlkCagridaYukle(KanalKaydedici* kaydedici, const QString& kanal, const QString& kutuphane);
