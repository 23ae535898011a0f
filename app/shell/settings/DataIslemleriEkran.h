#pragma once

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"

class DataIslemleriController;

// The data operations: the manual backup screen and the deletion of all exam data.
class DataIslemleriEkran : public Sayfa
{
    Q_OBJECT
public:
    DataIslemleriEkran();
    DataIslemleriController* controller() const { return _c; }

private:
    DataIslemleriController* _c;
};
