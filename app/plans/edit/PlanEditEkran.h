#pragma once

#include "engine/state/Sayfa.h"
#include "plans/edit/PlanEditController.h"

class ButtonlarWidget;
class Loader;
class QLabel;
class QStackedWidget;

// The plan edit screen: title bar with close and save, the page buttons, the
// four pages (plan data, courses, halls, proctors) and the busy overlay.
// Opened without an argument to add plans, with a PlanEditControllerArgument
// to change one.
class PlanEditEkran : public Sayfa
{
    Q_OBJECT
public:
    PlanEditEkran();
    PlanEditController* controller() const { return _c; }
    QStackedWidget* sayfalar() const { return _sayfalar; }
    QWidget* kaydetDugmesi() const { return _kaydet; }
    QLabel* baslik() const { return _baslik; }

    // The engine's dialog parts (student rows, the confirmation's lines);
    // installed once by the first editor.
    static void dagitimParcalariniKur();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void _sayfayaGec(int sayfa);
    // The next (1) or previous (-1) page, from the keyboard.
    void _sayfaAdimi(int adim);

    PlanEditController* _c;
    QStackedWidget* _sayfalar = nullptr;
    QWidget* _kaydet = nullptr;
    QLabel* _baslik = nullptr;
    Loader* _loader = nullptr;
};
