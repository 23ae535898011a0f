#pragma once

#include "foundation/ui/DialogSunucu.h"
#include "plans/dagitim/DagitimDialoglari.h"

#include <functional>

// The run's two questions as the standard modal dialogs (Dialoglar::goster),
// opened on the current navigation context; tests answer them through the
// dialog presenter. The parts under the message (the student rows, the lines
// of the confirmation) are screen parts: the screen layer installs their
// makers once, so this library stays free of widgets. Without a maker the
// dialog shows no detail.
class StandartDagitimDialoglari : public DagitimDialoglari
{
public:
    using OgrenciParcasi = std::function<ParcaFabrikasi(const QList<const OgrenciEntity*>&)>;
    using SatirParcasi = std::function<ParcaFabrikasi(const QList<OnaySatiri>&)>;

    static void parcaYapicilariniKur(OgrenciParcasi ogrenciParcasi, SatirParcasi satirParcasi);
    // The shared instance a run uses when it is given no other.
    static StandartDagitimDialoglari& inst();

    bool sabitOgrencileriSor(const SabitOgrenciSorusu& soru) override;
    bool kaydetOnayiSor(const KaydetOnaySorusu& soru) override;
};
