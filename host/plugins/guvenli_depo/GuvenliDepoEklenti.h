#pragma once

class KanalKaydedici;

// The protected credential store (the desktop keyring through qtkeychain) on the channel KanalAdi::guvenliDepo.
void GuvenliDepoEklentiKaydet(KanalKaydedici* kaydedici);
