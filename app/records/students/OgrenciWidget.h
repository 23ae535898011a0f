#pragma once

#include "foundation/entities/OgrenciEntity.h"
#include "shell/parts/DaireselResim.h"

#include <QWidget>

#include <memory>

class QLabel;

// The student row: round photo, name, number and class. Clicking the photo
// of a student who has one opens the picture viewer.
class OgrenciWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciWidget(std::shared_ptr<OgrenciEntity> ogrenci, QWidget* parent = nullptr);
    QWidget* resim() const { return _resim; }
    // Shows another student in this row (a list reusing its rows).
    void setOgrenci(std::shared_ptr<OgrenciEntity> ogrenci);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::shared_ptr<OgrenciEntity> _ogrenci;
    DaireselResim* _resim;
    QLabel* _ad;
    QLabel* _numara;
    QLabel* _sinif;
};
