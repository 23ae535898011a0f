#pragma once

class KanalKaydedici;

// Firebase core: compiled into the host; answers and does nothing on the desktop.
void FirebaseCoreEklentiKaydet(KanalKaydedici* kaydedici);
