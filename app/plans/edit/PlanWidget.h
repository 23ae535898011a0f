/*
 * Keeps the name, date and lesson hour fields in step with the controller both ways: typed edits
 * go to it, and its values are written back to the fields.
 */
#pragma once

#include <QWidget>

class PlanEditController;
class QLineEdit;
class QVBoxLayout;

// The plan data page: name, date, lesson hour and the two options.
class PlanWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PlanWidget(PlanEditController* c, QWidget* parent = nullptr);
    QLineEdit* adAlani() const { return _ad; }
    QLineEdit* tarihAlani() const { return _tarih; }
    QLineEdit* saatAlani() const { return _saat; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void _secenekleriKur();

    PlanEditController* _c;
    QLineEdit* _ad;
    QLineEdit* _tarih;
    QLineEdit* _saat;
    // Null until the first build; each rebuild hides the old one and deletes it later.
    QWidget* _secenekler = nullptr;
    QVBoxLayout* _duzen;
};
