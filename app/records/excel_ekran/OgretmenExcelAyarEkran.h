#pragma once

#include "engine/state/Sayfa.h"
#include "records/excel_ekran/OgretmenExcelAyarController.h"

class QComboBox;
class QLineEdit;

// The small form on which the user says where a teacher workbook keeps its
// data. Closes with an OgretmenExcelAyar (done) or with false (close button).
class OgretmenExcelAyarEkran : public Sayfa
{
    Q_OBJECT
public:
    OgretmenExcelAyarEkran();

    OgretmenExcelAyarController* controller() const { return _c; }
    QLineEdit* dersSayisiAlani() const { return _dersSayisi; }
    QComboBox* secimKutusu(OgretmenExcelAyarController::Alan alan) const;

private:
    QWidget* _secimSatiri(OgretmenExcelAyarController::Alan satir, OgretmenExcelAyarController::Alan sutun);
    QComboBox* _secimKutusu(OgretmenExcelAyarController::Alan alan);

    OgretmenExcelAyarController* _c;
    QLineEdit* _dersSayisi = nullptr;
    QList<std::pair<OgretmenExcelAyarController::Alan, QComboBox*>> _kutular;
};
