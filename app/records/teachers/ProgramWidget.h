#pragma once

#include <QWidget>

class OgretmenEditController;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QPushButton;

// The weekly timetable card: seven days by the lessons of a day; a click on
// a lesson cell opens the class choice for that day and lesson. By keyboard
// the grid is one Tab stop, its current cell: the arrows move between days
// and lessons (mirrored right to left), Home and End go to a day's first and
// last lesson, Enter or Space opens the cell's choice and Delete clears it.
// The current cell keeps the focus, with its ring, across every redraw.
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
    // The current cell's day and lesson.
    int guncelGun() const { return _gun; }
    int guncelSaat() const { return _saat; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void _guncelYap(int gun, int saat);
    bool _tus(QKeyEvent* e);

    OgretmenEditController* _c;
    int _gun = 0;
    int _saat = 1;
    QLabel* _baslik;
    QLabel* _adet;
    QWidget* _izgara = nullptr;
    QGridLayout* _duzen = nullptr;
    QWidget* _kap;
};
