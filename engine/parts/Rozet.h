#pragma once

#include <QColor>
#include <QWidget>

// A badge: a small round mark with a count (or a dot) over the upper end
// corner of the part it decorates, e.g. the number of unread messages.
class Rozet : public QWidget
{
    Q_OBJECT
public:
    explicit Rozet(QWidget* hedef);

    void setMetin(const QString& metin); // empty: a plain dot
    void setGorunur(bool gorunur);
    void setRenk(const QColor& renk) { _renk = renk; update(); }
    QString metin() const { return _metin; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void _yerlestir();
    QString _metin;
    QColor _renk = QColor(0xe5, 0x39, 0x35);
};
