/*
 * Gives a page a new scroll area and an empty column layout at each rebuild.
 */
#include "plans/edit/KaydirmaliSayfa.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

KaydirmaliSayfa::KaydirmaliSayfa(QWidget* parent) : QWidget(parent)
{
    _duzen = new QVBoxLayout(this);
    _duzen->setContentsMargins(0, 0, 0, 0);
}

QVBoxLayout* KaydirmaliSayfa::_yeniGovde()
{
    if (_icerik) {
        // Hidden at once because deleteLater waits for the event loop; until then old and new
        // would share the layout.
        _icerik->hide();
        _icerik->deleteLater();
    }
    auto* alan = new QScrollArea(this);
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    // Its controls take the focus; the frame itself would show none.
    alan->setFocusPolicy(Qt::NoFocus);
    _icerik = alan;
    // Needs no parent here, as setWidget takes ownership.
    auto* govde = new QWidget;
    auto* y = new QVBoxLayout(govde);
    alan->setWidget(govde);
    _duzen->addWidget(alan);
    return y;
}

#include "moc_KaydirmaliSayfa.cpp"
