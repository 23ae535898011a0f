#pragma once

#include <QList>
#include <QtGlobal>

// One pointer-move report as the detector reads it.
struct ParmakHareketi
{
    int isaretciId = 0;  // a new id for every finger that touches down
    qint64 zamanUs = 0;  // time stamp in microseconds
    double y = 0;        // vertical position in the root element
    double dy = 0;       // vertical movement since that pointer's previous report; down is positive
};

// Recognises two fingers swiping down together from the stream of pointer
// moves of the whole program: the newest moves of an even and an odd pointer
// id share the same millisecond, lie at most 200 apart vertically and both
// moved down by more than 8 and at most 20. A mouse never makes it.
class IkiParmakListener
{
public:
    // False while a screenshot is taken and sent: then nothing is recognised.
    static inline bool isHazir = true;

    static bool isIkiParmakKaydirildi(const ParmakHareketi& olay);

    // Back to the state at start (tests).
    static void sifirla();
    static const QList<ParmakHareketi>& sol() { return _sol; }
    static const QList<ParmakHareketi>& sag() { return _sag; }

private:
    // Moves of the current second: even pointer ids, odd pointer ids.
    static inline QList<ParmakHareketi> _sol;
    static inline QList<ParmakHareketi> _sag;
};
