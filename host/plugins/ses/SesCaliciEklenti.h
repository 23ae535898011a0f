#pragma once

class KanalKaydedici;

// Audio playback (Qt Multimedia) on the channel KanalAdi::ses.
void SesCaliciEklentiKaydet(KanalKaydedici* kaydedici);
