#pragma once

class KanalKaydedici;

// Printing PDF documents (Qt Print Support, pages drawn by poppler) on the channel KanalAdi::yazdirma.
void YazdirmaEklentiKaydet(KanalKaydedici* kaydedici);
