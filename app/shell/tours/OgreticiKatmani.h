#pragma once

#include "shell/tours/OgreticiBase.h"

#include <QWidget>

class QPushButton;

// The tour's drawing: the window dimmed but for the current target, its
// explanation beside it and, under the explanation, a skip button. A click
// goes to the next target. Its keys are those of every tour (Escape skips,
// Enter, Space or the arrow to the reading end goes on, the other arrow
// back); no key reaches a control under it.
class OgreticiKatmani : public QWidget
{
    Q_OBJECT
public:
    OgreticiKatmani(QWidget* pencere, QList<OgreticiHedef> hedefler, QColor renk, const QString& atlaYazi);

    int siradaki() const { return _sira; }
    void ilerle();
    // One target back; nothing on the first.
    void geri();
    void atla();

    // The highlighted area of the current target (the circle's bounding square).
    QRect hedefAlani() const;
    // Where the explanation of the current target stands (skip button included).
    QRect metinAlani() const;
    QPushButton* atlaDugmesi() const { return _atla; }

signals:
    void bitti();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    struct Yerlesim
    {
        QRect blok, baslik, aciklama;
        Qt::Alignment hiza;
    };
    QRect _alan() const;
    Yerlesim _yerlesim() const;
    void _atlayiYerlestir();
    void _kapat();
    void _tus(QKeyEvent* e);

    QList<OgreticiHedef> _hedefler;
    QColor _renk;
    int _sira = 0;
    bool _kapandi = false;
    QPushButton* _atla;
};
