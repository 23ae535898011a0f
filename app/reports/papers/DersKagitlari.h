#pragma once

#include "foundation/entities/DersEntity.h"
#include "reports/papers/DersOzelKagit.h"
#include "reports/papers/KagitPdf.h"

#include <optional>

// One paper of a course in a plan: the general paper (no course-special
// part) or a course-special one, with its versions dealt out in turn.
class DersKagitlari
{
public:
    qint64 sayac = 0;
    DersEntity ders;
    QList<KagitPdf> kagitlar;
    std::optional<DersOzelKagit> dersOzelKagit;

    bool isGenel() const { return !dersOzelKagit.has_value(); }
    // The next version in rotation: nothing without versions; one version
    // never moves the counter.
    const KagitPdf* getKagitPdf();
};
