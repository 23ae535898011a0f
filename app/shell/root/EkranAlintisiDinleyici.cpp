#include "shell/root/EkranAlintisiDinleyici.h"

#include "engine/state/Gezgin.h"

#include "cloud/mesaj/IkiParmakListener.h"
#include "cloud/mesaj/MesajServis.h"
#include "cloud/mesaj_ekran/MesajEkran.h"
#include "engine/parts/EkranYakalama.h"
#include "foundation/log/LogHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/ui/SesHelper.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/DilGenel.h"

#include <QTouchEvent>
#include <QWidget>
#include <QWindow>

EkranAlintisiDinleyici::EkranAlintisiDinleyici(QWidget* kok, QObject* parent) : QObject(parent), _kok(kok) {}

bool EkranAlintisiDinleyici::eventFilter(QObject* nesne, QEvent* olay)
{
    // Seen once per move as the window receives it, before any widget.
    if ((olay->type() != QEvent::TouchUpdate && olay->type() != QEvent::TouchBegin) || !nesne->isWindowType())
        return QObject::eventFilter(nesne, olay);
    const auto* dokunma = static_cast<QTouchEvent*>(olay);
    for (const QEventPoint& nokta : dokunma->points()) {
        if (nokta.state() != QEventPoint::Updated)
            continue;
        hareket({nokta.id(), qint64(nokta.timestamp()) * 1000, nokta.position().y(),
                 nokta.position().y() - nokta.lastPosition().y()});
    }
    return QObject::eventFilter(nesne, olay);
}

void EkranAlintisiDinleyici::hareket(const ParmakHareketi& h)
{
    if (IkiParmakListener::isIkiParmakKaydirildi(h) && GenelAyar::inst().isInit() && GenelAyar::inst().isEkranAlintisi())
        ekranAlintisiGonder();
}

void EkranAlintisiDinleyici::ekranAlintisiGonder()
{
    IkiParmakListener::isHazir = false;
    // The screen's content: the screen on top, drawn without what floats
    // over it (the floating buttons, the assistant's tab and panel, toasts).
    QWidget* hedef = _kok ? _kok->window() : nullptr;
    if (auto* gezgin = qobject_cast<Gezgin*>(_kok); gezgin && gezgin->ust())
        hedef = gezgin->ust();
    const QByteArray png = hedef ? EkranYakalama::pngYakala(hedef) : QByteArray();
    SesHelper::ekranAlintisi();
    if (png.isEmpty()) {
        // Nothing captured: nothing to send, and no screen opens.
        IkiParmakListener::isHazir = true;
        return;
    }
    try {
        const QString ad = DilGenel::inst().ekranAlintisi() + QString::number(ZamanHelper::getTimeStamp()) + QStringLiteral(".png");
        MesajServis::inst()
            .dosyaGonder(Mesaj::dosya(ad), png)
            .then(QtFuture::Launch::Sync, [](const std::shared_ptr<Mesaj>&) {
                MesajEkran::ac();
                IkiParmakListener::isHazir = true;
            })
            // A send that fails (the attachment box full) is told, and the
            // next screenshot can be taken.
            .onFailed(this, [](const std::exception& e) {
                HataMetni::goster(e, QStringLiteral("EkranAlintisiDinleyici->ekranAlintisiGonder"));
                IkiParmakListener::isHazir = true;
            })
            .onCanceled([] { IkiParmakListener::isHazir = true; });
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("EkranAlintisiDinleyici->ekranAlintisiGonder"));
        IkiParmakListener::isHazir = true;
    }
}

#include "moc_EkranAlintisiDinleyici.cpp"
