/*
 * Builds the whole bar in the constructor: the buttons and title are made first, then handed to an
 * AppBarOzel that fills this widget. Clicks only run the two callbacks, so saving and closing are
 * decided by the caller.
 */
#include "records/liste/EditBaslikCubugu.h"

#include "languages/DilGenel.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/Ikonlar.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

EditBaslikCubugu::EditBaslikCubugu(std::function<void()> kapat, std::function<void()> kaydet, QList<QWidget*> ekEylemler,
                                   QWidget* parent)
    : QWidget(parent)
{
    const DilGenel& g = DilGenel::inst();
    _kapat = qobject_cast<QToolButton*>(AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::kapat, Qt::white), g.kapat()));
    _kapat->setObjectName(QStringLiteral("kapatDugmesi"));
    // Called unchecked, as is `kaydet` below: an empty std::function would throw on the click.
    connect(_kapat, &QToolButton::clicked, this, [kapat] { kapat(); });
    _baslik = AppBarOzel::baslikYazisi(QString());
    _baslik->setObjectName(QStringLiteral("baslik"));
    _kaydet = new QPushButton(g.kaydet());
    _kaydet->setObjectName(QStringLiteral("kaydetDugmesi"));
    _kaydet->setCursor(Qt::PointingHandCursor);
    _kaydet->setFlat(true);
    // On hover, alpha 38 of 255 lays about 15% white over the bar.
    _kaydet->setStyleSheet(QStringLiteral("QPushButton{color:white;font-weight:bold;border:none;padding:6px 12px;}"
                                          "QPushButton:hover{background:rgba(255,255,255,38);}"));
    connect(_kaydet, &QPushButton::clicked, this, [kaydet] { kaydet(); });
    AppBarOzel::Secenekler s;
    s.bas = _kapat;
    s.baslik = _baslik;
    s.eylemler << _kaydet << ekEylemler;
    auto* y = new QVBoxLayout(this);
    // The layout's default margins would leave a gap around the bar.
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(new AppBarOzel(s, this));
}

// KayitEditEkran calls this from a Gozlemci that reads `isDuzenleme`.
void EditBaslikCubugu::setBaslik(const QString& baslik)
{
    _baslik->setText(baslik);
}

#include "moc_EditBaslikCubugu.cpp"
