/*
 * Reports a read to the Gozlemci drawing at that moment; with none drawing, nothing is recorded.
 */
#include "engine/state/Gozlenebilir.h"

#include "engine/state/Gozlemci.h"

GozlenebilirTemel::GozlenebilirTemel(QObject* parent) : QObject(parent) {}

void GozlenebilirTemel::yenile()
{
    emit degisti();
}

void GozlenebilirTemel::_okundu() const
{
    if (Gozlemci* g = Gozlemci::aktif())
        g->_okundu(this);
}

#include "moc_Gozlenebilir.cpp"
