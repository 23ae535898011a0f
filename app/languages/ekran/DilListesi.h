#pragma once

#include "languages/ekran/DilSatiri.h"

#include <QList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

// A column of language rows that is rebuilt whenever it is given new rows.
class DilListesi : public QWidget
{
    Q_OBJECT
public:
    using SatirYapici = std::function<DilSatiri*(const DilData& dil, QWidget* parent)>;

    DilListesi(SatirYapici yapici, QWidget* parent = nullptr);
    void doldur(const QList<DilData>& diller, const QString& bosMetin = {});
    QList<DilSatiri*> satirlar() const;

private:
    SatirYapici _yapici;
    QVBoxLayout* _y;
};
