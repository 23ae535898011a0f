#pragma once

#include <QtGlobal>

#include <span>

class SiraData;

// A 2x2 group of seats: two rows of one desk pair. Its seats are ordered by
// x + 10 * y, front row first and the first column of the pair first.
class GrupData
{
public:
    GrupData(qint64 xGrup, qint64 yGrup) : xGrup(xGrup), yGrup(yGrup) {}

    qint64 xGrup; // floor(x / 2)
    qint64 yGrup; // floor(y / 2)
    // a range of the hall's group-ordered seat list
    std::span<SiraData* const> siralar;
};
