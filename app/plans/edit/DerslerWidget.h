#pragma once

#include <QWidget>

class PlanEditController;
class QVBoxLayout;

// The courses page: per grade a section with one selection group per course.
class DerslerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DerslerWidget(PlanEditController* c, QWidget* parent = nullptr);
    void yenile();

private:
    PlanEditController* _c;
    QWidget* _icerik = nullptr;
    QVBoxLayout* _duzen;
};
