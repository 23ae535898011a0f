#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"

// The data operations screen: the deletion of all exam data.
class DataIslemleriController : public Controller
{
    Q_OBJECT
public:
    Gozlenebilir<bool> mesgul{false};

    // Asks with ten extra confirmations, then empties the ten exam tables.
    void tumVerileriSil();
};
