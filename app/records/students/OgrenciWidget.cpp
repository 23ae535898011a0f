/*
 * Lays out one student row, with the photo beside the name and, below the name, number and class,
 * and fills it from an OgrenciEntity. The constructor builds the widgets once and ends in
 * setOgrenci, so a new row and a reused one are filled the same way. The entity must not be null,
 * since setOgrenci and the click on the photo read it unchecked.
 */
#include "records/students/OgrenciWidget.h"

#include "engine/state/Gezgin.h"
#include "foundation/util/SayiExtension.h"
#include "records/liste/KayitSiralama.h"
#include "shell/parts/DaireselResim.h"
#include "shell/parts/Tema.h"
#include "shell/viewer/ResimGostericiController.h"
#include "shell/viewer/ResimGostericiEkran.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

OgrenciWidget::OgrenciWidget(std::shared_ptr<OgrenciEntity> ogrenci, QWidget* parent)
    : QWidget(parent), _ogrenci(std::move(ogrenci))
{
    auto* y = new QHBoxLayout(this);
    y->setContentsMargins(10, 4, 10, 4);
    y->setSpacing(12);
    _resim = new DaireselResim(QByteArray(), 55, 21, this);
    _resim->setObjectName(QStringLiteral("resim"));
    // The filter sees the photo's mouse events before the photo widget does, so the click can be
    // handled here.
    _resim->installEventFilter(this);
    y->addWidget(_resim);

    auto* metinler = new QVBoxLayout;
    metinler->setSpacing(0);
    auto* ad = _ad = new QLabel(this);
    ad->setObjectName(QStringLiteral("ad"));
    ad->setFont(Tema::yazi(14, QFont::Medium));
    // Each field keeps to the row's direction, not its text's: a Latin name
    // in a right-to-left row starts at the right, and the number and the
    // class stay at their own ends instead of meeting in the middle.
    ad->setAlignment(Tema::bas());
    metinler->addWidget(ad);
    auto* alt = new QHBoxLayout;
    QPalette soluk = palette();
    soluk.setColor(QPalette::WindowText, Tema::soluk());
    auto* numara = _numara = new QLabel(this);
    numara->setObjectName(QStringLiteral("numara"));
    numara->setPalette(soluk);
    numara->setAlignment(Tema::bas());
    auto* sinif = _sinif = new QLabel(this);
    sinif->setObjectName(QStringLiteral("sinif"));
    sinif->setPalette(soluk);
    // AlignAbsolute keeps Qt from mirroring left and right once more in a right-to-left layout,
    // which would undo the choice made here.
    sinif->setAlignment((Tema::sagdanSola() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter);
    alt->addWidget(numara, 2);
    alt->addWidget(sinif, 6);
    metinler->addLayout(alt);
    y->addLayout(metinler, 1);
    setOgrenci(_ogrenci);
}

void OgrenciWidget::setOgrenci(std::shared_ptr<OgrenciEntity> ogrenci)
{
    _ogrenci = std::move(ogrenci);
    // Set without a photo too, or a reused row would keep the picture of the student it showed
    // before.
    _resim->setResim(_ogrenci->fotograf.value_or(QByteArray()));
    _ad->setText(_ogrenci->adSoyad);
    _numara->setText(SayiExtension::toStringDil(_ogrenci->numara));
    _sinif->setText(KayitSiralama::sinifMetni(*_ogrenci));
}

bool OgrenciWidget::eventFilter(QObject* o, QEvent* e)
{
    if (o == _resim && e->type() == QEvent::MouseButtonRelease) {
        // Without a photo there is nothing to open, and false lets the release go on to the photo
        // widget.
        if (!_ogrenci->fotograf || _ogrenci->fotograf->isEmpty())
            return false;
        if (Gezgin* g = Gezgin::aktif()) {
            g->push(new ResimGostericiEkran,
                    QVariant::fromValue(ResimGostericiControllerArgument{_ogrenci->adSoyad, *_ogrenci->fotograf}));
            // True ends the event here; with no active navigator it goes on to the base class
            // instead.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

#include "moc_OgrenciWidget.cpp"
