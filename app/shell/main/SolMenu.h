#pragma once

#include "engine/state/OdakDonusu.h"
#include "shell/parts/Ikonlar.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class OgreticiSol;
class QPropertyAnimation;
class QFrame;
class YeniBildirimAdedWidget;

// The main screen's side menu: the app's name, the account block, the help
// and about blocks, the settings entry, follow-us, share, other apps, and a
// footer with the maker's address and the version. Slides in from the start edge.
class SolMenu : public QWidget
{
    Q_OBJECT
public:
    SolMenu(OgreticiSol& tur, QWidget* ust);

    void ac();
    void kapat();
    bool isAcik() const { return isVisible(); }

    // The blocks (the side-menu tour points at the first two). Asking for
    // them builds the menu if it was not opened yet.
    QWidget* kullaniciBlogu();
    QWidget* yardimBlogu();
    // Every entry by its text, for tests.
    QList<class QAbstractButton*> girdiler();

    void setMesajAdedi(int adet);
    void setYenilikAdedi(int adet);

protected:
    void mouseReleaseEvent(QMouseEvent*) override;
    // Escape closes the menu, as a click beside it does.
    void keyPressEvent(QKeyEvent* olay) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    bool focusNextPrevChild(bool ileri) override;

private:
    // One entry of a block: its icon (none for a bare text), text and action.
    struct Girdi
    {
        QString yazi;
        std::optional<Ikon> ikon;
        std::function<void()> eylem;
        bool onceKapat = true; // the menu closes before the action runs
    };
    QWidget* _blok(Ikon ikon, const QString& baslik, const QList<Girdi>& girdiler, YeniBildirimAdedWidget** rozet);
    void _kur();
    void _yerlestir();
    // (Re)builds the account block for the current account.
    void _hesapBlogunuKur();
    void _once(std::function<void()> eylem);
    // The controls of the open menu that Tab stops on, top to bottom.
    QList<QWidget*> _duraklar() const;

    QFrame* _panel = nullptr;
    OgreticiSol* _tur = nullptr;
    QWidget* _kullanici = nullptr;
    QWidget* _yardim = nullptr;
    YeniBildirimAdedWidget* _yardimRozet = nullptr;
    YeniBildirimAdedWidget* _hakkindaRozet = nullptr;
    OdakDonusu _acan; // had the focus when the menu opened
    int _mesajAdedi = 0;
    int _yenilikAdedi = 0;
};
