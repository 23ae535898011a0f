#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QPainter;
class QRectF;
class QWidget;

// Shows where the keyboard focus is: a ring over the focused control while
// the focus came from the keyboard (Tab, Shift+Tab, the arrows of a list, a
// shortcut). Controls drawn through style sheets without a border lose the
// style's own focus frame; the ring gives it back to all of them in one place.
// Text fields keep their caret and frame and get no ring. The control whose
// mark shows (the ring or its own) carries OdakDonusu::isaretOzelligi, so
// that what gives the focus back to it gives the mark back too.
class OdakCercevesi : public QObject
{
    Q_OBJECT
public:
    // Watches the application's focus from now on; once.
    static void kur();
    // The control the ring is shown on, or nullptr (tests).
    static QWidget* hedef();
    // A key press is being handled now: what opens now was opened by keys.
    static bool tusIsleniyor();
    // Draws the ring inside this rectangle: parts that mark a focused piece
    // of themselves (a list's current row) look the same.
    static void halkaCiz(QPainter& p, const QRectF& r, const QColor& renk = QColor());
    // A control with this property set to true draws its own focus mark.
    static constexpr const char* kendiIsaretiOzelligi = "kendiOdakIsareti";
    // A control on a ground of the accent colour names the ring's colour
    // in this property (a QColor): the accent ring would vanish there.
    static constexpr const char* halkaRengiOzelligi = "odakHalkasiRengi";

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    explicit OdakCercevesi(QObject* parent);
    // Marks `w` (none: nullptr) as the focus moves to `odak`.
    void _isaretle(QWidget* w, const QWidget* odak);
    void _goster(QWidget* w);
    void _gizle();

    QPointer<QWidget> _halka;
    QPointer<QWidget> _hedef;
    QPointer<QWidget> _isaretli; // its focus mark shows (ring or its own)
    bool _tusIsleniyor = false;
};
