/*
 * Maps a kind of button to its colours and writes them out as a Qt style sheet.
 */
#include "foundation/ui/ButtonStyleType.h"

namespace {

const QColor yesil = QColor::fromRgba(0xFF4C9602);
const QColor kirmizi = QColor::fromRgba(0xFFFF0000);
const QColor turuncu = QColor::fromRgba(0xFFF5820C);

} // namespace

ButtonStyle getButtonStyle(ButtonStyleType tur, int btnPadding)
{
    ButtonStyle s;
    s.btnPadding = btnPadding;
    switch (tur) {
    case ButtonStyleType::olumluDolu: s.arkaPlan = yesil; s.yazi = Qt::white; break;
    case ButtonStyleType::olumluBos: s.arkaPlan = Qt::white; s.yazi = yesil; break;
    case ButtonStyleType::olumsuzBos: s.arkaPlan = Qt::white; s.yazi = kirmizi; break;
    case ButtonStyleType::uyariBos: s.arkaPlan = Qt::white; s.yazi = turuncu; break;
    }
    return s;
}

QString ButtonStyle::stilSayfasi() const
{
    // The first arg() fills %1 and %2 together, and each later call fills the lowest number left,
    // so the calls must keep this order: radius %3, padding %4, pressed background %5. darker(110)
    // derives the pressed colour from the normal background.
    return QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %2;border-radius:%3px;padding:%4px;}"
                          "QPushButton:pressed{background:%5;}")
        .arg(arkaPlan.name(QColor::HexRgb), yazi.name(QColor::HexRgb))
        .arg(yaricap)
        .arg(btnPadding)
        .arg(arkaPlan.darker(110).name(QColor::HexRgb));
}
