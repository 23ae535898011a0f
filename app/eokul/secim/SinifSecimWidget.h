#pragma once

#include "eokul/veri/SinifData.h"

#include <QWidget>

class QCheckBox;
class QToolButton;

// One class row of the student selection: a box for the whole class, the
// class text and its count, and the button that opens the row. The students
// of an open row are rows of the list of their own (OgrenciSecimSatiri), so
// the screen keeps whether a row is open: a row part comes and goes with
// scrolling.
class SinifSecimWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SinifSecimWidget(SinifDataPtr sinif, bool acik = false, QWidget* parent = nullptr);

    const SinifDataPtr& sinif() const { return _sinif; }
    bool isAcik() const { return _acik; }
    void setAcik(bool acik);

    QCheckBox* sinifKutusu() const { return _kutu; }
    QToolButton* acmaDugmesi() const { return _ac; }

signals:
    void acikDegisti(bool acik);
    // The class box set every student of the row.
    void secimDegisti();

private:
    SinifDataPtr _sinif;
    bool _acik = false;
    QCheckBox* _kutu = nullptr;
    QToolButton* _ac = nullptr;
};
