#pragma once

#include "eokul/veri/OgrenciData.h"

#include <QString>

// One class row of the student selection: "9A" with its candidate students.
class SinifData
{
public:
    explicit SinifData(QString ad) : ad(std::move(ad)) {}

    bool isSecildi = false;
    QString ad;
    OgrenciDataListe ogrenciler;
};

using SinifDataPtr = std::shared_ptr<SinifData>;
