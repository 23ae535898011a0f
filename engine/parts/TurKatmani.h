#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QKeyEvent;

// A guided tour over a window: each step darkens the window but for a hole
// around its target part and shows the step's title and text beside it, with
// "next" and "skip". Ends after the last step, on skip, or with Escape.
// While it shows, every key of the window is the tour's (see tusEtkisi).
class TurKatmani : public QWidget
{
    Q_OBJECT
public:
    // What a key does to a tour: Escape skips; Enter, Space and the arrow
    // towards the reading end go on; the other arrow goes back; any other
    // key does nothing.
    enum class TusEtkisi { yok, ileri, geri, atla };
    static TusEtkisi tusEtkisi(const QKeyEvent* e, Qt::LayoutDirection yon);
    // Takes the key and runs what it does to a tour.
    static void tusaUy(QKeyEvent* e, Qt::LayoutDirection yon, const std::function<void()>& ileri,
                       const std::function<void()>& geri, const std::function<void()>& atla);
    // From now on, while `katman` is shown, every key meant for a control
    // of its window under it (Tab and shortcuts included) goes to `isleyici`
    // instead, and a control under it that takes the focus gives it back.
    // Parts raised above it (a dialog over the tour) keep their keys.
    static void tuslariTut(QWidget* katman, std::function<void(QKeyEvent*)> isleyici);

    struct Adim
    {
        QPointer<QWidget> hedef;
        QString baslik;
        QString metin;
    };

    TurKatmani(QWidget* pencere, QList<Adim> adimlar, QString ileriYazi, QString atlaYazi, QString bitirYazi);

    void baslat();
    void ileri();
    // One step back; nothing on the first.
    void geri();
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
    void _goster(int yon = 1);
    void _tus(QKeyEvent* e);
    void _bitir(bool tamam);
    QRect _balon() const;
    QRect _ileriDugmesi() const;
    QRect _atlaDugmesi() const;

    QList<Adim> _adimlar;
    QString _ileri, _atla, _bitirYazi;
    int _adim = -1;
    bool _bitti = false;
};
