#pragma once

#include "foundation/entities/OgrenciEntity.h"

#include <QWidget>

#include <memory>

// The student row: round photo, name, number and class. Clicking the photo
// of a student who has one opens the picture viewer.
class OgrenciWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciWidget(std::shared_ptr<OgrenciEntity> ogrenci, QWidget* parent = nullptr);
    QWidget* resim() const { return _resim; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::shared_ptr<OgrenciEntity> _ogrenci;
    QWidget* _resim;
};
