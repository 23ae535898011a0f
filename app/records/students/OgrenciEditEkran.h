#pragma once

#include "records/liste/KayitEditEkran.h"
#include "records/students/OgrenciEditController.h"

class FormAlani;
class QComboBox;
class QVBoxLayout;
class SwitchAyarWidget;

// One student: number, class, name, gender, the two seating flags, the photo
// and the student's courses. Without an argument it adds students one after
// another; with an OgrenciEditControllerArgument it edits that student.
class OgrenciEditEkran : public KayitEditEkran
{
    Q_OBJECT
public:
    OgrenciEditEkran();
    OgrenciEditController* controller() const { return _c; }
    FormAlani* sinifAlani() const { return _sinif; }
    FormAlani* subeAlani() const { return _sube; }
    FormAlani* numaraAlani() const { return _numara; }
    FormAlani* adAlani() const { return _ad; }
    QComboBox* cinsiyetKutusu() const { return _cinsiyet; }
    QWidget* dersKarti() const { return _dersGovde; }

private:
    void _dersleriCiz();
    OgrenciEditController* _c;
    FormAlani* _sinif;
    FormAlani* _sube;
    FormAlani* _numara;
    FormAlani* _ad;
    QComboBox* _cinsiyet;
    QWidget* _resim = nullptr;
    QByteArray _resimBytes;
    QWidget* _resimKabi;
    SwitchAyarWidget* _uyari = nullptr;
    SwitchAyarWidget* _sabit = nullptr;
    QWidget* _dersGovde;
    QVBoxLayout* _dersDuzeni;
};
