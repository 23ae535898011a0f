#include "help/ekran/Asistan.h"

#include "shell/parts/EkranParcalari.h"
#include "help/servis/YuzenDugmeServis.h"
#include "languages/DilGenel.h"

#include <QEvent>

QPointer<Asistan> Asistan::keyAsistan;

Asistan::Asistan(QWidget* ust)
    : QToolButton(ust)
{
    setObjectName(QStringLiteral("asistan"));
    setText(QStringLiteral("?"));
    setToolTip(DilGenel::inst().asistan());
    setCursor(Qt::PointingHandCursor);
    setFixedSize(28, 64);
    setStyleSheet(EkranParcalari::olcekle(QStringLiteral("QToolButton{background:#434397;color:white;font-size:18px;font-weight:700;border:none;"
                                 "border-top-left-radius:14px;border-bottom-left-radius:14px;}")));
    connect(this, &QToolButton::clicked, this, [] { YuzenDugmeServis::inst().ogreticiAsistanGoster(); });
    ust->installEventFilter(this);
    keyAsistan = this;
    yerlestir();
}

Asistan::~Asistan()
{
    if (keyAsistan == this)
        keyAsistan = nullptr;
}

void Asistan::yerlestir()
{
    QWidget* ust = parentWidget();
    if (!ust)
        return;
    const bool sagda = ust->layoutDirection() == Qt::LeftToRight;
    move(sagda ? ust->width() - width() : 0, (ust->height() - height()) * 2 / 3);
    raise();
}

bool Asistan::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == parentWidget() && (olay->type() == QEvent::Resize || olay->type() == QEvent::LayoutDirectionChange
                                    || olay->type() == QEvent::ChildAdded))
        yerlestir();
    return false;
}
