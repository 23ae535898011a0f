#pragma once

#include <QFrame>

// The main screen's how-to banner: "how to use" with a close button; a tap
// opens the how-to screen. Hidden for good once the user closes it.
class KullanimWidget : public QFrame
{
    Q_OBJECT
public:
    explicit KullanimWidget(QWidget* parent = nullptr);

    // The close button's work: ten extra confirmations, then hidden for good.
    void kapat();

protected:
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
};
