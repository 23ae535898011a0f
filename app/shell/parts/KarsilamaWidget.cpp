/*
 * Shows a spinner and an optional text in a column that equal stretches above and below keep
 * vertically centred. The background colour is read from the theme at each repaint, while the
 * white of the spinner and the text is fixed at construction.
 */
#include "shell/parts/KarsilamaWidget.h"

#include "engine/parts/YuklemeAnimasyonu.h"
#include "shell/parts/Tema.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

KarsilamaWidget::KarsilamaWidget(const std::optional<QString>& metin, bool isMetinGoster, QWidget* parent)
    : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setSpacing(24);
    l->addStretch(1);
    auto* spinner = new YuklemeAnimasyonu(YuklemeAnimasyonu::Tur::ikiHalka, this);
    spinner->setBoyut(80);
    spinner->setCizgiKalinligi(7);
    spinner->setTurSuresi(1200);
    spinner->setRenk(Qt::white);
    l->addWidget(spinner, 0, Qt::AlignHCenter);
    // Both are needed: a text without the flag, or the flag without a text, leaves the spinner
    // alone.
    if (isMetinGoster && metin) {
        auto* t = new QLabel(*metin, this);
        t->setFont(Tema::yazi(22, QFont::Medium));
        t->setStyleSheet(QStringLiteral("color: white;"));
        t->setAlignment(Qt::AlignCenter);
        t->setWordWrap(true);
        l->addWidget(t);
    }
    l->addStretch(1);
}

void KarsilamaWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Tema::ana());
}

#include "moc_KarsilamaWidget.cpp"
