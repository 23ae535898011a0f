#pragma once

#include "engine/state/Sayfa.h"
#include "plans/manual/ManuelYerlesimController.h"

class QComboBox;
class QScrollArea;

// Manual placement: the hall chooser, the board and the hall's blocks of
// desks, each desk tinted by its student's course; a click on a desk opens
// the desk dialog.
class ManuelYerlesimEkran : public Sayfa
{
    Q_OBJECT
public:
    ManuelYerlesimEkran();
    ManuelYerlesimController* controller() const { return _c; }
    QComboBox* salonKutusu() const { return _salonKutusu; }
    QWidget* masalar() const { return _masalar; }

    // The desk dialog of the current hall's desk (tests call it directly).
    void ogrenciSecimDialog(qint64 blokNo, qint64 sira);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void _ciz();
    QWidget* _masa(qint64 blokNo, qint64 sira);

    ManuelYerlesimController* _c;
    QComboBox* _salonKutusu;
    QScrollArea* _alan;
    QWidget* _masalar = nullptr;
};
