#pragma once

class KanalKaydedici;

// Network connectivity (QNetworkInformation) on the channel KanalAdi::baglanti.
void BaglantiEklentiKaydet(KanalKaydedici* kaydedici);
