#pragma once

class KanalKaydedici;

// Opening addresses with the system (QDesktopServices) on the channel KanalAdi::url.
void UrlEklentiKaydet(KanalKaydedici* kaydedici);
