#pragma once

#include "plans/edit/KaydirmaliSayfa.h"

class PlanEditController;

// The halls page: the one hall group with each hall's capacity.
class SalonlarWidget : public KaydirmaliSayfa
{
    Q_OBJECT
public:
    explicit SalonlarWidget(PlanEditController* c, QWidget* parent = nullptr);
    void yenile();

private:
    PlanEditController* _c;
};
