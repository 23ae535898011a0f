#pragma once

#include "plans/edit/KaydirmaliSayfa.h"

class PlanEditController;

// The courses page: per grade a section with one selection group per course.
class DerslerWidget : public KaydirmaliSayfa
{
    Q_OBJECT
public:
    explicit DerslerWidget(PlanEditController* c, QWidget* parent = nullptr);
    void yenile();

private:
    PlanEditController* _c;
};
