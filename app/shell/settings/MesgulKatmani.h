#pragma once

#include <QWidget>

// The busy overlay: covers its parent while shown, so no second operation
// can start meanwhile.
class MesgulKatmani : public QWidget
{
    Q_OBJECT
public:
    explicit MesgulKatmani(QWidget* ust);

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
};
