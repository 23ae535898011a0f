#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QLabel;

// A screen's top bar (height 56): the leading part, the title, the actions,
// the background colour and a shadow for the elevation. Its lower corners
// are rounded with the given radius, or 20 in the modern look and 0 in the
// classic look; the upper corners are square.
class AppBarOzel : public QWidget
{
    Q_OBJECT
public:
    struct Secenekler
    {
        QWidget* bas = nullptr;       // leading part (e.g. a back button)
        QWidget* baslik = nullptr;    // title part
        QList<QWidget*> eylemler{};
        std::optional<qreal> yukselti{};
        std::optional<qreal> koseYaricapi{};
        std::optional<QColor> arkaPlan{};
    };

    explicit AppBarOzel(const Secenekler& s, QWidget* parent = nullptr);

    // The radius of the lower corners for an optional given radius.
    static qreal altKoseYaricapi(std::optional<qreal> verilen);
    qreal koseYaricapi() const { return _yaricap; }
    QColor arkaPlan() const { return _renk; }

    // A title label in the bar's style.
    static QLabel* baslikYazisi(const QString& metin);
    // A round icon button for the bar.
    static QWidget* ikonDugmesi(const QIcon& ikon, const QString& ipucu = {});

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

    QHBoxLayout* _satir;
    qreal _yaricap;
    QColor _renk;
    qreal _yukselti = 0;
};
