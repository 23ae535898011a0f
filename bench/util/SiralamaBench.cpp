// The natural order of names: the keyed sort against a stable sort that
// compares the names two by two, on the same names in Turkish.

#include "foundation/util/DilBicimi.h"
#include "foundation/util/SiralamaHelper.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr int TEKRAR = 5;

// The first run (which makes the thread's collator) and the best of the
// runs after it, in ms.
template<class Fn>
std::pair<double, double> olc(Fn is)
{
    double ilk = 0, enIyi = 1e18;
    for (int i = 0; i <= TEKRAR; ++i) {
        QElapsedTimer t;
        t.start();
        is();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (i == 0)
            ilk = ms;
        else
            enIyi = std::min(enIyi, ms);
    }
    return {ilk, enIyi};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    DilBicimi::setDil(QLocale::Turkish);
    for (const int adet : {5000, 50000}) {
        QStringList adlar;
        for (int i = 0; i < adet; ++i)
            adlar.append(QStringLiteral("%1%2 Şube Ç%3").arg(9 + i % 4).arg(QChar(u'A' + i % 26)).arg(i * 7919 % adet));
        const auto [anahtarIlk, anahtar] = olc([&] {
            QStringList a = adlar;
            SiralamaHelper::sirala(a);
        });
        const auto [ikiserIlk, ikiser] = olc([&] {
            QStringList b = adlar;
            std::stable_sort(b.begin(), b.end(),
                             [](const QString& x, const QString& y) { return SiralamaHelper::compareTo(x, y) < 0; });
        });
        std::printf("%d names: keyed sort %.1f ms (first run %.1f ms), two-by-two stable sort %.1f ms (first run %.1f ms), "
                    "two-by-two / keyed %.2f; first runs together %.1f ms (aim < 2 s at 5000)\n",
                    adet, anahtar, anahtarIlk, ikiser, ikiserIlk, ikiser / std::max(anahtar, 0.001), anahtarIlk + ikiserIlk);
    }
    return 0;
}
