#include "cloud/cizim/ResimCizimController.h"

#include "engine/parts/RenkSecici.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/Gelecek.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

ResimCizimController::ResimCizimController() : kalemRengi(renkler().first()) {}

ResimCizimController::~ResimCizimController() = default;

QList<QColor> ResimCizimController::renkler()
{
    static const QList<QColor> liste = {
        QColor(0xF44336), QColor(0xE91E63), QColor(0x9C27B0), QColor(0x673AB7), QColor(0x3F51B5),
        QColor(0x2196F3), QColor(0x03A9F4), QColor(0x00BCD4), QColor(0x009688), QColor(0x4CAF50),
        QColor(0x8BC34A), QColor(0xCDDC39), QColor(0xFFEB3B), QColor(0xFFC107), QColor(0xFF9800),
        QColor(0xFF5722), QColor(0x795548), QColor(0x9E9E9E), QColor(0x607D8B), QColor(Qt::black),
    };
    return liste;
}

void ResimCizimController::yuklendi()
{
    if (!arguman)
        return;
    hareketModu.set(true);
    bytes = arguman->bytes;
    QPointer<ResimCizimController> ben(this);
    const QFuture<QImage> cozum = QtConcurrent::run([b = bytes] {
        QImage resim;
        resim.loadFromData(b);
        return resim;
    });
    Gelecek::devam(cozum, QCoreApplication::instance(), [this, ben](const QImage& resim) {
        // The screen may close before the picture is decoded; the controller
        // is then gone and the picture is dropped.
        if (!ben || isKapatildi() || resim.isNull())
            return;
        _editor = std::make_unique<ImageEditor>(resim, &noktalar);
        hazir.set(true);
        emit yenidenCiz();
    });
}

void ResimCizimController::_ekle(const QPointF& konum, bool isSon)
{
    noktalar.append(CizimData{isSon ? QPointF() : konum, 5, kalemRengi, isSon});
    emit yenidenCiz();
}

void ResimCizimController::basildi(const QPointF& konum)
{
    if (hareketModu.sessizDeger())
        return;
    _ekle(konum, false);
}

void ResimCizimController::suruklendi(const QPointF& konum)
{
    if (hareketModu.sessizDeger())
        return;
    _ekle(konum, false);
}

void ResimCizimController::birakildi(bool suruklemeVardi)
{
    if (hareketModu.sessizDeger() || !suruklemeVardi)
        return;
    _ekle(QPointF(), true);
}

void ResimCizimController::renkSec()
{
    const QColor secili = kalemRengi;
    DialogArgumanlari a;
    a.mesajDetay = [this, secili]() -> QObject* {
        auto* secici = new RenkSecici(renkler());
        secici->setSecili(secili);
        connect(secici, &RenkSecici::secildi, this, [this](const QColor& renk) {
            renkSecildi(renk);
            Dialoglar::kapat(true);
        });
        return secici;
    };
    Dialoglar::goster(a);
    hareketModu.set(false);
}

void ResimCizimController::renkSecildi(const QColor& renk)
{
    kalemRengi = renk;
}

void ResimCizimController::cizimleriTemizle()
{
    noktalar.clear();
    emit yenidenCiz();
}

std::optional<QByteArray> ResimCizimController::getUint8List() const
{
    if (!_editor)
        return std::nullopt;
    return _editor->getUint8List();
}

void ResimCizimController::tamam()
{
    const auto png = getUint8List();
    if (!png)
        return;
    QTimer::singleShot(0, this, [this, png = *png] { emit bitti(png); });
}

#include "moc_ResimCizimController.cpp"
