#pragma once

#include "foundation/store/Mesaj.h"

#include <QFrame>
#include <QPointer>

#include <memory>

class MesajControllerBase;
class QLabel;
class QPushButton;
class QToolButton;
class YuzdeGostergesi;

// One message bubble: written here on the right, from the support team on
// the left; the picture, the file name or the text with its links; size,
// download button or progress ring, time and the read mark; the resend line
// for a text stored while offline. A click opens the message's actions.
class MesajWidget : public QFrame
{
    Q_OBJECT
public:
    MesajWidget(std::shared_ptr<Mesaj> m, MesajControllerBase* c, QWidget* parent = nullptr);

    const std::shared_ptr<Mesaj>& mesaj() const { return _m; }
    bool isSagda() const { return _m->gelen == 0; }
    QPushButton* tekrarGonderSatiri() const { return _tekrar; }
    QToolButton* indirDugmesi() const { return _indir; }
    YuzdeGostergesi* ilerlemeHalkasi() const { return _halka; }
    // Text with web and e-mail addresses turned into links (the rest escaped).
    static QString baglantili(const QString& metin);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void _durumuGuncelle();

    std::shared_ptr<Mesaj> _m;
    QPointer<MesajControllerBase> _c;
    QLabel* _boyut = nullptr;
    QToolButton* _indir = nullptr;
    YuzdeGostergesi* _halka = nullptr;
    QPushButton* _tekrar = nullptr;
};
