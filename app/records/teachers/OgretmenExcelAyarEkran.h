#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "engine/state/Sayfa.h"
#include "records/teachers/OgretmenExcelAyar.h"

class FormAlani;
class QComboBox;

// The import settings: lessons a day and where the first teacher and the
// first lesson are.
class OgretmenExcelAyarController : public Controller
{
    Q_OBJECT
public:
    Gozlenebilir<QString> gunlukDersAlani;
    OgretmenExcelAyar ayar;
    void gunlukDersDegisti(const QString& metin);

protected:
    void yuklendi() override { gunlukDersAlani.set(QString::number(ayar.gunlukDersSayisi)); }
};

class OgretmenExcelAyarEkran : public Sayfa
{
    Q_OBJECT
public:
    OgretmenExcelAyarEkran();
    OgretmenExcelAyarController* controller() const { return _c; }
    FormAlani* gunlukDersAlani() const { return _ders; }
    // The drop-downs: first teacher row and column, first lesson row and column.
    QList<QComboBox*> kutular() const { return _kutular; }
    void tamam();

private:
    OgretmenExcelAyarController* _c;
    FormAlani* _ders;
    QList<QComboBox*> _kutular;
};
