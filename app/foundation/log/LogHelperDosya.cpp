// Kept apart from LogHelper.cpp: only callers of getLoglar need the file layer.
#include "foundation/files/DosyaData.h"
#include "foundation/log/LogHelper.h"

DosyaData LogHelper::getLoglar() const
{
    return DosyaData::fromByteArray(dosyaAdi(), getLoglarMetni(), dosyaUzantisi());
}
