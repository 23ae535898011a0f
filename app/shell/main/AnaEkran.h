#pragma once

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"

class AnaController;
class QPushButton;
class SolMenu;
class YeniBildirimAdedWidget;
class KullanimWidget;

// The program's home after start-up: the header with the menu button, the
// app's name, the how-to banner and the plans button, then the four record
// buttons; the side menu slides in from the start edge.
class AnaEkran : public Sayfa
{
    Q_OBJECT
public:
    AnaEkran();

    // The faint picture of the header and the record buttons' icons, in the
    // order of kayitDugmeleri(); all in the data folder.
    static constexpr const char* ARKAPLAN = "assets/images/anaArkaplan.png";
    // Starts decoding the header's background picture ahead of the first paint.
    static void arkaplaniHazirla();
    // Starts drawing the record buttons' icons in the current theme.
    static void ikonlariHazirla();
    static QStringList kayitIkonlari();

    AnaController* controller() const { return _c; }
    // Builds the screen again after a redraw of the app.
    Q_INVOKABLE void yenidenKur();
    SolMenu* solMenu() const { return _solMenu; }
    QPushButton* planlarDugmesi() const { return _planlar; }
    QList<QPushButton*> kayitDugmeleri() const { return _kayitlar; }
    QPushButton* menuDugmesi() const { return _menu; }
    YeniBildirimAdedWidget* mesajRozeti() const { return _mesajRozet; }
    YeniBildirimAdedWidget* yenilikRozeti() const { return _yenilikRozet; }
    KullanimWidget* kullanimAfisi() const { return _kullanim; }

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void _kur();
    // Opens the record list of a record button (halls, students, courses, teachers).
    void _kayitListesiAc(int sira);

    AnaController* _c = nullptr;
    SolMenu* _solMenu = nullptr;
    QWidget* _baslik = nullptr;
    QPushButton* _menu = nullptr;
    QPushButton* _planlar = nullptr;
    QList<QPushButton*> _kayitlar;
    YeniBildirimAdedWidget* _mesajRozet = nullptr;
    YeniBildirimAdedWidget* _yenilikRozet = nullptr;
    KullanimWidget* _kullanim = nullptr;
    QWidget* _kayitAlani = nullptr;
};
