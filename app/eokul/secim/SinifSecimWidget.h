#pragma once

#include "eokul/veri/SinifData.h"

#include <QWidget>

class QCheckBox;
class QToolButton;

// One class row of the student selection: a box for the whole class, the
// class text and its count; opened, one box per student.
class SinifSecimWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SinifSecimWidget(SinifDataPtr sinif, QWidget* parent = nullptr);

    bool isAcik() const { return _acik; }
    void setAcik(bool acik);

    QCheckBox* sinifKutusu() const { return _kutu; }
    QToolButton* acmaDugmesi() const { return _ac; }
    // The students' boxes, in the row's order (only while open).
    QList<QCheckBox*> ogrenciKutulari() const;

private:
    void _ogrencileriCiz();

    SinifDataPtr _sinif;
    bool _acik = false;
    QCheckBox* _kutu = nullptr;
    QToolButton* _ac = nullptr;
    QWidget* _govde = nullptr;
};
