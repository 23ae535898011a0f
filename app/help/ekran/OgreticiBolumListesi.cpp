#include "help/ekran/OgreticiBolumListesi.h"

#include "help/ekran/OgreticiCipleri.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/Tema.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The frame's card: 10 from the sides, 20 above the head, 5 below the end;
// inside it the chips keep 8 from the card's edges and 6 from each other.
constexpr int kenar = 10;
constexpr int ust = 20;
constexpr int alt = 5;
constexpr int icKenar = 8;
constexpr int aralik = 6;
constexpr int yaricap = 6;

// A piece of a frame: it paints its share of the card (the rounded top, the
// sides, the rounded bottom), so the pieces stacked make one card.
class CerceveParcasi : public QWidget
{
public:
    CerceveParcasi(const QString& ad, bool ilk, bool son) : _ilk(ilk), _son(son) { setObjectName(ad); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal bas = _ilk ? ust : -2 * yaricap;
        const qreal bit = _son ? height() - alt : height() + 2 * yaricap;
        const QRectF kart(kenar, bas, width() - 2 * kenar, bit - bas);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        Tema::golgeCiz(p, kart, yaricap, 3, QColor(0, 0, 0, 50), QPointF(0, 1));
        p.setPen(Qt::NoPen);
        p.setBrush(Tema::kart());
        p.drawRoundedRect(kart, yaricap, yaricap);
    }

private:
    bool _ilk;
    bool _son;
};

} // namespace

OgreticiBolumListesi::OgreticiBolumListesi(QWidget* parent) : QWidget(parent)
{
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    _liste = new AnimasyonluListe(_anahtar, [this](const KayitPtr& k) { return _satirYap(k); }, std::nullopt, new QWidget, this);
    _liste->setObjectName(QStringLiteral("liste"));
    y->addWidget(_liste);
    _liste->gorunum()->installEventFilter(this);
    _olcu = OgreticiCipleri::cipYap(QString(), this);
    _olcu->hide();
}

void OgreticiBolumListesi::goster(QList<Bolum> bolumler, const QString& not_)
{
    _bolumler = std::move(bolumler);
    _not = not_;
    _kur();
}

bool OgreticiBolumListesi::eventFilter(QObject* nesne, QEvent* olay)
{
    // Another width wraps the chips otherwise: the lines are split again once
    // the list has taken its new size.
    if (nesne == _liste->gorunum() && olay->type() == QEvent::Resize && _liste->gorunum()->width() != _genislik
        && !_kurBekliyor) {
        _kurBekliyor = true;
        QTimer::singleShot(0, this, [this] {
            _kurBekliyor = false;
            if (_liste->gorunum()->width() != _genislik)
                _kur();
        });
    }
    return QWidget::eventFilter(nesne, olay);
}

int OgreticiBolumListesi::_cipGenisligi(const QString& baslik)
{
    auto it = _genislikler.constFind(baslik);
    if (it != _genislikler.constEnd())
        return *it;
    _olcu->setText(baslik);
    const int w = _olcu->sizeHint().width();
    _genislikler.insert(baslik, w);
    return w;
}

void OgreticiBolumListesi::_kur()
{
    using Tur = Kayit::Tur;
    _genislik = _liste->gorunum()->width();
    // The room for chips on a line, as the flowing chips of a frame have it.
    const int oda = std::max(1, _genislik - 2 * (kenar + icKenar));
    QList<KayitPtr> kayitlar;
    if (!_not.isEmpty()) {
        auto k = std::make_shared<Kayit>(Tur::not_, QString());
        k->metin = _not;
        kayitlar << k;
    }
    for (const Bolum& b : std::as_const(_bolumler)) {
        auto satir = std::make_shared<Kayit>(Tur::satir, b.ad);
        satir->metin = b.baslik;
        satir->ilk = true;
        int x = 0;
        for (const Cip& c : b.cipler) {
            const int w = std::min(_cipGenisligi(c.baslik), oda);
            if (x > 0 && x + w > oda) {
                kayitlar << satir;
                satir = std::make_shared<Kayit>(Tur::satir, b.ad);
                x = 0;
            }
            satir->cipler << c;
            x += w + aralik;
        }
        satir->son = true;
        kayitlar << satir;
    }
    _liste->state()->goster(kayitlar);
}

QWidget* OgreticiBolumListesi::_satirYap(const KayitPtr& kayit)
{
    using Tur = Kayit::Tur;
    const auto* k = static_cast<const Kayit*>(kayit.get());
    if (k->tur == Tur::not_) {
        auto* not_ = new QLabel(k->metin);
        not_->setObjectName(QStringLiteral("cevrimdisiNotu"));
        not_->setWordWrap(true);
        not_->setAlignment(Qt::AlignCenter);
        not_->setContentsMargins(16, 16, 16, 16);
        // On a card of its own: the list may lie over a dark backdrop (the
        // assistant panel), where body text alone would not be read.
        not_->setStyleSheet(QStringLiteral("QLabel#cevrimdisiNotu{color:%1;background:%2;border-radius:12px;}")
                                .arg(Tema::yazi().name(), Tema::kart().name()));
        return not_;
    }
    auto* parca = new CerceveParcasi(k->bolum, k->ilk, k->son);
    auto* y = new QVBoxLayout(parca);
    y->setSpacing(0);
    y->setContentsMargins(kenar, k->ilk ? ust : 0, kenar, k->son ? alt : 0);
    if (k->ilk) {
        auto* b = new QLabel(k->metin, parca);
        b->setObjectName(QStringLiteral("cerceveBaslik"));
        b->setFont(Tema::yazi(15, QFont::Medium));
        b->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::ikincil().name()));
        b->setContentsMargins(11, 11, 8, 5);
        b->setAlignment(Tema::bas(Qt::AlignVCenter));
        y->addWidget(b);
        QColor ayrac = Tema::ikincil();
        ayrac.setAlpha(60);
        auto* a = new QFrame(parca);
        a->setFixedHeight(1);
        a->setStyleSheet(QStringLiteral("background: %1;").arg(ayrac.name(QColor::HexArgb)));
        y->addWidget(a);
    }
    // Between two lines half the chips' spacing on each: stacked, the lines
    // keep the margins and spacing of one frame's flowing chips.
    const int yarim = aralik / 2;
    auto* cipler = new OgreticiCipleri(parca);
    cipler->layout()->setContentsMargins(icKenar, k->ilk ? icKenar : yarim, icKenar, k->son ? icKenar : yarim);
    for (const Cip& c : k->cipler)
        cipler->ekle(c.baslik, c.eylem);
    y->addWidget(cipler);
    return parca;
}

#include "moc_OgreticiBolumListesi.cpp"
