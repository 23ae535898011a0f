#pragma once

#include <QtGlobal>

// A small pseudo-random generator (xoshiro256**), one per course of a run.
// Its state is 32 bytes: a run with hundreds of courses draws from all of
// them in turn, and a large generator state per course would fall out of
// the cache at every draw.
class RasgeleSayi
{
public:
    // Seeded unpredictably, from the system-seeded global generator.
    RasgeleSayi();
    // Seeded with a fixed value: the same seed gives the same draws.
    explicit RasgeleSayi(quint64 tohum);

    void tohumla(quint64 tohum);
    quint64 uret();
    // A uniform integer from 0 to sinir - 1 (sinir > 0), without bias.
    quint32 sinirli(quint32 sinir);

private:
    quint64 _durum[4];
};
