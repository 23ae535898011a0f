#pragma once

class KanalKaydedici;

// Text to speech through the system's speech command, "no voice" when none is installed; channel KanalAdi::metinOkuma.
void MetinOkumaEklentiKaydet(KanalKaydedici* kaydedici);
