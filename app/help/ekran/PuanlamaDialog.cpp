/*
 * Asks for a rating of one to five stars in a modal dialog. Each star and the constructor go
 * through setPuan(), which stores the value and redraws the row, so the two cannot differ. sor()
 * runs the dialog and turns its result into a number or nothing.
 */
#include "help/ekran/PuanlamaDialog.h"

#include "engine/state/Gezgin.h"
#include "languages/DilGenel.h"
#include "shell/parts/EkranParcalari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QColor AMBER(0xff, 0xc1, 0x07);
}

PuanlamaDialog::PuanlamaDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("puanlamaDialog"));
    setModal(true);
    const DilGenel& g = DilGenel::inst();
    setWindowTitle(g.geriBildirim());
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(24, 20, 24, 20);
    y->setSpacing(12);
    auto* baslik = new QLabel(g.geriBildirim(), this);
    baslik->setAlignment(Qt::AlignCenter);
    baslik->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:25px;font-weight:700;")));
    y->addWidget(baslik);
    auto* mesaj = new QLabel(g.uygulamayiPuanlayin(), this);
    mesaj->setAlignment(Qt::AlignCenter);
    mesaj->setWordWrap(true);
    mesaj->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:15px;")));
    y->addWidget(mesaj);

    auto* satir = new QHBoxLayout;
    satir->setSpacing(4);
    satir->addStretch(1);
    // Buttons are numbered from 1, as the rating is, while their index in _yildizlar starts at 0.
    // The lambda copies i, so each star keeps its own number.
    for (int i = 1; i <= 5; ++i) {
        auto* yildiz = new QToolButton(this);
        yildiz->setObjectName(QStringLiteral("yildiz%1").arg(i));
        yildiz->setAutoRaise(true);
        yildiz->setCursor(Qt::PointingHandCursor);
        yildiz->setFixedSize(48, 48);
        connect(yildiz, &QToolButton::clicked, this, [this, i] { setPuan(i); });
        satir->addWidget(yildiz);
        _yildizlar << yildiz;
    }
    satir->addStretch(1);
    y->addLayout(satir);

    _gonder = new QPushButton(g.gonder(), this);
    _gonder->setObjectName(QStringLiteral("gonderDugmesi"));
    _gonder->setCursor(Qt::PointingHandCursor);
    _gonder->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:17px;font-weight:700;padding:6px 18px;")));
    // Sending is what ends the dialog as accepted; Escape or closing the window rejects it, and
    // sor() then returns nothing.
    connect(_gonder, &QPushButton::clicked, this, &QDialog::accept);
    y->addWidget(_gonder, 0, Qt::AlignCenter);
    // Must come after the stars and the send button exist, since setPuan() uses both. It also
    // gives the stars their first text, one full and four empty.
    setPuan(1);
}

void PuanlamaDialog::setPuan(int puan)
{
    // Values out of range are pulled in: 0 becomes 1 and 9 becomes 5.
    _puan = std::clamp(puan, 1, 5);
    for (int i = 0; i < _yildizlar.size(); ++i) {
        // With a rating of 3, indexes 0, 1 and 2 are full and 3 and 4 are empty.
        const bool dolu = i < _puan;
        _yildizlar[i]->setText(dolu ? QStringLiteral("★") : QStringLiteral("☆"));
        _yildizlar[i]->setStyleSheet(QStringLiteral("QToolButton{color:%1;font-size:40px;border:none;}").arg(AMBER.name()));
    }
    _gonder->setEnabled(_puan >= 1);
}

std::optional<int> PuanlamaDialog::sor()
{
    // The dialog lives on the stack and exec() blocks until it closes, so the rating is read
    // before it is destroyed.
    PuanlamaDialog dialog(Gezgin::baglam());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.puan();
}

#include "moc_PuanlamaDialog.cpp"
