#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QPropertyAnimation;

// One action revealed by sliding a row: coloured pane with an icon and an
// optional label; tapping it closes the row and runs the action.
struct KaydirmaEylemi
{
    QIcon ikon;
    QString etiket;
    QColor renk;
    std::function<void()> eylem;
};

// A list row whose content slides sideways to reveal actions: the start
// actions at the row's start, the end actions at its end (start and end
// follow the reading direction). Each pane is half the row's width. Drag the
// content with the mouse (or a touch pad) to open a pane; a tap elsewhere or
// a drag back closes it. Without actions the row does not slide.
class KaydirmaliSatir : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int kayma READ kayma WRITE setKayma)
public:
    explicit KaydirmaliSatir(QWidget* icerik, QWidget* parent = nullptr);

    void setBasEylemleri(const QList<KaydirmaEylemi>& eylemler);
    void setSonEylemleri(const QList<KaydirmaEylemi>& eylemler);
    bool isKaydirilabilir() const { return !_bas.isEmpty() || !_son.isEmpty(); }

    QWidget* icerik() const { return _icerik; }
    // Opens a pane programmatically (tests, keyboard): +1 start, -1 end, 0 closed.
    void ac(int taraf, bool animasyonlu = true);
    int acikTaraf() const;
    // The buttons of the open-able panes (tests press them).
    QList<QWidget*> eylemDugmeleri() const;

    int kayma() const { return _kayma; }
    void setKayma(int kayma);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int w) const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QWidget* _panel(const QList<KaydirmaEylemi>& eylemler);
    void _panelleriYap();
    void _yerlestir();
    int _yonIsareti() const; // +1 left-to-right, -1 right-to-left

    QWidget* _icerik;
    QList<KaydirmaEylemi> _bas;
    QList<KaydirmaEylemi> _son;
    QWidget* _basPanel = nullptr;
    QWidget* _sonPanel = nullptr;
    int _kayma = 0; // in reading terms: >0 start pane showing, <0 end pane
    bool _surukleniyor = false;
    bool _basildi = false;
    QPoint _baslangic;
    int _baslangicKayma = 0;
    QPropertyAnimation* _animasyon = nullptr;
};
