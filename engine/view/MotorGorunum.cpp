/*
 * Fills the widget with one navigator, laid out without margins and made the focus proxy, so
 * focusing the view focuses the navigator.
 */
#include "engine/view/MotorGorunum.h"

#include "engine/state/Gezgin.h"

#include <QVBoxLayout>

MotorGorunum::MotorGorunum(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("motorGorunum"));
    setFocusPolicy(Qt::StrongFocus);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    _gezgin = new Gezgin(this);
    yerlesim->addWidget(_gezgin);
    setFocusProxy(_gezgin);
}

#include "moc_MotorGorunum.cpp"
