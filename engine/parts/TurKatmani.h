#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// A guided tour over a window: each step darkens the window but for a hole
// around its target part and shows the step's title and text beside it, with
// "next" and "skip". Ends after the last step, on skip, or with Escape.
class TurKatmani : public QWidget
{
    Q_OBJECT
public:
    struct Adim
    {
        QPointer<QWidget> hedef;
        QString baslik;
        QString metin;
    };

    TurKatmani(QWidget* pencere, QList<Adim> adimlar, QString ileriYazi, QString atlaYazi, QString bitirYazi);

    void baslat();
    void ileri();
    void atla();
    int adim() const { return _adim; }
    // The hole of the current step in the overlay's coordinates.
    QRect delik() const;

signals:
    // Once: true when every step was seen, false when skipped.
    void bitti(bool tamamlandi);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void _goster();
    void _bitir(bool tamam);
    QRect _balon() const;
    QRect _ileriDugmesi() const;
    QRect _atlaDugmesi() const;

    QList<Adim> _adimlar;
    QString _ileri, _atla, _bitirYazi;
    int _adim = -1;
    bool _bitti = false;
};
