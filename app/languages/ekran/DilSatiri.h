#pragma once

#include "languages/DilData.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;

// One language in a list: native name over English name, the in-use mark at
// the end (green check, highlight, green large titles); the row is clickable,
// and Enter or Space on it is its click.
class DilSatiri : public QWidget
{
    Q_OBJECT
public:
    DilSatiri(const DilData& dil, bool isSecili, QWidget* parent = nullptr);
    const DilData& dil() const { return _dil; }
    bool isSecili() const { return _secili; }
    QString baslik() const;
    // Extra parts under the subtitle (the edit and delete texts).
    void altaEkle(QWidget* w);

signals:
    void tiklandi();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    DilData _dil;
    bool _secili;
    QLabel* _baslik;
    QHBoxLayout* _alt;
};
