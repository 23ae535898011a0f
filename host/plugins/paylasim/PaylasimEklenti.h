#pragma once

class KanalKaydedici;

// Sharing in its desktop form (save files into a folder, copy text) on the channel KanalAdi::paylasim.
void PaylasimEklentiKaydet(KanalKaydedici* kaydedici);
