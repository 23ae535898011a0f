#pragma once

#include <QWidget>

#include <optional>

// The welcome block: the primary colour over the whole area with a white
// two-ring spinner and, when asked, a text under it.
class KarsilamaWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KarsilamaWidget(const std::optional<QString>& metin = std::nullopt, bool isMetinGoster = false,
                             QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};
