/*
 * One list holds the callbacks, and running them leaves it filled for the next test.
 */
#include "TestDurumu.h"

#include <vector>

namespace TestDurumu {

namespace {
std::vector<std::function<void()>>& sifirlayicilar()
{
    // Built on first use, because static initialisers in other files may register first.
    static std::vector<std::function<void()>> liste;
    return liste;
}
} // namespace

bool sifirlayiciEkle(std::function<void()> sifirla)
{
    sifirlayicilar().push_back(std::move(sifirla));
    return true;
}

void sifirla()
{
    const auto& liste = sifirlayicilar();
    for (auto it = liste.rbegin(); it != liste.rend(); ++it)
        (*it)();
}

} // namespace TestDurumu
