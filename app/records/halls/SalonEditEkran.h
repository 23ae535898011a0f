#pragma once

#include "records/liste/KayitEditEkran.h"
#include "records/halls/SalonEditController.h"

class BlokWidget;
class FormAlani;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;

// One hall: grade, branch, location and the block layout as seen from the
// board, one column of desks per block with its own desk count.
class SalonEditEkran : public KayitEditEkran
{
    Q_OBJECT
public:
    SalonEditEkran();
    SalonEditController* controller() const { return _c; }
    FormAlani* sinifAlani() const { return _sinif; }
    FormAlani* subeAlani() const { return _sube; }
    FormAlani* siraAlani() const { return _sira; }
    FormAlani* blokSayisiAlani() const { return _blok; }
    QLabel* kapasiteYazisi() const { return _kapasite; }
    // The desk count fields of the blocks, in block order.
    QList<QLineEdit*> blokAlanlari() const { return _blokAlanlari; }
    // The desk pictures of the layout.
    int siraResmiSayisi() const;
    QWidget* duzen() const { return _duzen; }

    void ayarDialog();

private:
    void _duzeniCiz();
    SalonEditController* _c;
    FormAlani* _sinif;
    FormAlani* _sube;
    FormAlani* _konum;
    FormAlani* _sira;
    FormAlani* _blok;
    QLabel* _kapasite;
    QWidget* _duzen;
    QScrollArea* _kaydirma;
    QWidget* _bloklar = nullptr;
    QList<QLineEdit*> _blokAlanlari;
    QList<BlokWidget*> _blokWidgetlari;
    int _cizilenBlok = -1;
};
