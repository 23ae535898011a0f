#pragma once

#include "engine/state/OdakDonusu.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class OgreticiAsistanController;
class Gezgin;
class OgreticiListeGorunumu;
class QLineEdit;
class Sayfa;

// The assistant panel: a card with the title bar (close, title, write a
// message, a menu to the tutorial list, what's new and the assistant's
// setting) and the search field, and under it the topics, popular and all
// tutorials as chips. A click on the result area beside a chip closes it.
class OgreticiAsistanWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OgreticiAsistanWidget(QWidget* parent = nullptr);
    ~OgreticiAsistanWidget() override;

    OgreticiAsistanController* controller() const { return _c; }
    QLineEdit* aramaAlani() const { return _arama; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    OgreticiAsistanController* _c;
    QLineEdit* _arama = nullptr;
    OgreticiListeGorunumu* _sonuclar = nullptr;
};

// The panel's dialog over the navigator: a black barrier at 70 % that a
// click does not close, the panel fading in while it slides from the
// reading end's edge.
// While another screen is pushed over the one it opened on it steps aside,
// and it comes back with that screen.
class OgreticiAsistanKatmani : public QWidget
{
    Q_OBJECT
public:
    // Opens over the active navigator; `kapandi` runs once it is gone.
    static OgreticiAsistanKatmani* ac(std::function<void()> kapandi);
    // The panel now open, or nullptr.
    static OgreticiAsistanKatmani* acik();
    // Closes the open panel.
    static void kapat();

    OgreticiAsistanWidget* panel() const { return _panel; }
    ~OgreticiAsistanKatmani() override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    // Escape and Alt+Left close the panel, not the screen under it.
    void keyPressEvent(QKeyEvent* olay) override;

private:
    OgreticiAsistanKatmani(Gezgin* gezgin, std::function<void()> kapandi);
    void _yerlestir();
    // Hides the panel, gives the focus back and lets it go.
    void _birak();
    QPointer<Gezgin> _gezgin;
    QPointer<Sayfa> _acildigiSayfa;
    OdakDonusu _acan; // had the focus when the panel opened
    bool _acanAsistan = false; // it was the assistant's tab (made anew when the panel goes)
    bool _odakBekliyor = false; // _acan takes the focus once it shows again
    OgreticiAsistanWidget* _panel;
    std::function<void()> _kapandi;
};
