/*
 * Shows one number twice, as an editable field and as a column of that many pictures. Typing does
 * not change the pictures directly: the text goes out through the callback given to the
 * constructor, and the owner answers by calling goster.
 */
#include "records/halls/BlokWidget.h"

#include "foundation/config/Yapilandirma.h"
#include "languages/Dil.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

BlokWidget::BlokWidget(std::function<void(const QString&)> siraDegisti, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("blok"));
    _y = new QVBoxLayout(this);
    _y->setContentsMargins(0, 0, 0, 0);
    _y->setSpacing(2);
    _alan = new QLineEdit(this);
    _alan->setObjectName(QStringLiteral("blokSira"));
    _alan->setPlaceholderText(Dil::inst().siralar());
    _alan->setToolTip(Dil::inst().bloktakiSiraSayisi());
    _alan->setFixedSize(40, 50);
    _alan->setAlignment(Qt::AlignCenter);
    _alan->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), _alan));
    // Not sent for setText, so goster does not trigger the callback.
    connect(_alan, &QLineEdit::textEdited, this, std::move(siraDegisti));
    _y->addWidget(_alan, 0, Qt::AlignHCenter);
    _y->addStretch();
}

void BlokWidget::goster(qint64 siraSayisi)
{
    // Loaded and scaled once, on the first call, then shared by all blocks.
    static const QPixmap sira = QPixmap(Yapilandirma::varlik(QStringLiteral("assets/images/sira.png")))
                                    .scaled(30, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QString deger = QString::number(siraSayisi);
    if (_alan->text() != deger && !(_alan->hasFocus() && _alan->text().isEmpty()))
        _alan->setText(deger);
    while (_resimler.size() > siraSayisi)
        delete _resimler.takeLast();
    while (_resimler.size() < siraSayisi) {
        auto* r = new QLabel(this);
        r->setObjectName(QStringLiteral("sira"));
        r->setPixmap(sira);
        r->setFixedSize(30, 30);
        // The last layout item is the stretch, so pictures go in before it. With only the field
        // and the stretch, count is 2 and the first picture lands at 1, right under the field.
        _y->insertWidget(_y->count() - 1, r, 0, Qt::AlignHCenter);
        _resimler.append(r);
    }
}

#include "moc_BlokWidget.cpp"
