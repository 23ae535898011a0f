#pragma once

#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/OgretmenEntity.h"
#include "foundation/entities/PlanEntity.h"
#include "foundation/entities/SalonEntity.h"

#include <QList>
#include <QStringList>
#include <optional>

// One position of a hall's seat grid. The records it points to are the
// report run's preloaded lists, which outlive the document.
struct OturmaPlaniItem
{
    const OgrenciEntity* ogrenci = nullptr;   // none: empty seat or filler
    qint64 sira = 0;                          // row, 0 at the front
    qint64 sutun = 0;                         // block column, 0-based
    const DersEntity* ders = nullptr;
    bool isDolgu = false;                     // no seat stands here
};

// The seating plan of one hall in the teacher's or the students' view.
class OturmaPlani
{
public:
    QList<OturmaPlaniItem> items;
    const PlanEntity* plan = nullptr;
    const SalonEntity* salon = nullptr;
    const OgretmenEntity* ogretmen = nullptr;   // the proctor, or none
    bool isOgretmenBakisi = false;
    std::optional<OturmaPlaniItem> ogretmenMasasi;

    // Grid rows in display order, each a full row of C + 1 items. Adds filler
    // items for positions without a seat; a second call adds nothing.
    QList<QList<OturmaPlaniItem>> getOturmaDuzeni();
    // Legend lines: one per course seated in the hall, then the warning notes.
    QStringList getAltBilgi() const;
    // The same in two parts: the course lines, and the warning line (empty
    // when no seated student carries a note).
    QStringList getDersSatirlari() const;
    QString getUyariSatiri() const;

    // The hall models of a plan, sorted by hall name in natural order. Seat
    // rows of halls that are not among `salonlar` are left out. The models
    // point into the given lists: keep them alive while the models are used.
    static QList<OturmaPlani> olustur(const PlanEntity& plan, bool isOgretmenBakisi,
                                      const QList<SalonEntity>& salonlar, const QList<OgrenciEntity>& ogrenciler,
                                      const QList<DersEntity>& dersler, const QList<OgretmenEntity>& ogretmenler);
};
