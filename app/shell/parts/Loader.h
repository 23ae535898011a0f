#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class YuklemeAnimasyonu;

// The busy overlay: black at 40 % over its area with, centred, a spinner,
// "lutfenBekleyiniz", the detail text and an optional cancel button. Not
// visible, it takes no space. Place it over the screen (it follows its
// parent's size). Work that holds the interface thread turns the spinner off,
// as it could not turn meanwhile.
class Loader : public QWidget
{
    Q_OBJECT
public:
    explicit Loader(QWidget* parent = nullptr);

    void setGorunur(bool gorunur);
    void setAnimasyonlu(bool animasyonlu);
    void setDetay(const QString& detay);
    void setIptalButonu(bool var, const std::optional<QString>& iptalText = std::nullopt,
                        std::function<void()> iptalEylemi = {});

    QLabel* beklemeMetni() const { return _bekle; }
    QLabel* detayMetni() const { return _detay; }
    QPushButton* iptalButonu() const { return _iptal; }
    QWidget* animasyon() const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QLabel* _bekle;
    QLabel* _detay;
    QPushButton* _iptal;
    YuklemeAnimasyonu* _spinner;
    std::function<void()> _iptalEylemi;
};
