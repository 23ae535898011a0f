#pragma once

#include <QList>
#include <QPointer>
#include <QToolButton>

class QScrollBar;

// The assistant's edge tab, drawn over every screen at the start edge's
// opposite side, above the top screen and beside its scroll bar. `keyAsistan` is the tab now shown (the main-screen tour points at it).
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
    // The screens' strip is kept while the tab is shown, given back when
    // it is hidden.
    void showEvent(QShowEvent* olay) override;
    void hideEvent(QHideEvent* olay) override;

private:
    int _kaydirmaCubuguPayi(bool sagda);
    void _seridiBirak();

    QList<QPointer<QScrollBar>> _izlenenler;
};
