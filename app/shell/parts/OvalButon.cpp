/*
 * Builds a push button whose look comes from one colour: the style sheet uses it unchanged at
 * rest, lighter under the mouse or with focus, and darker while pressed.
 */
#include "shell/parts/OvalButon.h"

#include "shell/parts/Tema.h"

OvalButon::OvalButon(const QString& metin, std::function<void()> eylem, std::optional<QColor> renk, QWidget* parent)
    : QPushButton(metin, parent)
{
    const QColor r = renk.value_or(Tema::ana());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFont(Tema::yazi(16, QFont::Medium));
    // name() gives #RRGGBB, so an alpha in the colour is dropped.
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 25px;"
                                 " padding: 15px 10px; outline: none; }"
                                 "QPushButton:hover, QPushButton:focus { background: %2; }"
                                 "QPushButton:pressed { background: %3; }")
                      .arg(r.name(), r.lighter(112).name(), r.darker(112).name()));
    // An empty std::function would throw when called, so it is not connected.
    if (eylem)
        connect(this, &QPushButton::clicked, this, [eylem] { eylem(); });
}

#include "moc_OvalButon.cpp"
