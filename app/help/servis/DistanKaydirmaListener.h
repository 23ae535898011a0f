#pragma once

#include <QList>
#include <QPointF>
#include <QtGlobal>

#include <optional>

// One pointer move: its time stamp and its place in the window.
struct IsaretciHareketi
{
    qint64 zamanMs = 0;
    QPointF konum;
};

// The edge swipe that opens the assistant: a short sideways drag in from the
// window's side edge (the right edge, the left one in a right-to-left
// language). It keeps the first six moves and judges every later one against
// them, until a move comes more than 500 ms after them.
class DistanKaydirmaListener
{
public:
    static constexpr int EN_COK = 6;

    // `sagdanSola` none: the direction of the language in use.
    static bool isIkiParmakKaydirildi(const IsaretciHareketi& e, double genislik,
                                      std::optional<bool> sagdanSola = std::nullopt);
    // Forgets the kept moves (tests).
    static void sifirla();
    static int tutulanSayisi();

private:
    static QList<IsaretciHareketi>& _liste();
};
