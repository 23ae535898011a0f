#pragma once

class KanalKaydedici;

// File open, save and folder dialogs (QFileDialog) on the channel KanalAdi::dosyaSecici.
void DosyaSeciciEklentiKaydet(KanalKaydedici* kaydedici);
