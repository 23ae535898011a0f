/*
 * Builds one editing row around a shared text record: the buttons and the field all write to
 * `duzenlenenMetin`, and `_ciz` copies that text back into the field. Typing goes the other way,
 * from the field to the record through `textChanged`, and `_ciziliyor` keeps the two directions
 * apart. Height follows the document's size, so the row grows with its text.
 */
#include "languages/ekran/DilItemWidget.h"

#include "languages/DilGenel.h"
#include "languages/DilOrtam.h"
#include "languages/ekran/DilAramaSayfasi.h"
#include "shell/parts/Tema.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const QString KIRMIZI = QStringLiteral("#d32f2f");
}

DilItemWidget::DilItemWidget(DilEditPtr satir, int sira, QWidget* parent) : QWidget(parent), _satir(std::move(satir))
{
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(12, 8, 12, 8);
    y->setSpacing(4);

    auto* ust = new QHBoxLayout;
    // `sira` counts from 0, the number shown from 1: the row with `sira` 0 reads 1.
    auto* numara = new QLabel(DilOrtam::sayiYaz(sira + 1), this);
    numara->setObjectName(QStringLiteral("numara"));
    numara->setStyleSheet(QStringLiteral("font-weight:600;"));
    ust->addWidget(numara);
    ust->addStretch(1);
    auto* temizle = DilAramaSayfasi::metinDugmesi(g.temizle(), QStringLiteral("temizleDugmesi"), Tema::vurgu().name());
    connect(temizle, &QPushButton::clicked, this, [this] {
        // The record changes first, then `_ciz` shows it. The field's handler is muted meanwhile,
        // so clearing by button leaves the warning hidden, while deleting the last character by
        // hand shows it.
        _satir->duzenlenenMetin.clear();
        _ciz();
    });
    ust->addWidget(temizle);
    auto* sifirla = DilAramaSayfasi::metinDugmesi(g.sifirla(), QStringLiteral("sifirlaDugmesi"), Tema::vurgu().name());
    connect(sifirla, &QPushButton::clicked, this, [this] {
        _satir->duzenlenenMetin = _satir->yuklenenMetin;
        _ciz();
    });
    ust->addWidget(sifirla);
    y->addLayout(ust);

    auto* referans = new QLabel(_satir->referansMetni, this);
    referans->setObjectName(QStringLiteral("referans"));
    referans->setWordWrap(true);
    // Markup in a reference text is shown as written, not rendered.
    referans->setTextFormat(Qt::PlainText);
    referans->setTextInteractionFlags(Qt::TextSelectableByMouse);
    referans->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::soluk().name()));
    y->addWidget(referans);

    _alan = new QTextEdit(this);
    _alan->setObjectName(QStringLiteral("metinAlani"));
    _alan->setAcceptRichText(false);
    // Tab moves on to the next control instead of putting a tab character into the text.
    _alan->setTabChangesFocus(true);
    _alan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _alan->setStyleSheet(QStringLiteral("QTextEdit{color:%1;}").arg(KIRMIZI));
    // The document's size also changes when a new width wraps the lines differently, which
    // `textChanged` would not report.
    connect(_alan->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { _yukseklikAyarla(); });
    connect(_alan, &QTextEdit::textChanged, this, [this] {
        if (_ciziliyor)
            return;
        _satir->duzenlenenMetin = _alan->toPlainText();
        _uyari->setVisible(_satir->duzenlenenMetin.isEmpty());
    });
    y->addWidget(_alan);

    _uyari = new QLabel(g.bosBirakmayiniz(), this);
    _uyari->setObjectName(QStringLiteral("bosUyarisi"));
    _uyari->setStyleSheet(QStringLiteral("color:%1;font-size:12px;").arg(KIRMIZI));
    _uyari->hide();
    y->addWidget(_uyari);

    // Runs last because it uses both `_alan` and `_uyari`, which must exist by then.
    _ciz();
}

bool DilItemWidget::isUyariGorunur() const
{
    // Asks for the label's own hidden flag, so the answer holds even while the row or its window
    // is not on screen.
    return !_uyari->isHidden();
}

void DilItemWidget::_ciz()
{
    // `setPlainText` emits `textChanged` at once; without the flag, filling the field would count
    // as typing and write back to the record.
    _ciziliyor = true;
    _alan->setPlainText(_satir->duzenlenenMetin);
    _ciziliyor = false;
    _uyari->hide();
    _yukseklikAyarla();
}

void DilItemWidget::_yukseklikAyarla()
{
    // As many lines as the text needs, never a scroll bar inside the row.
    const int ic = int(_alan->document()->size().height());
    // The fixed height includes the frame, so it is added on both sides. With a text 60 high, a
    // frame of 1 and no margins, the field becomes 62; an empty text still gets one line plus 8.
    const int kenar = _alan->frameWidth() * 2 + _alan->contentsMargins().top() + _alan->contentsMargins().bottom();
    _alan->setFixedHeight(std::max(ic, _alan->fontMetrics().height() + 8) + kenar);
}

#include "moc_DilItemWidget.cpp"
