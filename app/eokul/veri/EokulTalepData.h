#pragma once

#include "eokul/veri/OgrenciData.h"

// What an import may fetch besides the students, and the students already
// stored, offered on the selection screen.
class EokulTalepData
{
public:
    bool isTelefon = false;   // the parents' phone numbers
    bool isFotograf = false;
    bool isCinsiyet = false;
    bool isDers = false;
    OgrenciDataListe ogrenciler;

    // The request of this program: the given students (the list copied, the
    // students shared) with the flags of the app id the program runs as.
    static EokulTalepData getEokulTalepData(const OgrenciDataListe& ogrenciler);
    // The flags that belong to an app id.
    static EokulTalepData uygulamaIcin(int uygulamaId);
};
