#pragma once

#include <QWidget>

class PlanEditController;
class QLabel;
class QPushButton;

// The page buttons of the plan editor with the chosen-student and seat counts.
class ButtonlarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ButtonlarWidget(PlanEditController* c, QWidget* parent = nullptr);
    QList<QPushButton*> dugmeler() const { return _dugmeler; }
    QLabel* ogrenciMetni() const { return _ogrenci; }
    QLabel* kapasiteMetni() const { return _kapasite; }
    void yenile();

private:
    PlanEditController* _c;
    QList<QPushButton*> _dugmeler;
    QLabel* _ogrenci;
    QLabel* _kapasite;
};
