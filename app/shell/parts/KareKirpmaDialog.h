#pragma once

#include <QDialog>
#include <QImage>

#include <optional>

// Cuts a square out of a picture: the largest square shows over the
// picture, the user drags it along the longer side and confirms.
class KareKirpmaDialog : public QDialog
{
    Q_OBJECT
public:
    KareKirpmaDialog(const QImage& resim, const QString& baslik, QWidget* parent = nullptr);
    // The square in the picture's own pixels.
    QRect kare() const;
    // Moves the square by that many picture pixels (kept inside the picture).
    void kaydir(int piksel);
    // The cut square as JPEG bytes.
    QByteArray kesilen() const;

    // Opens the dialog on a picture file; nothing when cancelled or unreadable.
    static std::optional<QByteArray> kirp(const QString& yol, const QString& baslik);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QRectF _cizimAlani() const;
    QImage _resim;
    int _konum = 0; // the square's offset along the longer side
    QPointF _son;
};
