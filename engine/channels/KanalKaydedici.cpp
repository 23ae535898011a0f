/*
 * Passes handlers on to the shared registry and notes each channel name once, so registering again
 * replaces without listing twice.
 */
#include "engine/channels/KanalKaydedici.h"

#include "engine/channels/Kanallar.h"

KanalKaydedici::KanalKaydedici(QString eklentiAdi, QWidget* gorunum)
    : _eklentiAdi(std::move(eklentiAdi)), _gorunum(gorunum)
{
}

void KanalKaydedici::kanalKaydet(const QString& kanal, KanalIsleyici isleyici)
{
    Kanallar::inst().kaydet(kanal, std::move(isleyici));
    if (!_kanallar.contains(kanal))
        _kanallar << kanal;
}
