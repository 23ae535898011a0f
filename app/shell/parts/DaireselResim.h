#pragma once

#include <QByteArray>
#include <QWidget>

// A round picture: a blue-grey ring around a grey ring around the picture
// clipped to a circle; without bytes the empty profile picture.
class DaireselResim : public QWidget
{
    Q_OBJECT
public:
    DaireselResim(const QByteArray& resim = {}, int boyut = 48, int yaricap = 24, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {_yaricap * 2, _yaricap * 2}; }
    void setResim(const QByteArray& resim);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap _resim;
    int _boyut;
    int _yaricap;
};
