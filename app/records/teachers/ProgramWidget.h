#pragma once

#include <QWidget>

class OgretmenEditController;
class QGridLayout;
class QLabel;
class QPushButton;

// The weekly timetable card: seven days by the lessons of a day; a click on
// a lesson cell opens the class choice for that day and lesson.
class ProgramWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ProgramWidget(OgretmenEditController* c, QWidget* parent = nullptr);
    // The lesson cell of a day (0 Monday) and lesson (from 1), or nullptr.
    QPushButton* hucre(int gun, int saat) const;
    QLabel* baslik() const { return _baslik; }
    QLabel* adetYazisi() const { return _adet; }
    void ciz();
    // The class dialog of one cell, drawn inside the window.
    void sinifSecimDialog(int gun, int saat);

private:
    OgretmenEditController* _c;
    QLabel* _baslik;
    QLabel* _adet;
    QWidget* _izgara = nullptr;
    QGridLayout* _duzen = nullptr;
    QWidget* _kap;
};
