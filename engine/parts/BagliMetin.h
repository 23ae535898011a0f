#pragma once

#include <QLabel>

#include <functional>

// A text with tappable links: parts written as [text](target) become links;
// a tap calls back with the target (an address, a screen name ...).
class BagliMetin : public QLabel
{
    Q_OBJECT
public:
    explicit BagliMetin(const QString& metin, std::function<void(const QString&)> tiklandi = {},
                        QWidget* parent = nullptr);

    // The rich text made from the marked-up text (the rest is escaped).
    static QString html(const QString& metin, const QColor& baglantiRengi);
};
