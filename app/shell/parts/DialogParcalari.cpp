/*
 * Makes the labels, flat buttons and button row that dialogs are put together from. Each function
 * returns a new object; without a parent it belongs to the caller until a layout or widget takes
 * it.
 */
#include "shell/parts/DialogParcalari.h"

#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace DialogParcalari {

QLabel* baslik(const QString& metin, QWidget* parent)
{
    auto* l = new QLabel(metin, parent);
    l->setFont(Tema::yazi(20, QFont::Medium));
    l->setWordWrap(true);
    l->setAlignment(Tema::bas(Qt::AlignVCenter));
    l->setObjectName(QStringLiteral("dialogBaslik"));
    return l;
}

QLabel* metin(const QString& metin, QWidget* parent)
{
    auto* l = new QLabel(metin, parent);
    l->setFont(Tema::yazi(15));
    l->setWordWrap(true);
    l->setAlignment(Tema::bas(Qt::AlignTop));
    // Lets the reader mark and copy the message with the mouse.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setObjectName(QStringLiteral("dialogMetin"));
    return l;
}

QPushButton* metinButonu(const QString& metin, QWidget* parent)
{
    auto* b = new QPushButton(metin, parent);
    b->setProperty("metinButonu", true);
    b->setFont(Tema::yazi(15, QFont::DemiBold));
    b->setCursor(Qt::PointingHandCursor);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could then
    // press it.
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* butonSirasi()
{
    auto* l = new QHBoxLayout;
    l->setContentsMargins(16, 8, 16, 16);
    l->setSpacing(4);
    // The stretch comes first, so buttons added later are pushed to the reading end.
    l->addStretch(1);
    return l;
}

} // namespace DialogParcalari
