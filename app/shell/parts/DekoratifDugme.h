#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

// The corners of a decorated button, named by the reading direction: "sol"
// is the start side, "sag" the end side.
enum class KoseBorder { solUst, sagUst, solAlt, sagAlt };

// A box in a colour with a soft shadow whose named corners are rounded (the
// others square), holding its content; a tap anywhere runs the action.
class DekoratifDugme : public QWidget
{
    Q_OBJECT
public:
    struct Secenekler
    {
        std::function<void()> eylem{};
        QList<KoseBorder> koseler{};
        QColor arkaPlan = Qt::white;
        qreal yaricap = 12;
        int icBosluk = 8;
        int disBosluk = 4;
    };

    DekoratifDugme(QWidget* icerik, const Secenekler& s, QWidget* parent = nullptr);

    // Which screen corners are rounded: top-left, top-right, bottom-left, bottom-right.
    struct EkranKoseleri
    {
        bool ustSol = false, ustSag = false, altSol = false, altSag = false;
    };
    static EkranKoseleri ekranKoseleri(const QList<KoseBorder>& koseler, bool sagdanSola);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    Secenekler _s;
    bool _basili = false;
};
