#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

// One block of the hall layout: its desk count field over one desk picture
// per desk.
class BlokWidget : public QWidget
{
    Q_OBJECT
public:
    BlokWidget(std::function<void(const QString&)> siraDegisti, QWidget* parent = nullptr);
    QLineEdit* alan() const { return _alan; }
    // Shows the block's desk count; only the pictures that differ are added
    // or removed, and the field being typed in is left alone while empty.
    void goster(qint64 siraSayisi);
    int siraResmiSayisi() const { return int(_resimler.size()); }

private:
    QVBoxLayout* _y;
    QLineEdit* _alan;
    QList<QLabel*> _resimler;
};
