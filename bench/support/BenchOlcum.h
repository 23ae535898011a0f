#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <type_traits>

// Timing and printing that the refusal benchmarks share, so that their
// figures are taken and laid out alike.
namespace BenchOlcum {

// The slowest of `kez` runs of `is`, in ms. An `is` that answers false did
// not end as it must: the figure is -1, as its time would mean nothing.
template<typename Is>
double enYavas(int kez, Is&& is)
{
    double enCok = 0;
    for (int i = 0; i < kez; ++i) {
        QElapsedTimer t;
        t.start();
        if constexpr (std::is_void_v<std::invoke_result_t<Is&>>) {
            is();
        } else if (!is()) {
            return -1;
        }
        enCok = std::max(enCok, double(t.nsecsElapsed()) / 1e6);
    }
    return enCok;
}

// One figure with its aim, in the column the other figures stand in.
inline void yaz(const char* ne, double ms, const char* hedef)
{
    std::printf("%-62s %8.1f ms  (aim %s)\n", ne, ms, hedef);
}

// The failures' log lines are expected where refusals are timed: only the
// figures are printed.
inline void loglariSustur()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

} // namespace BenchOlcum
