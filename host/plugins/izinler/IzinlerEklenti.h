#pragma once

class KanalKaydedici;

// Permissions: every permission is granted on the desktop; channel KanalAdi::izinler.
void IzinlerEklentiKaydet(KanalKaydedici* kaydedici);
