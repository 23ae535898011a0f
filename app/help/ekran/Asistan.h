#pragma once

#include <QPointer>
#include <QToolButton>

// The assistant's edge tab, drawn over every screen at the start edge's
// opposite side. `keyAsistan` is the tab now shown (the main-screen tour points at it).
class Asistan : public QToolButton
{
    Q_OBJECT
public:
    explicit Asistan(QWidget* ust);
    ~Asistan() override;

    static QPointer<Asistan> keyAsistan;

    // Places the tab on the edge of its parent; call after a resize.
    void yerlestir();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
};
