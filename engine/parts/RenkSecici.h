/*
 * Declares a widget that holds a list of colours, fixed at construction, and the currently chosen
 * colour, which starts as the first of the list.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// A colour picker: a grid of swatches; the chosen one is ringed.
class RenkSecici : public QWidget
{
    Q_OBJECT
public:
    explicit RenkSecici(const QList<QColor>& renkler = varsayilanRenkler(), QWidget* parent = nullptr);

    QColor secili() const { return _secili; }
    void setSecili(const QColor& renk);
    const QList<QColor>& renkler() const { return _renkler; }
    static QList<QColor> varsayilanRenkler();

    QSize sizeHint() const override;

signals:
    // Sent on a tap, even on the swatch already chosen; setSecili does not send it.
    void secildi(const QColor& renk);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QRect _kutu(int i) const;
    int _sutun() const;

    QList<QColor> _renkler;
    QColor _secili;
};
