#include "shell/parts/AnimasyonluListe.h"

#include "languages/DilGenel.h"
#include "shell/parts/KayitBulunmuyor.h"

#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Holds one row; its height grows from 0 (insert) or shrinks to 0 (removal).
class SatirKabi : public QWidget
{
public:
    SatirKabi(QWidget* satir, QWidget* parent) : QWidget(parent), satir(satir)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(satir);
    }
    void buyu(int sureMs)
    {
        if (sureMs <= 0)
            return;
        const int hedef = sizeHint().height();
        auto* a = new QPropertyAnimation(this, "maximumHeight", this);
        a->setDuration(sureMs);
        a->setStartValue(0);
        a->setEndValue(hedef);
        a->setEasingCurve(QEasingCurve::OutCubic);
        connect(a, &QPropertyAnimation::finished, this, [this] { setMaximumHeight(QWIDGETSIZE_MAX); });
        setMaximumHeight(0);
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
    void kucul(int sureMs)
    {
        if (sureMs <= 1) {
            deleteLater();
            return;
        }
        auto* a = new QPropertyAnimation(this, "maximumHeight", this);
        a->setDuration(sureMs);
        a->setStartValue(height());
        a->setEndValue(0);
        a->setEasingCurve(QEasingCurve::InCubic);
        connect(a, &QPropertyAnimation::finished, this, &QObject::deleteLater);
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
    QWidget* satir;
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

    _alan = new QScrollArea(this);
    _alan->setObjectName(QStringLiteral("animasyonluListeAlani"));
    _alan->setWidgetResizable(true);
    _alan->setFrameShape(QFrame::NoFrame);
    _alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _icYap();
    // The list paints the ground of what holds it (the screen, a dialog's
    // card) under and below its rows: rows that go leave nothing behind.
    _alan->viewport()->setBackgroundRole(QPalette::Window);
    _alan->viewport()->setAutoFillBackground(true);
    _katman->addWidget(_alan);

    connect(_state, &AnimasyonluListeState::satirEklendi, this, &AnimasyonluListe::_eklendi);
    connect(_state, &AnimasyonluListeState::satirKaldirildi, this,
            [this](int sira, const KayitPtr&, int sureMs) { _kaldirildi(sira, sureMs); });
    connect(_state, &AnimasyonluListeState::hepsiYenilendi, this, [this] { _hepsi(false); });
    connect(_state, &AnimasyonluListeState::listeDegisti, this, [this] { _hepsi(true); });
    _bosGuncelle();
}

AnimasyonluListe::~AnimasyonluListe() = default;

void AnimasyonluListe::_icYap()
{
    // The scroll area keeps one outer part; the rows live in a holder inside
    // it that a long redraw swaps without reparenting (no restyling).
    if (!_alan->widget()) {
        auto* dis = new QWidget;
        dis->setObjectName(QStringLiteral("satirlarDis"));
        dis->setAttribute(Qt::WA_TranslucentBackground);
        dis->setAutoFillBackground(false);
        auto* l = new QVBoxLayout(dis);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        _alan->setWidget(dis);
    }
    QWidget* dis = _alan->widget();
    auto* ic = new QWidget(dis);
    ic->setObjectName(QStringLiteral("satirlar"));
    ic->setAttribute(Qt::WA_TranslucentBackground);
    ic->setAutoFillBackground(false);
    _satirDuzeni = new QVBoxLayout(ic);
    _satirDuzeni->setContentsMargins(0, 6, 0, 6);
    _satirDuzeni->setSpacing(0);
    _satirDuzeni->addStretch(1);
    static_cast<QVBoxLayout*>(dis->layout())->addWidget(ic);
    ic->show();
    _ic = ic;
}

QWidget* AnimasyonluListe::buildItem(const KayitPtr& kayit)
{
    QWidget* satir = _yapici ? _yapici(kayit) : new QWidget;
    return new SatirKabi(satir, _ic);
}

QList<QWidget*> AnimasyonluListe::satirlar() const
{
    QList<QWidget*> liste;
    for (QWidget* k : _kaplar)
        liste.append(static_cast<SatirKabi*>(k)->satir);
    return liste;
}

bool AnimasyonluListe::isBosGorunur() const
{
    return _bos->isVisibleTo(const_cast<AnimasyonluListe*>(this));
}

void AnimasyonluListe::_eklendi(int sira, int sureMs)
{
    // Below the rows drawn so far: the batches still to come draw it.
    if (sira > _kaplar.size())
        return;
    auto* kap = static_cast<SatirKabi*>(buildItem(_state->liste().at(sira)));
    // Rows still shrinking away sit in the layout too: place by the neighbour.
    const int yer = sira < _kaplar.size() ? _satirDuzeni->indexOf(_kaplar.at(sira)) : _satirDuzeni->count() - 1;
    _kaplar.insert(sira, kap);
    _satirDuzeni->insertWidget(yer, kap);
    kap->buyu(isVisible() ? sureMs : 0);
    _bosGuncelle();
}

void AnimasyonluListe::_kaldirildi(int sira, int sureMs)
{
    if (sira < 0)
        return;
    if (sira >= _kaplar.size())
        return; // not drawn yet; the batches still to come skip it
    auto* kap = static_cast<SatirKabi*>(_kaplar.takeAt(sira));
    kap->kucul(isVisible() ? sureMs : 0);
    _bosGuncelle();
}

void AnimasyonluListe::_hepsi(bool parcali)
{
    // Every row goes at once, shrinking ones included, and is drawn again.
    ++_cizimNesli;
    // Old rows leave the layout now and are deleted a batch per turn, so
    // that a long list does not hold up the first new rows.
    const bool bekletilen = _silinecekler.isEmpty();
    if (parcali && _satirDuzeni->count() > ilkParca) {
        // A long list is swapped for an empty holder. The old one is shrunk
        // to nothing rather than hidden: hiding or unlaying thousands of rows
        // costs tens of milliseconds per keystroke.
        QWidget* eski = _ic;
        _satirDuzeni->setEnabled(false);
        _alan->widget()->layout()->removeWidget(eski);
        eski->setGeometry(QRect());
        eski->lower();
        _silinecekler.append(eski);
        _icYap();
    }
    while (_satirDuzeni->count() > 1) {
        QLayoutItem* oge = _satirDuzeni->takeAt(0);
        if (QWidget* w = oge->widget()) {
            w->hide();
            _silinecekler.append(w);
        }
        delete oge;
    }
    _kaplar.clear();
    if (bekletilen && !_silinecekler.isEmpty())
        QTimer::singleShot(0, this, [this] { _eskileriSil(); });
    // The first screenful is drawn now, the rest a batch per event-loop
    // turn, so that a long list shows its first rows at once.
    _parcaCiz(parcali ? ilkParca : int(_state->liste().size()), _cizimNesli);
    _bosGuncelle();
}

void AnimasyonluListe::_parcaCiz(int adet, quint64 nesil)
{
    if (nesil != _cizimNesli)
        return;
    const auto& liste = _state->liste();
    const qsizetype son = std::min<qsizetype>(liste.size(), _kaplar.size() + adet);
    // One layout pass per batch: a row shown later by the layout would ask
    // for a pass of the whole list each.
    _satirDuzeni->setEnabled(false);
    for (qsizetype i = _kaplar.size(); i < son; ++i) {
        QWidget* kap = buildItem(liste.at(i));
        _kaplar.append(kap);
        _satirDuzeni->insertWidget(int(i), kap);
        kap->show();
    }
    _satirDuzeni->setEnabled(true);
    _satirDuzeni->activate();
    if (_kaplar.size() < liste.size())
        QTimer::singleShot(0, this, [this, nesil] { _parcaCiz(sonrakiParca, nesil); });
}

void AnimasyonluListe::_eskileriSil()
{
    int butce = sonrakiParca;
    while (butce > 0 && !_silinecekler.isEmpty()) {
        QWidget* w = _silinecekler.last().data();
        // An old holder loses its rows a batch at a time, then goes itself.
        const auto kaplar = w ? w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) : QList<QWidget*>{};
        for (qsizetype i = kaplar.size() - 1; i >= 0 && butce > 0; --i, --butce)
            delete kaplar.at(i);
        if (butce > 0) {
            _silinecekler.removeLast();
            delete w;
            --butce;
        }
    }
    if (!_silinecekler.isEmpty())
        QTimer::singleShot(0, this, [this] { _eskileriSil(); });
}

void AnimasyonluListe::_bosGuncelle()
{
    const bool bos = _state->liste().isEmpty();
    _bos->setVisible(bos);
    if (bos)
        _bos->raise();
    else
        _alan->raise();
}
