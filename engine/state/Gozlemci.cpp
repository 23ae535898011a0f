#include "engine/state/Gozlemci.h"

#include "engine/state/Gozlenebilir.h"

#include <QtGlobal>

namespace {
thread_local Gozlemci* t_aktif = nullptr;
}

Gozlemci::Gozlemci(QObject* sahip, std::function<void()> ciz) : QObject(sahip), _ciz(std::move(ciz))
{
    yenidenCiz();
}

Gozlemci::~Gozlemci()
{
    for (const auto& b : std::as_const(_baglantilar))
        QObject::disconnect(b);
}

Gozlemci* Gozlemci::aktif()
{
    return t_aktif;
}

void Gozlemci::yenidenCiz()
{
    // A value changed by the draw function itself redraws once more afterwards
    // instead of recursing.
    if (_ciziyor) {
        _tekrarGerek = true;
        return;
    }
    int tur = 0;
    do {
        _tekrarGerek = false;
        for (const auto& b : std::as_const(_baglantilar))
            QObject::disconnect(b);
        _baglantilar.clear();
        _okunanlar.clear();

        {
            // Restores the outer Gozlemci even when the draw function throws.
            struct Kapsam {
                Gozlemci* g;
                explicit Kapsam(Gozlemci* g) : g(g)
                {
                    g->_ciziyor = true;
                    g->_onceki = t_aktif;
                    t_aktif = g;
                }
                ~Kapsam()
                {
                    t_aktif = g->_onceki;
                    g->_ciziyor = false;
                }
            } kapsam(this);
            ++_cizimSayisi;
            if (_ciz)
                _ciz();
        }

        for (const GozlenebilirTemel* d : std::as_const(_okunanlar))
            _baglantilar << connect(d, &GozlenebilirTemel::degisti, this, &Gozlemci::yenidenCiz);
        // A draw function that changes what it reads on every run would loop forever.
        if (_tekrarGerek && ++tur >= 100) {
            qWarning("Gozlemci->yenidenCiz: the draw function keeps changing what it reads; stopped");
            break;
        }
    } while (_tekrarGerek);
}

void Gozlemci::_okundu(const GozlenebilirTemel* deger)
{
    if (!_okunanlar.contains(deger))
        _okunanlar << deger;
}

#include "moc_Gozlemci.cpp"
