#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

class QLabel;
class QTimer;

// What a snack bar shows: a short message over the bottom (or top) of the
// current screen that goes away by itself or on a click.
struct SnackBarIstek {
    QString baslik;              // bold first line; may be empty
    QString mesaj;
    QColor arkaPlan = QColor(0x32, 0x32, 0x32);
    QColor yaziRengi = Qt::white;
    int sureMs = 3000;           // how long it stays
    bool ustte = false;          // at the top instead of the bottom
};

// The widget of one snack bar; made and placed by Gezgin::snackBarGoster.
class SnackBar : public QFrame
{
    Q_OBJECT
public:
    SnackBar(const SnackBarIstek& istek, QWidget* parent);

    const SnackBarIstek& istek() const { return _istek; }
    QString baslikMetni() const;
    QString mesajMetni() const;

    // Starts the timer that closes it.
    void baslat();

signals:
    // Once, when it closes (timer or click).
    void kapandi();

public slots:
    void kapat();

protected:
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    SnackBarIstek _istek;
    QLabel* _baslik = nullptr;
    QLabel* _mesaj = nullptr;
    QTimer* _zamanlayici = nullptr;
    bool _kapandi = false;
};
