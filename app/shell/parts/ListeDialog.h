#pragma once

#include "shell/parts/ListeDialogModel.h"
#include "shell/parts/MenuEleman.h"

#include <functional>
#include <optional>

class QWidget;

// The modal list dialog: one choice (radio rows) or several (check-box rows)
// of a list of MenuEleman, opened on the current navigation context. Without
// one it throws BaglamYokHatasi ("Context not implement").
class ListeDialog
{
public:
    struct Secenekler
    {
        std::optional<MenuElemanListe> secilmisler{};
        std::optional<QString> iptalText{};
        std::optional<QString> tamamText{};
        bool isTopluSecim = false;
        bool isSecimYapilincaKapat = false;
        // Why the list is empty, for a list that can be.
        std::optional<QString> bosMetin{};
    };

    // The working selection when the dialog closed with "yes", otherwise
    // the pre-selection unchanged (nothing when none was given).
    static std::optional<MenuElemanListe> getSecilenler(const QString& baslik, const MenuElemanListe& elemanlar,
                                                        const Secenekler& s);
    static std::optional<MenuElemanListe> getSecilenler(const QString& baslik, const MenuElemanListe& elemanlar)
    {
        return getSecilenler(baslik, elemanlar, Secenekler{});
    }

    // One choice: no confirm button, single choice; the first chosen or nothing.
    static MenuElemanPtr radioDialog(const QString& baslik, const MenuElemanListe& elemanlar,
                                     std::optional<QString> iptalText = std::nullopt,
                                     bool isSecimYapilincaKapat = false, MenuElemanPtr secilmis = nullptr,
                                     std::optional<QString> bosMetin = std::nullopt);

    // Shows the model and answers how it closed (true, false or nothing for
    // a tap outside). The default opens the screen part on the context; tests
    // replace it to answer without a screen.
    using Gosterici = std::function<std::optional<bool>(ListeDialogModel& model)>;
    static void setGosterici(Gosterici g);

    // The dialog's content for a model: the rows, redrawn on every change.
    static QWidget* icerikYap(ListeDialogModel& model, const std::function<void(std::optional<bool>)>& kapat);
};
