/*
 * Builds a centred, rounded bubble around one text, its colours taken from the theme once, at
 * construction.
 */
#include "cloud/mesaj_ekran/BilgilendirmeWidget.h"

#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>

BilgilendirmeWidget::BilgilendirmeWidget(const QString& metin, QWidget* parent) : QWidget(parent)
{
    auto* y = new QHBoxLayout(this);
    y->setContentsMargins(24, 6, 24, 6);
    _etiket = new QLabel(metin, this);
    // QLabel would otherwise guess the format and render a text that looks like HTML; here "<b>"
    // shows as typed.
    _etiket->setTextFormat(Qt::PlainText);
    _etiket->setWordWrap(true);
    _etiket->setAlignment(Qt::AlignCenter);
    const QString arka = Tema::koyu() ? QStringLiteral("#3a3a4a") : QStringLiteral("#e4e3f1");
    _etiket->setStyleSheet(EkranParcalari::olcekle(
        QStringLiteral("QLabel{background:%1;color:%2;border-radius:10px;padding:4px 12px;font-size:12px;}")
            .arg(arka, Tema::soluk().name())));
    // The stretches on both sides share the spare width, which centres the bubble.
    y->addStretch();
    y->addWidget(_etiket);
    y->addStretch();
}

#include "moc_BilgilendirmeWidget.cpp"
