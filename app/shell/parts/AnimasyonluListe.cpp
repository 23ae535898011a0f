#include "shell/parts/AnimasyonluListe.h"

#include "languages/DilGenel.h"
#include "shell/parts/Item.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/OdakCercevesi.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <utility>

// The scrolling area of the list: it reports size and scroll changes and
// the rows' own layout changes to the list, which places the rows.
class AnimasyonluListeAlani : public QAbstractScrollArea
{
public:
    explicit AnimasyonluListeAlani(AnimasyonluListe* liste) : QAbstractScrollArea(liste), _liste(liste)
    {
        setObjectName(QStringLiteral("animasyonluListeAlani"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The list paints the ground of what holds it (the screen, a dialog's
        // card) under and below its rows: rows that go leave nothing behind.
        viewport()->setBackgroundRole(QPalette::Window);
        viewport()->setAutoFillBackground(true);
    }

protected:
    bool viewportEvent(QEvent* e) override
    {
        if (e->type() == QEvent::Resize) {
            _liste->_genislikDegisti();
            _liste->_yerlestir();
        }
        return QAbstractScrollArea::viewportEvent(e);
    }
    void scrollContentsBy(int, int) override { _liste->_yerlestir(); }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (_liste->_tus(e)) {
            e->accept();
            return;
        }
        QAbstractScrollArea::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QAbstractScrollArea::focusInEvent(e);
        // Reached from the keyboard (or given back after a dialog): the
        // current row shows, the first one in view when there is none yet.
        // A window coming to the front keeps what the list showed before.
        const Qt::FocusReason neden = e->reason();
        if (neden != Qt::ActiveWindowFocusReason)
            _liste->_klavyeIle = neden != Qt::MouseFocusReason;
        _liste->_isaretiYerlestir();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QAbstractScrollArea::focusOutEvent(e);
        _liste->_isaretiYerlestir();
    }
    bool focusNextPrevChild(bool sonraki) override
    {
        const bool sonuc = QAbstractScrollArea::focusNextPrevChild(sonraki);
        // A row part taking the focus comes into view.
        QWidget* w = QApplication::focusWidget();
        while (w && w->parentWidget() != viewport())
            w = w->parentWidget();
        if (w) {
            const int i = _liste->_kapSirasi(w);
            if (i >= 0)
                _liste->_girisiGoster(i);
        }
        return sonuc;
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A row whose content changed may want another height.
        if (e->type() == QEvent::LayoutRequest)
            _liste->_yerlestirSonra();
        // A row pressed with the mouse becomes the current one, unmarked.
        if (e->type() == QEvent::MouseButtonPress) {
            if (auto* satir = qobject_cast<QWidget*>(o)) {
                const int i = _liste->_kapSirasi(satir->parentWidget());
                if (i >= 0 && !_liste->_girisler[size_t(i)].gidiyor) {
                    _liste->_klavyeIle = false;
                    _liste->_guncelYap(_liste->_gosterilenSirasi(i), false);
                }
            }
        }
        return QAbstractScrollArea::eventFilter(o, e);
    }

private:
    AnimasyonluListe* _liste;
};

namespace {

// The focus mark of the current row: the focus ring's look, over the row.
class OdakIsareti : public QWidget
{
public:
    explicit OdakIsareti(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("satirOdakIsareti"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        OdakCercevesi::halkaCiz(p, QRectF(rect()));
    }
};

} // namespace

AnimasyonluListe::AnimasyonluListe(ListeAnahtari& anahtar, SatirYapici satirYapici, std::optional<QString> kayitAdi,
                                   QWidget* bosParca, QWidget* parent)
    : QWidget(parent), _state(new AnimasyonluListeState(this)), _yapici(std::move(satirYapici))
{
    anahtar._bagla(_state);
    _katman = new QStackedLayout(this);
    _katman->setStackingMode(QStackedLayout::StackAll);

    _bos = bosParca ? bosParca : new KayitBulunmuyor(DilGenel::inst().itemBulunmuyor(kayitAdi.value_or(QString())));
    _bos->setParent(this);
    _katman->addWidget(_bos);

    _alan = new AnimasyonluListeAlani(this);
    _alan->setFocusPolicy(Qt::StrongFocus);
    _alan->setProperty(OdakCercevesi::kendiIsaretiOzelligi, true);
    _katman->addWidget(_alan);
    _isaret = new OdakIsareti(_alan->viewport());

    connect(_state, &AnimasyonluListeState::satirEklendi, this, &AnimasyonluListe::_eklendi);
    connect(_state, &AnimasyonluListeState::satirKaldirildi, this,
            [this](int sira, const KayitPtr&, int sureMs) { _kaldirildi(sira, sureMs); });
    connect(_state, &AnimasyonluListeState::hepsiYenilendi, this, [this] { _hepsi(false); });
    connect(_state, &AnimasyonluListeState::listeDegisti, this, [this] { _hepsi(false); });
    connect(_state, &AnimasyonluListeState::suzuldu, this, [this] { _hepsi(true); });
    _bosGuncelle();
}

AnimasyonluListe::~AnimasyonluListe()
{
    // The rows go while the list they report to is still whole.
    delete _alan;
    _alan = nullptr;
}

QScrollBar* AnimasyonluListe::kaydirmaCubugu() const
{
    return _alan->verticalScrollBar();
}

QWidget* AnimasyonluListe::gorunum() const
{
    return _alan->viewport();
}

QList<QWidget*> AnimasyonluListe::satirlar() const
{
    QList<QWidget*> liste;
    for (int i = _canliIlk; i < _canliSon; ++i) {
        const Giris& g = _girisler[size_t(i)];
        if (g.satir && !g.gidiyor)
            liste.append(g.satir);
    }
    return liste;
}

QWidget* AnimasyonluListe::satir(int sira) const
{
    const int i = _girisSirasi(sira);
    return i >= 0 && size_t(i) < _girisler.size() ? _girisler[size_t(i)].satir : nullptr;
}

bool AnimasyonluListe::isBosGorunur() const
{
    return _bos->isVisibleTo(const_cast<AnimasyonluListe*>(this));
}

void AnimasyonluListe::gosterSira(int sira)
{
    const int i = _girisSirasi(sira);
    if (i >= 0 && size_t(i) < _girisler.size())
        _girisiGoster(i);
}

void AnimasyonluListe::setGuncelSira(int sira)
{
    _guncelYap(sira, true);
}

void AnimasyonluListe::setAltBosluk(int bosluk)
{
    if (bosluk == _altBosluk)
        return;
    _altBosluk = std::max(0, bosluk);
    _yerlestir();
}

void AnimasyonluListe::_guncelYap(int sira, bool goster)
{
    const int adet = int(_state->adet());
    if (adet == 0 || sira < 0) {
        _guncel = -1;
        _guncelKayit = nullptr;
        _isaretiYerlestir();
        return;
    }
    _guncel = std::min(sira, adet - 1);
    _guncelKayit = _state->kayit(_guncel).get();
    if (goster) {
        const int i = _girisSirasi(_guncel);
        if (size_t(i) < _girisler.size())
            _girisiGoster(i);
    }
    _isaretiYerlestir();
}

int AnimasyonluListe::_gorunenIlk()
{
    if (_state->adet() == 0)
        return -1;
    _ustleriHesapla();
    const int y = _alan->verticalScrollBar()->value();
    // The first entry whose bottom lies below the top of the view.
    const auto it = std::upper_bound(_ustler.begin() + 1, _ustler.end(), y);
    int i = int(it - (_ustler.begin() + 1));
    while (size_t(i) < _girisler.size() && _girisler[size_t(i)].gidiyor)
        ++i;
    if (size_t(i) >= _girisler.size())
        return int(_state->adet()) - 1;
    return _gosterilenSirasi(i);
}

void AnimasyonluListe::_isaretiYerlestir()
{
    if (!_isaret)
        return;
    // A list reached from the keyboard has a current row once it has rows.
    if (_guncel < 0 && _klavyeIle && _alan->hasFocus() && _state->adet() > 0) {
        _guncel = _gorunenIlk();
        _guncelKayit = _guncel < 0 ? nullptr : _state->kayit(_guncel).get();
    }
    QWidget* kap = nullptr;
    if (_klavyeIle && _alan->hasFocus() && _guncel >= 0) {
        const int i = _girisSirasi(_guncel);
        if (size_t(i) < _girisler.size())
            kap = _girisler[size_t(i)].kap;
    }
    if (!kap || kap->isHidden()) {
        _isaret->hide();
        return;
    }
    _isaret->setGeometry(kap->geometry().intersected(_alan->viewport()->rect().adjusted(0, -2, 0, 2)));
    _isaret->show();
    _isaret->raise();
}

bool AnimasyonluListe::_tus(QKeyEvent* e)
{
    const auto kip = e->modifiers() & ~Qt::KeypadModifier;
    const int adet = int(_state->adet());
    if (kip == Qt::ShiftModifier && e->key() == Qt::Key_F10)
        return _istek(SatirIstegi::menu);
    if (kip != Qt::NoModifier)
        return false;
    int hedef = -2;
    switch (e->key()) {
    case Qt::Key_Up:
        hedef = _guncel < 0 ? _gorunenIlk() : std::max(0, _guncel - 1);
        break;
    case Qt::Key_Down:
        hedef = _guncel < 0 ? _gorunenIlk() : std::min(adet - 1, _guncel + 1);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        hedef = _sayfaKaydir(e->key() == Qt::Key_PageDown);
        break;
    case Qt::Key_Home:
        _alan->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        hedef = 0;
        break;
    case Qt::Key_End:
        _alan->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        hedef = adet - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return _istek(SatirIstegi::ac);
    case Qt::Key_Menu:
        return _istek(SatirIstegi::menu);
    case Qt::Key_Delete:
        return _istek(SatirIstegi::sil);
    case Qt::Key_Space:
        return _istek(SatirIstegi::sec);
    default:
        return false;
    }
    _klavyeIle = true;
    if (adet > 0)
        _guncelYap(hedef, true);
    return true;
}

int AnimasyonluListe::_sayfaKaydir(bool asagi)
{
    // A screen on; the current row keeps its place on the screen.
    QScrollBar* cubuk = _alan->verticalScrollBar();
    _ustleriHesapla();
    int yer = kenarBoslugu;
    if (_guncel >= 0) {
        const int i = _girisSirasi(_guncel);
        if (size_t(i) < _girisler.size())
            yer = std::clamp(_ustler[size_t(i)] - cubuk->value(), 0, std::max(0, _alan->viewport()->height() - 1));
    }
    cubuk->triggerAction(asagi ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
    _ustleriHesapla();
    const int y = cubuk->value() + yer;
    const auto it = std::upper_bound(_ustler.begin() + 1, _ustler.end(), y);
    int i = std::min(int(it - (_ustler.begin() + 1)), int(_girisler.size()) - 1);
    while (i > 0 && _girisler[size_t(i)].gidiyor)
        --i;
    return i < 0 ? -1 : _gosterilenSirasi(i);
}

bool AnimasyonluListe::_istek(SatirIstegi istek)
{
    if (_guncel < 0 || _guncel >= int(_state->adet()))
        return false;
    _klavyeIle = true;
    _guncelYap(_guncel, true);
    // Held: the screen's work may redraw the list.
    const KayitPtr kayit = _state->kayit(_guncel);
    if (_isleyici && _isleyici(kayit, istek))
        return true;
    QWidget* satir = this->satir(_guncel);
    auto* item = qobject_cast<Item*>(satir);
    if (istek == SatirIstegi::ac) {
        if (item)
            item->tikla();
        else if (auto* b = qobject_cast<QAbstractButton*>(satir))
            b->click();
        else
            return false;
        return true;
    }
    if (istek == SatirIstegi::menu && item && item->kaydirma() && item->kaydirma()->isKaydirilabilir()) {
        // The end actions slide out (the start ones when there are none);
        // the focus goes to the first one shown.
        KaydirmaliSatir* k = item->kaydirma();
        k->ac(-1, false);
        if (k->acikTaraf() == 0)
            k->ac(1, false);
        for (QWidget* d : k->eylemDugmeleri()) {
            if (d->isVisibleTo(k)) {
                d->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return true;
    }
    return false;
}

void AnimasyonluListe::_girisiGoster(int i)
{
    _ustleriHesapla();
    QScrollBar* cubuk = _alan->verticalScrollBar();
    const int h = _alan->viewport()->height();
    const int ust = _ustler[size_t(i)];
    const int alt = _ustler[size_t(i) + 1];
    if (ust < cubuk->value())
        cubuk->setValue(ust - kenarBoslugu);
    else if (alt > cubuk->value() + h)
        cubuk->setValue(std::min(ust, alt - h + kenarBoslugu));
}

int AnimasyonluListe::_girisSirasi(int sira) const
{
    if (_gidenAdet == 0)
        return sira;
    int kalan = sira;
    for (size_t i = 0; i < _girisler.size(); ++i) {
        if (_girisler[i].gidiyor)
            continue;
        if (kalan == 0)
            return int(i);
        --kalan;
    }
    return int(_girisler.size());
}

int AnimasyonluListe::_gosterilenSirasi(int i) const
{
    if (_gidenAdet == 0)
        return i;
    int sira = i;
    for (int k = 0; k < i; ++k) {
        if (_girisler[size_t(k)].gidiyor)
            --sira;
    }
    return sira;
}

int AnimasyonluListe::_kapSirasi(const QWidget* kap) const
{
    for (int i = _canliIlk; i < _canliSon; ++i) {
        if (_girisler[size_t(i)].kap == kap)
            return i;
    }
    return -1;
}

int AnimasyonluListe::_girisYuksekligi(const Giris& g) const
{
    const int tam = g.yukseklik >= 0 ? g.yukseklik : _tahmin;
    return g.oran >= 1.0f ? tam : int(std::lround(tam * g.oran));
}

void AnimasyonluListe::_ustleriHesapla()
{
    if (!_ustlerKirli && _ustler.size() == _girisler.size() + 1)
        return;
    _ustler.resize(_girisler.size() + 1);
    int y = kenarBoslugu;
    for (size_t i = 0; i < _girisler.size(); ++i) {
        _ustler[i] = y;
        y += _girisYuksekligi(_girisler[i]);
    }
    _ustler.back() = y;
    _ustlerKirli = false;
}

int AnimasyonluListe::_olc(QWidget* satir) const
{
    const int w = _alan->viewport()->width();
    int h = satir->hasHeightForWidth() ? satir->heightForWidth(w) : -1;
    if (h <= 0)
        h = satir->sizeHint().height();
    h = std::clamp(h, satir->minimumHeight(), satir->maximumHeight());
    return std::max(h, 1);
}

void AnimasyonluListe::_canliKaydir(int i, int fark)
{
    if (_canliIlk >= _canliSon)
        return;
    if (fark > 0) {
        if (i <= _canliIlk) {
            ++_canliIlk;
            ++_canliSon;
        } else if (i < _canliSon) {
            ++_canliSon;
        }
    } else {
        if (i < _canliIlk) {
            --_canliIlk;
            --_canliSon;
        } else if (i < _canliSon) {
            --_canliSon;
        }
    }
}

void AnimasyonluListe::_yap(int i)
{
    Giris& g = _girisler[size_t(i)];
    const KayitPtr& kayit = _state->kayit(_gosterilenSirasi(i));
    Q_ASSERT(kayit.get() == g.kayit);
    QWidget* kap = nullptr;
    QWidget* satir = nullptr;
    while (!_havuz.empty() && !kap) {
        auto [k, s] = _havuz.back();
        _havuz.pop_back();
        if (_yenileyici(s, kayit)) {
            kap = k;
            satir = s;
        } else {
            _kabiBirak(k, s);
        }
    }
    if (!kap) {
        kap = new QWidget(_alan->viewport());
        kap->setObjectName(QStringLiteral("satirKabi"));
        satir = _yapici ? _yapici(kayit) : new QWidget;
        satir->setParent(kap);
        kap->ensurePolished();
        satir->installEventFilter(_alan);
    }
    g.kap = kap;
    g.satir = satir;
    // Counted so far with its last height or the estimate.
    const int sayilan = g.yukseklik >= 0 ? g.yukseklik : _tahmin;
    const int h = _olc(satir);
    g.yukseklik = h;
    if (h != sayilan)
        _ustlerKirli = true;
    if (h != _tahmin) {
        _tahmin = h;
        _ustlerKirli = true;
    }
    if (_canliIlk >= _canliSon) {
        _canliIlk = i;
        _canliSon = i + 1;
    } else {
        _canliIlk = std::min(_canliIlk, i);
        _canliSon = std::max(_canliSon, i + 1);
    }
}

void AnimasyonluListe::_birak(int i, bool havuza)
{
    Giris& g = _girisler[size_t(i)];
    if (!g.kap)
        return;
    QWidget* kap = std::exchange(g.kap, nullptr);
    QWidget* satir = std::exchange(g.satir, nullptr);
    if (havuza && _yenileyici) {
        _animasyonlariBitir(kap);
        _havuz.emplace_back(kap, satir);
    } else {
        _kabiBirak(kap, satir);
    }
    if (!g.gidiyor && g.oran < 1.0f) {
        g.oran = 1.0f;
        _ustlerKirli = true;
    }
}

void AnimasyonluListe::_animasyonlariBitir(QWidget* kap)
{
    // A running grow or shrink ends with its row, or before the row shows
    // another record.
    for (QVariantAnimation* a : kap->findChildren<QVariantAnimation*>()) {
        disconnect(a, nullptr, this, nullptr);
        a->stop();
    }
}

void AnimasyonluListe::_kabiBirak(QWidget* kap, QWidget* satir)
{
    // The row may be inside one of its own signals, so it goes from the
    // event loop.
    _animasyonlariBitir(kap);
    satir->removeEventFilter(_alan);
    kap->hide();
    kap->deleteLater();
}

void AnimasyonluListe::_havuzuBosalt()
{
    for (const auto& [kap, satir] : std::exchange(_havuz, {}))
        _kabiBirak(kap, satir);
}

void AnimasyonluListe::_genislikDegisti()
{
    const int w = _alan->viewport()->width();
    if (w == _genislik)
        return;
    _genislik = w;
    // Wrapped rows change height with the width: made rows are measured
    // again, the others count with the estimate until they are made.
    for (Giris& g : _girisler)
        g.yukseklik = g.satir ? _olc(g.satir) : -1;
    _ustlerKirli = true;
}

void AnimasyonluListe::_yenidenOlc()
{
    for (int i = _canliIlk; i < _canliSon; ++i) {
        Giris& g = _girisler[size_t(i)];
        if (!g.satir)
            continue;
        const int h = _olc(g.satir);
        if (h != g.yukseklik) {
            g.yukseklik = h;
            _ustlerKirli = true;
        }
    }
}

void AnimasyonluListe::_yerlestirSonra()
{
    if (_sonraBekliyor)
        return;
    _sonraBekliyor = true;
    QTimer::singleShot(0, this, [this] {
        _sonraBekliyor = false;
        _yenidenOlc();
        if (_ustlerKirli)
            _yerlestir();
    });
}

void AnimasyonluListe::_yerlestir()
{
    if (_yerlestiriyor)
        return;
    _yerlestiriyor = true;
    QWidget* vp = _alan->viewport();
    QScrollBar* cubuk = _alan->verticalScrollBar();
    const int w = vp->width();
    const int h = std::max(vp->height(), 1);
    // Near the view: half a screen above and below is made ahead; rows
    // within a whole screen more are kept for scrolling back.
    const int yakin = std::max(h / 2, 100);
    const int uzak = yakin + h;
    auto aralik = [this](int ust, int alt) {
        const auto bas = _ustler.begin();
        const int ilk = int(std::upper_bound(bas + 1, _ustler.end(), ust) - (bas + 1));
        const int son = int(std::lower_bound(bas, _ustler.end() - 1, alt) - bas);
        return std::pair{std::min(ilk, son), son};
    };
    int y = 0;
    // The rows in view are made now, those near it one event-loop turn
    // later (unless the list changes again before). Made rows may measure
    // other than the estimate: the range is taken again until the heights hold.
    const int payi = _yakinlariYap ? yakin : 0;
    _yakinlariYap = false;
    for (int tur = 0; tur < 4; ++tur) {
        _ustleriHesapla();
        cubuk->setRange(0, std::max(0, _ustler.back() + _state->sonraGelecek() * _tahmin + kenarBoslugu + _altBosluk - h));
        cubuk->setPageStep(h);
        cubuk->setSingleStep(std::max(20, _tahmin / 2));
        y = cubuk->value();
        if (tur == 0) {
            // Rows that went far from the view (a scroll, a filter that
            // moved their records) show the records coming into it.
            const auto [tutIlk, tutSon] = aralik(y - uzak, y + h + uzak);
            for (int i = _canliIlk; i < _canliSon; ++i) {
                if ((i < tutIlk || i >= tutSon) && !_girisler[size_t(i)].gidiyor)
                    _birak(i);
            }
        }
        const auto [ilk, son] = aralik(y - payi, y + h + payi);
        for (int i = ilk; i < son; ++i) {
            const Giris& g = _girisler[size_t(i)];
            if (!g.kap && !g.gidiyor)
                _yap(i);
        }
        if (!_ustlerKirli)
            break;
    }
    _ustleriHesapla();
    const auto [tutIlk, tutSon] = aralik(y - uzak, y + h + uzak);
    int yeniIlk = int(_girisler.size());
    int yeniSon = 0;
    for (int i = _canliIlk; i < _canliSon; ++i) {
        Giris& g = _girisler[size_t(i)];
        if (!g.kap)
            continue;
        if ((i < tutIlk || i >= tutSon) && !g.gidiyor) {
            _birak(i);
            continue;
        }
        yeniIlk = std::min(yeniIlk, i);
        yeniSon = std::max(yeniSon, i + 1);
    }
    _canliIlk = yeniIlk < yeniSon ? yeniIlk : 0;
    _canliSon = yeniIlk < yeniSon ? yeniSon : 0;
    _ustleriHesapla(); // a dropped row that was growing counts in full again
    for (int i = _canliIlk; i < _canliSon; ++i) {
        Giris& g = _girisler[size_t(i)];
        if (!g.kap)
            continue;
        const size_t s = size_t(i);
        // The holder clips a row that is growing in or shrinking away.
        g.kap->setGeometry(0, _ustler[s] - y, w, _ustler[s + 1] - _ustler[s]);
        g.satir->setGeometry(0, 0, w, g.yukseklik);
        if (g.kap->isHidden()) {
            g.satir->show();
            g.kap->show();
        }
    }
    if (payi == 0) {
        const auto [yakinIlk, yakinSon] = aralik(y - yakin, y + h + yakin);
        for (int i = yakinIlk; i < yakinSon; ++i) {
            if (!_girisler[size_t(i)].kap && !_girisler[size_t(i)].gidiyor) {
                _yakinSonra();
                break;
            }
        }
    }
    // Rows left over wait hidden for the rows near the view, made one turn
    // later; otherwise they go.
    if (_yakinBekliyor) {
        for (const auto& [kap, satir] : _havuz)
            kap->hide();
    } else {
        _havuzuBosalt();
    }
    _isaretiYerlestir();
    _yerlestiriyor = false;
}

void AnimasyonluListe::_yakinSonra()
{
    if (_yakinBekliyor)
        return;
    _yakinBekliyor = true;
    QTimer::singleShot(0, this, [this] {
        _yakinBekliyor = false;
        _yakinlariYap = true;
        _yerlestir();
    });
}

void AnimasyonluListe::_eklendi(int sira, int sureMs)
{
    if (_guncel >= sira)
        ++_guncel;
    const int i = _girisSirasi(sira);
    _girisler.insert(_girisler.begin() + i, Giris{_state->kayit(sira).get()});
    _canliKaydir(i, +1);
    _ustlerKirli = true;
    _ustleriHesapla();
    QWidget* vp = _alan->viewport();
    const int y = _alan->verticalScrollBar()->value();
    const bool gorunur = _ustler[size_t(i)] < y + vp->height() && _ustler[size_t(i)] + _tahmin > y;
    if (isVisible() && sureMs > 0 && gorunur) {
        // A row coming in where the user looks grows from nothing.
        _yap(i);
        Giris& g = _girisler[size_t(i)];
        g.oran = 0.0f;
        _ustlerKirli = true;
        QWidget* kap = g.kap;
        auto* a = new QVariantAnimation(kap);
        a->setDuration(sureMs);
        a->setStartValue(0.0);
        a->setEndValue(1.0);
        a->setEasingCurve(QEasingCurve::OutCubic);
        connect(a, &QVariantAnimation::valueChanged, this, [this, kap](const QVariant& v) {
            const int k = _kapSirasi(kap);
            if (k < 0)
                return;
            _girisler[size_t(k)].oran = v.toFloat();
            _ustlerKirli = true;
            _yerlestir();
        });
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
    _yerlestir();
    _bosGuncelle();
}

void AnimasyonluListe::_kaldirildi(int sira, int sureMs)
{
    if (sira < 0)
        return;
    // The row after a removed current one takes its place.
    if (_guncel > sira) {
        --_guncel;
    } else if (_guncel == sira) {
        const int adet = int(_state->adet());
        _guncel = adet == 0 ? -1 : std::min(sira, adet - 1);
        _guncelKayit = _guncel < 0 ? nullptr : _state->kayit(_guncel).get();
    }
    const int i = _girisSirasi(sira);
    if (size_t(i) >= _girisler.size())
        return;
    Giris& g = _girisler[size_t(i)];
    const bool gorunur = g.kap && g.kap->isVisible() && g.kap->geometry().intersects(_alan->viewport()->rect());
    if (isVisible() && sureMs > 1 && gorunur) {
        // The row stays while it shrinks away, no longer a shown record.
        g.gidiyor = true;
        ++_gidenAdet;
        QWidget* kap = g.kap;
        auto* a = new QVariantAnimation(kap);
        a->setDuration(sureMs);
        a->setStartValue(1.0);
        a->setEndValue(0.0);
        a->setEasingCurve(QEasingCurve::InCubic);
        connect(a, &QVariantAnimation::valueChanged, this, [this, kap](const QVariant& v) {
            const int k = _kapSirasi(kap);
            if (k < 0)
                return;
            _girisler[size_t(k)].oran = v.toFloat();
            _ustlerKirli = true;
            _yerlestir();
        });
        connect(a, &QVariantAnimation::finished, this, [this, kap] {
            const int k = _kapSirasi(kap);
            if (k < 0)
                return;
            _yerlestirmeden([&] {
                _birak(k);
                _girisler.erase(_girisler.begin() + k);
                --_gidenAdet;
                _canliKaydir(k, -1);
            });
            _ustlerKirli = true;
            _yerlestir();
        });
        a->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        _yerlestirmeden([&] {
            _birak(i);
            _girisler.erase(_girisler.begin() + i);
            _canliKaydir(i, -1);
        });
        _ustlerKirli = true;
        _yerlestir();
    }
    _bosGuncelle();
}

void AnimasyonluListe::_hepsi(bool satirlariKoru)
{
    _yerlestirmeden([&] { _girisleriYenile(satirlariKoru); });
    _yerlestir();
    _bosGuncelle();
}

void AnimasyonluListe::_girisleriYenile(bool satirlariKoru)
{
    // Every row goes at once, shrinking ones included, and the rows near
    // the view are made again; records kept in place keep their heights.
    // After a filter, the made rows of records still shown are moved to
    // their new places instead (a filter changes no record).
    if (!satirlariKoru)
        _havuzuBosalt(); // a redraw shows no record in a row made before it
    QHash<const Esitlenebilir*, int> canli;
    for (int i = _canliIlk; i < _canliSon; ++i) {
        const Giris& g = _girisler[size_t(i)];
        if (satirlariKoru && g.kap && !g.gidiyor && g.oran >= 1.0f)
            canli.insert(g.kayit, i);
        else
            _birak(i, satirlariKoru);
    }
    // The entries of the last list but one are filled again: a long list
    // does not take fresh memory at every filter.
    std::vector<Giris> yeni;
    yeni.swap(_eskiGirisler);
    yeni.clear();
    yeni.resize(size_t(_state->adet()));
    int ilk = int(yeni.size());
    int son = 0;
    size_t e = 0;
    int guncel = -1;
    for (size_t i = 0; i < yeni.size(); ++i) {
        Giris& y = yeni[i];
        y.kayit = _state->kayit(qsizetype(i)).get();
        if (y.kayit == _guncelKayit)
            guncel = int(i);
        if (!canli.isEmpty()) {
            if (const auto it = canli.constFind(y.kayit); it != canli.constEnd()) {
                Giris& g = _girisler[size_t(*it)];
                y.kap = std::exchange(g.kap, nullptr);
                y.satir = std::exchange(g.satir, nullptr);
                y.yukseklik = g.yukseklik;
                ilk = std::min(ilk, int(i));
                son = std::max(son, int(i) + 1);
                canli.erase(it);
            }
        }
        while (e < _girisler.size() && _girisler[e].gidiyor)
            ++e;
        if (y.yukseklik < 0 && e < _girisler.size() && _girisler[e].kayit == y.kayit)
            y.yukseklik = _girisler[e].yukseklik;
        ++e;
    }
    // Rows of records no longer shown go, or show records the filter brought.
    for (const int i : std::as_const(canli))
        _birak(i);
    _girisler.swap(yeni);
    yeni.clear();
    _eskiGirisler.swap(yeni);
    if (_eskiGirisler.capacity() < _girisler.size()) {
        // Room for a list as long as this one, written once now: the next
        // filter of a long list finds its memory ready.
        _eskiGirisler.resize(_girisler.size());
        _eskiGirisler.clear();
    }
    _gidenAdet = 0;
    // The current record keeps the mark where it went; when it is gone, the
    // record now at its place takes it.
    if (_guncel >= 0 && guncel < 0 && !_girisler.empty())
        guncel = std::min(_guncel, int(_girisler.size()) - 1);
    _guncel = _girisler.empty() ? -1 : guncel;
    _guncelKayit = _guncel < 0 ? nullptr : _girisler[size_t(_guncel)].kayit;
    _canliIlk = ilk < son ? ilk : 0;
    _canliSon = ilk < son ? son : 0;
    _ustlerKirli = true;
}

void AnimasyonluListe::_bosGuncelle()
{
    const bool bos = _state->adet() == 0;
    _bos->setVisible(bos);
    // A list without rows has nothing to mark: Tab passes it by.
    _alan->setFocusPolicy(bos ? Qt::NoFocus : Qt::StrongFocus);
    if (bos)
        _bos->raise();
    else
        _alan->raise();
}

#include "moc_AnimasyonluListe.cpp"
