#pragma once

#include "eokul/veri/OgrenciData.h"

// What the user chose to fetch besides the students, and for which students
// (an empty list means every student).
class EokulAlinacakData
{
public:
    bool isTelefon = false;
    bool isFotograf = false;
    bool isCinsiyet = false;
    bool isDers = false;
    OgrenciDataListe ogrenciler;
};
