#pragma once

#include "foundation/ui/DialogSunucu.h"
#include "shell/parts/Ikonlar.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One row of a bottom sheet: a divider, or a picture (or icon), a text and
// the action run when it is tapped. Tapping does not close the sheet;
// actions that should close it call BottomDialog::kapat first.
struct BottomDialogItem
{
    bool isAyrac = false;
    ParcaFabrikasi resim{};
    std::optional<Ikon> ikon{};
    QString yazi{};
    std::function<void()> eylem{};

    static BottomDialogItem ayrac() { return BottomDialogItem{true, {}, {}, {}, {}}; }
};

// A modal sheet that slides up from the bottom with a titled list of actions.
// By keyboard: the first action is current when it opens, Up and Down (Home,
// End) choose another, Enter or Space runs it, Escape closes the sheet.
class BottomDialog
{
public:
    // Waits until the sheet closes. `icerik` parts, when given, replace the
    // rows of `itemListe`. Throws BaglamYokHatasi without a context.
    static void goster(const std::optional<QString>& baslik, const QList<ParcaFabrikasi>& icerik = {},
                       const QList<BottomDialogItem>& itemListe = {});
    // Closes the open sheet (for row actions that should close it).
    static void kapat();

    // Tests replace the sheet: they get the built sheet's rows (titles, and
    // a way to tap them).
    struct Satir
    {
        bool isAyrac;
        QString yazi;
        std::function<void()> dokun;
    };
    using Gosterici = std::function<void(const std::optional<QString>& baslik, const QList<Satir>& satirlar, int icerikSayisi)>;
    static void setGosterici(Gosterici g);
};
