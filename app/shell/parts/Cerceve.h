#pragma once

#include <QFrame>

#include <optional>

// A framed section: a card with a title in the secondary colour (or a header
// part) over a faint divider, then the content.
class Cerceve : public QFrame
{
    Q_OBJECT
public:
    Cerceve(QWidget* icerik, const std::optional<QString>& baslik = std::nullopt, QWidget* baslikParcasi = nullptr,
            QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* _kart;
};
