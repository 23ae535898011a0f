#pragma once

#include "eokul/veri/OgrenciData.h"

#include <QWidget>

class QCheckBox;

// One student's line under an open class row: a box showing the student's
// tick and "123 Ali Can", then a divider; the row's last line also carries
// the class row's own divider.
class OgrenciSecimSatiri : public QWidget
{
    Q_OBJECT
public:
    OgrenciSecimSatiri(OgrenciDataPtr ogrenci, bool sonuncu, QWidget* parent = nullptr);

    const OgrenciDataPtr& ogrenci() const { return _ogrenci; }
    QCheckBox* kutu() const { return _kutu; }

    // The line's text: the school number in the chosen numerals, a blank and
    // the name; without a number, nothing in front of the blank.
    static QString yazi(const OgrenciData& o);

private:
    OgrenciDataPtr _ogrenci;
    QCheckBox* _kutu;
};
