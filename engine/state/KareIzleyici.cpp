/*
 * Holds one-shot callbacks until a paint event reaches their widget or a descendant, then queues
 * them on the event loop. Requests go into one shared list, and an application-wide event filter
 * scans it at each widget paint. The filter is removed once the list is empty and installed again
 * by the next request.
 */
#include "engine/state/KareIzleyici.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

struct Bekleyen {
    QPointer<QWidget> hedef;
    QPointer<QObject> baglam;
    std::function<void()> geriCagir;
};

// Watches paint events application-wide, but only while someone waits, so a
// page fully covered by opaque children still counts as drawn.
class Izleyici : public QObject
{
public:
    static Izleyici& inst()
    {
        static auto* izleyici = new Izleyici;
        return *izleyici;
    }

    void ekle(Bekleyen b)
    {
        _bekleyenler.push_back(std::move(b));
        if (!_kurulu && QCoreApplication::instance()) {
            QCoreApplication::instance()->installEventFilter(this);
            _kurulu = true;
        }
    }

    int sayi() const { return int(_bekleyenler.size()); }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() != QEvent::Paint || !nesne->isWidgetType())
            return false;
        auto* cizilen = static_cast<QWidget*>(nesne);
        std::vector<Bekleyen> hazir;
        for (auto it = _bekleyenler.begin(); it != _bekleyenler.end();) {
            // Entries whose widget or context died are dropped at the next paint of any widget;
            // until then sayi still counts them.
            if (it->hedef.isNull() || it->baglam.isNull()) {
                it = _bekleyenler.erase(it);
            } else if (it->hedef == cizilen || it->hedef->isAncestorOf(cizilen)) {
                hazir.push_back(std::move(*it));
                it = _bekleyenler.erase(it);
            } else {
                ++it;
            }
        }
        // As the timer's context, baglam cancels the call when it dies first; hedef may be another
        // object, so the lambda checks it again.
        for (auto& b : hazir) {
            // After the paint, from the event loop.
            QTimer::singleShot(0, b.baglam.data(), [b] {
                if (!b.hedef.isNull())
                    b.geriCagir();
            });
        }
        if (_bekleyenler.empty())
            _kaldir();
        return false;
    }

private:
    void _kaldir()
    {
        if (_kurulu && QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
        _kurulu = false;
    }

    std::vector<Bekleyen> _bekleyenler;
    bool _kurulu = false;
};

} // namespace

namespace KareIzleyici {

void sonrakiKaredenSonra(QWidget* hedef, QObject* baglam, std::function<void()> geriCagir)
{
    if (!hedef || !geriCagir)
        return;
    Izleyici::inst().ekle({hedef, baglam ? baglam : hedef, std::move(geriCagir)});
}

int bekleyenSayisi()
{
    return Izleyici::inst().sayi();
}

} // namespace KareIzleyici
