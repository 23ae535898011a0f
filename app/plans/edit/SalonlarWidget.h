#pragma once

#include <QWidget>

class PlanEditController;
class QVBoxLayout;

// The halls page: the one hall group with each hall's capacity.
class SalonlarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SalonlarWidget(PlanEditController* c, QWidget* parent = nullptr);
    void yenile();

private:
    PlanEditController* _c;
    QWidget* _icerik = nullptr;
    QVBoxLayout* _duzen;
};
