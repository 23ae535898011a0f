/*
 * Builds a coloured frame with a title and a message, and closes it on a timeout or a mouse
 * release. Both ways end in kapat, which hides the frame, emits kapandi and schedules the
 * deletion. The timeout counts only from baslat.
 */
#include "engine/state/SnackBar.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

SnackBar::SnackBar(const SnackBarIstek& istek, QWidget* parent) : QFrame(parent), _istek(istek)
{
    setObjectName(QStringLiteral("snackBar"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, istek.arkaPlan);
    p.setColor(QPalette::WindowText, istek.yaziRengi);
    setPalette(p);

    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(16, 10, 16, 10);
    _baslik = new QLabel(istek.baslik, this);
    QFont kalin = _baslik->font();
    kalin.setBold(true);
    _baslik->setFont(kalin);
    _baslik->setVisible(!istek.baslik.isEmpty());
    _mesaj = new QLabel(istek.mesaj, this);
    _mesaj->setWordWrap(true);
    yerlesim->addWidget(_baslik);
    yerlesim->addWidget(_mesaj);

    _zamanlayici = new QTimer(this);
    _zamanlayici->setSingleShot(true);
    connect(_zamanlayici, &QTimer::timeout, this, &SnackBar::kapat);
}

QString SnackBar::baslikMetni() const
{
    return _baslik->text();
}

QString SnackBar::mesajMetni() const
{
    return _mesaj->text();
}

void SnackBar::baslat()
{
    // A negative duration becomes 0: -5 closes the bar on the next event loop pass.
    _zamanlayici->start(qMax(0, _istek.sureMs));
}

void SnackBar::kapat()
{
    if (_kapandi)
        return;
    // Set before the signal, so a slot that calls kapat again returns at once.
    _kapandi = true;
    _zamanlayici->stop();
    hide();
    emit kapandi();
    deleteLater();
}

void SnackBar::mouseReleaseEvent(QMouseEvent* olay)
{
    QFrame::mouseReleaseEvent(olay);
    kapat();
}

#include "moc_SnackBar.cpp"
