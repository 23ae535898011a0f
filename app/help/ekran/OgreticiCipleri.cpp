/*
 * Makes clickable chips and lays them out in rows that wrap at the width they are given. Adding a
 * chip creates a styled button, ties its action to the click and hands it to the layout installed
 * in the constructor. The layout measures and places with one routine, so the height it reports
 * for a width follows the same wrapping as the final positions.
 */
#include "help/ekran/OgreticiCipleri.h"

#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Tema.h"

#include <QPushButton>

AkisDuzeni::AkisDuzeni(QWidget* parent, int aralik)
    : QLayout(parent), _aralik(aralik)
{
    setContentsMargins(8, 8, 8, 8);
}

AkisDuzeni::~AkisDuzeni()
{
    // takeAt gives the item up and returns null once the list is empty, which ends the loop. Only
    // layout items are deleted; the widgets belong to their parent.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void AkisDuzeni::addItem(QLayoutItem* item)
{
    _ogeler.append(item);
}

QLayoutItem* AkisDuzeni::takeAt(int i)
{
    if (i < 0 || i >= _ogeler.size())
        return nullptr;
    return _ogeler.takeAt(i);
}

void AkisDuzeni::setGeometry(const QRect& alan)
{
    QLayout::setGeometry(alan);
    _yerlestir(alan, false);
}

QSize AkisDuzeni::minimumSize() const
{
    QSize boyut;
    for (const QLayoutItem* item : _ogeler)
        boyut = boyut.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return boyut + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// Walks the items once and returns the total height, moving nothing when sadeceOlc is true. With
// an inner width of 200, a gap of 6 and three chips of 90 by 30, the chips want x 0, 96 and 192;
// 192 + 90 passes 200, so the third wraps, and the height is 8 + 30 + 6 + 30 + 8 = 82.
int AkisDuzeni::_yerlestir(const QRect& alan, bool sadeceOlc) const
{
    const QMargins m = contentsMargins();
    const QRect ic = alan.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    int x = 0;
    int y = ic.y();
    int satirYuksekligi = 0;
    for (QLayoutItem* item : _ogeler) {
        const QSize boyut = item->sizeHint().boundedTo(QSize(ic.width(), QWIDGETSIZE_MAX));
        // x > 0 keeps a chip as wide as the row from leaving an empty row above it.
        if (x > 0 && x + boyut.width() > ic.width()) {
            x = 0;
            y += satirYuksekligi + _aralik;
            satirYuksekligi = 0;
        }
        if (!sadeceOlc) {
            // QRect::right() is the last pixel inside, hence the + 1 for the true edge.
            const int sol = rtl ? ic.right() + 1 - x - boyut.width() : ic.x() + x;
            item->setGeometry(QRect(QPoint(sol, y), boyut));
        }
        x += boyut.width() + _aralik;
        satirYuksekligi = std::max(satirYuksekligi, boyut.height());
    }
    return y + satirYuksekligi - alan.y() + m.bottom();
}

OgreticiCipleri::OgreticiCipleri(QWidget* parent)
    : QWidget(parent)
{
    new AkisDuzeni(this);
}

QPushButton* OgreticiCipleri::cipYap(const QString& baslik, QWidget* parent)
{
    auto* cip = new QPushButton(baslik, parent);
    cip->setObjectName(QStringLiteral("cip"));
    cip->setCursor(Qt::PointingHandCursor);
    const QColor ana = EkranParcalari::anaRenk();
    const QString yazi = EkranParcalari::isKoyu() ? QStringLiteral("white") : ana.name();
    cip->setStyleSheet(EkranParcalari::olcekle(
        QStringLiteral("QPushButton#cip{background:%1;color:%2;border:1px solid %3;border-radius:14px;padding:5px 12px;font-size:14px;}"
                       "QPushButton#cip:hover{background:%4;}")
            .arg(QColor(ana.red(), ana.green(), ana.blue(), 22).name(QColor::HexArgb), yazi,
                 QColor(ana.red(), ana.green(), ana.blue(), 90).name(QColor::HexArgb),
                 QColor(ana.red(), ana.green(), ana.blue(), 50).name(QColor::HexArgb))));
    return cip;
}

QPushButton* OgreticiCipleri::ekle(const QString& baslik, std::function<void()> eylem)
{
    QPushButton* cip = cipYap(baslik, this);
    connect(cip, &QPushButton::clicked, this, [eylem = std::move(eylem)] {
        if (eylem)
            eylem();
    });
    layout()->addWidget(cip);
    return cip;
}

QList<QPushButton*> OgreticiCipleri::cipler() const
{
    return findChildren<QPushButton*>(QStringLiteral("cip"), Qt::FindDirectChildrenOnly);
}

#include "moc_OgreticiCipleri.cpp"
