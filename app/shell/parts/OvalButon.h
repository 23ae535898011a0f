#pragma once

#include <QColor>
#include <QPushButton>

#include <functional>
#include <optional>

// A full-width button with white text on a colour (default the primary
// colour) and fully rounded ends.
class OvalButon : public QPushButton
{
    Q_OBJECT
public:
    OvalButon(const QString& metin, std::function<void()> eylem = {}, std::optional<QColor> renk = std::nullopt,
              QWidget* parent = nullptr);
};
