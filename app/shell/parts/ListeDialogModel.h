#pragma once

#include "shell/parts/MenuEleman.h"

#include <QObject>

#include <optional>

// The list dialog without its look: the choices, the working selection and
// when the dialog closes. The screen part and the tests drive the same model.
class ListeDialogModel : public QObject
{
    Q_OBJECT
public:
    ListeDialogModel(QString baslik, MenuElemanListe elemanlar, std::optional<MenuElemanListe> secilmisler,
                     std::optional<QString> iptalText, std::optional<QString> tamamText, bool isTopluSecim,
                     bool isSecimYapilincaKapat);

    const QString baslik;
    const MenuElemanListe elemanlar;
    const std::optional<QString> iptalText;
    const std::optional<QString> tamamText;
    const bool isTopluSecim;
    const bool isSecimYapilincaKapat;
    // Why the list has no row, said by the lists' empty-state part instead
    // of a blank dialog; nothing when it always has rows.
    std::optional<QString> bosMetin;

    // The working selection, in the order the choices were made.
    const MenuElemanListe& secim() const { return _secim; }
    bool isSecili(const MenuElemanPtr& e) const { return _secim.contains(e); }

    // A check box changed (several choices) or a radio row was chosen (one).
    // Answers true when the dialog now closes with "yes".
    bool sec(const MenuElemanPtr& eleman, bool secili = true);

    // The dialog's answer for how it closed: true (confirm or closing choice),
    // false (cancel) or nothing (a tap outside).
    std::optional<MenuElemanListe> sonuc(std::optional<bool> kapanis) const;

    bool butonVar() const { return iptalText.has_value() || tamamText.has_value(); }

signals:
    // The selection changed: redraw the rows.
    void degisti();

private:
    std::optional<MenuElemanListe> _secilmisler;
    MenuElemanListe _secim;
};
