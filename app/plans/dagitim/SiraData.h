#pragma once

#include <QtGlobal>

class DersEntity;
class OgrenciEntity;
class SalonData;

// One seat of a distribution run: block column x, row y (0 at the front) and
// what has been put on it. The teacher's desk is the seat (-1, -1) of kind 0.
class SiraData
{
public:
    SiraData(SalonData* salon, qint64 xSira, qint64 ySira);

    SalonData* salon;
    qint64 xSira;
    qint64 ySira;
    OgrenciEntity* ogrenci = nullptr;   // none at first
    const DersEntity* ders = nullptr;   // the course record of that student
    qint64 cinsiyet = 0;                // that student's gender, kept at hand

    bool isBos() const { return ogrenci == nullptr; }

    // 0 desk, 1 even row even column, 2 even row odd column,
    // 3 odd row even column, 4 odd row odd column.
    int konum() const { return _konum; }
    static int konumHesapla(qint64 xSira, qint64 ySira);
    // The desk-pair partner column: 0 with 1, 2 with 3, ...
    static qint64 esKolon(qint64 xSira) { return (xSira % 2 != 0) ? xSira - 1 : xSira + 1; }

    // Neighbours among the seats of the same hall, or none. They are resolved
    // once when the hall is built so that every lookup is constant time.
    SiraData* getOn() const { return _on; }        // (x, y - 1)
    SiraData* getYan() const { return _yan; }      // (partner of x, y)
    SiraData* getCapraz() const { return _capraz; } // (partner of x, y - 1)

private:
    friend class SalonData;
    int _konum;
    SiraData* _on = nullptr;
    SiraData* _yan = nullptr;
    SiraData* _capraz = nullptr;
};
