#pragma once

class KanalKaydedici;

// The list of mounted disks (QStorageInfo) on the channel KanalAdi::diskler.
void DiskListesiEklentiKaydet(KanalKaydedici* kaydedici);
