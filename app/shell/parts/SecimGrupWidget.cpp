#include "shell/parts/SecimGrupWidget.h"

#include "foundation/util/SayiExtension.h"
#include "languages/DilGenel.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/IsaretSatiri.h"
#include "shell/parts/Tema.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A 1-pixel rule in the divider colour that paints itself: a style sheet of
// its own would cost a style for every rule of a long section.
class SecimAyraci : public QWidget
{
public:
    explicit SecimAyraci(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Tema::bolucu()); }
};

QWidget* ayrac(QWidget* parent)
{
    return new SecimAyraci(parent);
}

IsaretSatiri* baslikYap(const QString& metin, bool katlanir, QWidget* parent)
{
    auto* b = new IsaretSatiri(IsaretSatiri::Tur::onayKutusu, metin, std::nullopt, parent);
    b->setSecimSatiri(katlanir);
    b->setObjectName(QStringLiteral("secimBaslik"));
    b->setBaslikFont(Tema::yazi(16, QFont::Medium));
    b->setYanMetin(QString()); // the count stands before the chevron
    return b;
}

IsaretSatiri* itemYap(const SecimItem& item, QWidget* parent)
{
    auto* s = new IsaretSatiri(IsaretSatiri::Tur::onayKutusu, item.metin, std::nullopt, parent);
    s->setObjectName(QStringLiteral("secimItem"));
    s->setSecimSatiri(false);
    if (item.yanMetin)
        s->setYanMetin(*item.yanMetin);
    return s;
}

// The chevron at the end of an expandable header.
QLabel* okYap(QWidget* parent)
{
    auto* ok = new QLabel(parent);
    ok->setFixedSize(24, 24);
    ok->setAttribute(Qt::WA_TransparentForMouseEvents);
    return ok;
}

void okCiz(QLabel* ok, bool acik)
{
    // Drawn once per look: a section of hundreds of groups shows as many chevrons.
    const qreal dpr = ok->devicePixelRatioF();
    const QString anahtar = QStringLiteral("secimOk:") + Tema::soluk().name(QColor::HexArgb) + u':'
                            + QString::number(dpr) + (acik ? u'a' : u'k');
    QPixmap pm;
    if (!QPixmapCache::find(anahtar, &pm)) {
        QTransform t;
        t.rotate(acik ? -90 : 90);
        pm = Ikonlar::pixmap(Ikon::sagOk, Tema::soluk(), 24, dpr).transformed(t, Qt::SmoothTransformation);
        QPixmapCache::insert(anahtar, pm);
    }
    ok->setPixmap(pm);
}

void basligaOkEkle(IsaretSatiri* baslik, QLabel* ok)
{
    static_cast<QHBoxLayout*>(baslik->layout())->addWidget(ok, 0, Qt::AlignVCenter);
}

} // namespace

QString secimAdetMetni(qsizetype adet)
{
    return SayiExtension::toAdetDil(adet, DilGenel::inst().adetOge(), DilGenel::inst().adetOgeCogul());
}

// --- SecimListeWidget ------------------------------------------------------

SecimListeWidget::SecimListeWidget(SecimGrupPtr grup, QWidget* parent) : QWidget(parent), _grup(std::move(grup))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    _baslik = baslikYap(_grup->baslik, false, this);
    l->addWidget(_baslik);
    l->addWidget(ayrac(this));
    connect(_baslik, &IsaretSatiri::tiklandi, this, [this] {
        _grup->hepsiniSec(!_grup->isHepsiSecili());
        yenile();
        if (_grup->geriCagir)
            _grup->geriCagir();
    });
    connect(_baslik, &IsaretSatiri::isaretDegisti, this, [this](bool deger) {
        _grup->hepsiniSec(deger);
        yenile();
        if (_grup->geriCagir)
            _grup->geriCagir();
    });
    for (qsizetype i = 0; i < _grup->itemler.size(); ++i) {
        if (i > 0)
            l->addWidget(ayrac(this));
        auto* s = itemYap(_grup->itemler.at(i), this);
        _satirlar.append(s);
        l->addWidget(s);
        connect(s, &IsaretSatiri::tiklandi, this, [this, i] {
            _grup->itemler[i].secili = !_grup->itemler[i].secili;
            yenile();
            if (_grup->geriCagir)
                _grup->geriCagir();
        });
        connect(s, &IsaretSatiri::isaretDegisti, this, [this, i](bool deger) {
            _grup->itemler[i].secili = deger;
            yenile();
            if (_grup->geriCagir)
                _grup->geriCagir();
        });
    }
    yenile();
}

void SecimListeWidget::yenile()
{
    _baslik->setIsaretli(_grup->isHepsiSecili());
    _baslik->setYanMetin(_grup->adetMetni ? _grup->adetMetni(_grup->itemler.size()) : secimAdetMetni(_grup->itemler.size()));
    for (qsizetype i = 0; i < _satirlar.size() && i < _grup->itemler.size(); ++i)
        _satirlar.at(i)->setIsaretli(_grup->itemler.at(i).secili);
}

// --- SecimGrupWidget -------------------------------------------------------

SecimGrupWidget::SecimGrupWidget(SecimGrupPtr grup, std::function<void()> ekGeriCagir, bool isSonAyrac, QWidget* parent)
    : QWidget(parent), _grup(std::move(grup)), _ek(std::move(ekGeriCagir)), _isSonAyrac(isSonAyrac)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    _baslik = baslikYap(_grup->baslik, true, this);
    _ok = okYap(_baslik);
    basligaOkEkle(_baslik, _ok);
    l->addWidget(_baslik);
    _govde = new QWidget(this);
    auto* g = new QVBoxLayout(_govde);
    // Items inset 16 at the start and 4 at the end.
    g->setContentsMargins(16, 0, 4, 0);
    g->setSpacing(0);
    l->addWidget(_govde);

    connect(_baslik, &IsaretSatiri::tiklandi, this, [this] { setAcik(!isAcik()); });
    connect(_baslik, &IsaretSatiri::isaretDegisti, this, [this](bool deger) {
        _grup->hepsiniSec(deger);
        _degisti();
    });
    // Folding a folded section goes up to the section around it.
    connect(_baslik, &IsaretSatiri::katlamaIstendi, this, [this](bool ac) {
        if (ac || isAcik())
            setAcik(ac);
        else
            emit ustBasligaGit();
    });
    setAcik(_grup->acik);
    yenile();
}

void SecimGrupWidget::_degisti()
{
    yenile();
    if (_grup->geriCagir)
        _grup->geriCagir();
    if (_ek)
        _ek();
    emit degisti();
}

void SecimGrupWidget::_satirlariKur()
{
    // The rows are made when the section first opens: a folded section costs
    // its header alone, however many items it holds.
    if (_satirlarKuruldu)
        return;
    _satirlarKuruldu = true;
    auto* g = static_cast<QVBoxLayout*>(_govde->layout());
    // Rows made now would come last in the window's Tab order; Up and Down
    // walk that order, so they go right after the header.
    QWidget* onceki = _baslik;
    for (qsizetype i = 0; i < _grup->itemler.size(); ++i) {
        if (i > 0)
            g->addWidget(ayrac(_govde));
        auto* s = itemYap(_grup->itemler.at(i), _govde);
        _satirlar.append(s);
        g->addWidget(s);
        QWidget::setTabOrder(onceki, s);
        onceki = s;
        connect(s, &IsaretSatiri::katlamaIstendi, this, [this](bool ac) {
            if (!ac)
                _baslik->setFocus(Qt::TabFocusReason);
        });
        connect(s, &IsaretSatiri::tiklandi, this, [this, i] {
            _grup->itemler[i].secili = !_grup->itemler[i].secili;
            _degisti();
        });
        connect(s, &IsaretSatiri::isaretDegisti, this, [this, i](bool deger) {
            _grup->itemler[i].secili = deger;
            _degisti();
        });
    }
    if (_isSonAyrac && !_grup->itemler.isEmpty())
        g->addWidget(ayrac(_govde));
    yenile();
}

bool SecimGrupWidget::isAcik() const
{
    return !_govde->isHidden();
}

void SecimGrupWidget::setAcik(bool acik)
{
    if (acik)
        _satirlariKur();
    _govde->setVisible(acik);
    okCiz(_ok, acik);
}

void SecimGrupWidget::yenile()
{
    _baslik->setIsaretli(_grup->isHepsiSecili());
    _baslik->setYanMetin(_grup->adetMetni ? _grup->adetMetni(_grup->itemler.size()) : secimAdetMetni(_grup->itemler.size()));
    for (qsizetype i = 0; i < _satirlar.size() && i < _grup->itemler.size(); ++i)
        _satirlar.at(i)->setIsaretli(_grup->itemler.at(i).secili);
}

// --- SecimGrup2Widget ------------------------------------------------------

SecimGrup2Widget::SecimGrup2Widget(std::shared_ptr<SecimGrup2> grup, QWidget* parent)
    : QWidget(parent), _grup(std::move(grup))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    _baslik = baslikYap(_grup->baslik, true, this);
    _ok = okYap(_baslik);
    basligaOkEkle(_baslik, _ok);
    l->addWidget(_baslik);
    _govde = new QWidget(this);
    auto* g = new QVBoxLayout(_govde);
    g->setContentsMargins(16, 0, 4, 0);
    g->setSpacing(0);
    l->addWidget(_govde);

    connect(_baslik, &IsaretSatiri::tiklandi, this, [this] { setAcik(!isAcik()); });
    connect(_baslik, &IsaretSatiri::katlamaIstendi, this, &SecimGrup2Widget::setAcik);
    connect(_baslik, &IsaretSatiri::isaretDegisti, this, [this](bool deger) {
        _grup->hepsiniSec(deger);
        yenile();
        if (_grup->geriCagir)
            _grup->geriCagir();
    });
    _uyeleriYap(true);
    setAcik(_grup->isListeAcik);
    yenile();
}

void SecimGrup2Widget::_uyeleriYap(bool ilk)
{
    const qsizetype bas = _uyeler.size();
    // The first header made tells how many of them fill the screen.
    if (bas < _grup->gruplar.size() && _uyeYuksekligi == 0) {
        _uyeYap(bas);
        _uyeYuksekligi = std::max(1, _uyeler.last()->sizeHint().height()) + 1;
    }
    const qsizetype son = std::min(_grup->gruplar.size(), bas + _ekranlikUye(ilk));
    for (qsizetype i = _uyeler.size(); i < son; ++i)
        _uyeYap(i);
    _uyelerYapildi = true;
    if (isVisible())
        _sonrakiniIste();
}

void SecimGrup2Widget::_uyeYap(qsizetype i)
{
    auto* g = static_cast<QVBoxLayout*>(_govde->layout());
    if (i > 0)
        g->addWidget(ayrac(_govde));
    // A change inside a member redraws the outer header too.
    auto* u = new SecimGrupWidget(_grup->gruplar.at(i), {}, false, _govde);
    connect(u, &SecimGrupWidget::degisti, this, [this] {
        _baslik->setIsaretli(_grup->isHepsiSecili());
    });
    connect(u, &SecimGrupWidget::ustBasligaGit, this, [this] { _baslik->setFocus(Qt::TabFocusReason); });
    // A member made after the first ones would come last in the window's
    // Tab order, which Up and Down walk: it goes right after the member
    // before it.
    if (i > 0 && _uyelerYapildi) {
        SecimGrupWidget* onceki = _uyeler.last();
        const QList<IsaretSatiri*> satirlar = onceki->itemSatirlari();
        QWidget::setTabOrder(satirlar.isEmpty() ? onceki->baslikSatiri() : satirlar.last(), u->baslikSatiri());
    }
    _uyeler.append(u);
    g->addWidget(u);
}

void SecimGrup2Widget::_sonrakiniIste()
{
    // The rest follows a screen at a time once the first screen is drawn:
    // posted at low priority, a batch waits for the frame and for a key
    // typed meanwhile, so that a grade of 250 classes shows at once.
    if (_sonrakiIstendi || _uyeler.size() >= _grup->gruplar.size())
        return;
    _sonrakiIstendi = true;
    QCoreApplication::postEvent(this, new QEvent(sonrakiUyelerOlayi()), Qt::LowEventPriority);
}

QEvent::Type SecimGrup2Widget::sonrakiUyelerOlayi()
{
    static const auto tur = static_cast<QEvent::Type>(QEvent::registerEventType());
    return tur;
}

bool SecimGrup2Widget::event(QEvent* e)
{
    if (e->type() == sonrakiUyelerOlayi()) {
        _sonrakiIstendi = false;
        _uyeleriYap(false);
        return true;
    }
    return QWidget::event(e);
}

void SecimGrup2Widget::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    _sonrakiniIste();
}

qsizetype SecimGrup2Widget::_ekranlikUye(bool ilk) const
{
    // The first batch fills the window below where the section starts, and
    // reaches past its end, so that the section does not grow when the next
    // batch comes.
    const QWidget* pencere = window();
    int yukseklik = screen() ? screen()->availableGeometry().height() : 1080;
    if (pencere != this && pencere->isVisible()) {
        yukseklik = pencere->height();
        if (ilk && parentWidget())
            yukseklik -= std::max(0, parentWidget()->mapTo(pencere, QPoint()).y());
    }
    return std::max(yukseklik, 0) / std::max(1, _uyeYuksekligi) + 2;
}

bool SecimGrup2Widget::isAcik() const
{
    return !_govde->isHidden();
}

void SecimGrup2Widget::setAcik(bool acik)
{
    _govde->setVisible(acik);
    okCiz(_ok, acik);
}

void SecimGrup2Widget::yenile()
{
    _baslik->setIsaretli(_grup->isHepsiSecili());
    _baslik->setYanMetin(_grup->adetMetni ? _grup->adetMetni(_grup->gruplar.size()) : secimAdetMetni(_grup->gruplar.size()));
    for (SecimGrupWidget* u : _uyeler)
        u->yenile();
}

#include "moc_SecimGrupWidget.cpp"
