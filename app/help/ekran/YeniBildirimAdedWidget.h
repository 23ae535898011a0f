#pragma once

#include <QWidget>

// A part with a red round badge at its corner showing a count in white; the
// badge is hidden while the count is below 1.
class YeniBildirimAdedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit YeniBildirimAdedWidget(QWidget* cocuk, QWidget* parent = nullptr);

    int adet() const { return _adet; }
    void setAdet(int adet);
    bool isRozetGorunur() const { return _adet >= 1; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* _cocuk;
    int _adet = 0;
};
