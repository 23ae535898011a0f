#include "shell/parts/SecimGrupWidget.h"

#include "foundation/util/SayiExtension.h"
#include "languages/DilGenel.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/IsaretSatiri.h"
#include "shell/parts/Tema.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QFrame* ayrac(QWidget* parent)
{
    auto* a = new QFrame(parent);
    a->setFixedHeight(1);
    a->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::bolucu().name()));
    return a;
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
    QPixmap pm = Ikonlar::pixmap(Ikon::sagOk, Tema::soluk(), 24, ok->devicePixelRatioF());
    QTransform t;
    t.rotate(acik ? -90 : 90);
    ok->setPixmap(pm.transformed(t, Qt::SmoothTransformation));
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
    : QWidget(parent), _grup(std::move(grup)), _ek(std::move(ekGeriCagir))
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

    auto sonra = [this] {
        yenile();
        if (_grup->geriCagir)
            _grup->geriCagir();
        if (_ek)
            _ek();
        emit degisti();
    };
    connect(_baslik, &IsaretSatiri::tiklandi, this, [this] { setAcik(!isAcik()); });
    connect(_baslik, &IsaretSatiri::isaretDegisti, this, [this, sonra](bool deger) {
        _grup->hepsiniSec(deger);
        sonra();
    });
    // Folding a folded section goes up to the section around it.
    connect(_baslik, &IsaretSatiri::katlamaIstendi, this, [this](bool ac) {
        if (ac || isAcik())
            setAcik(ac);
        else
            emit ustBasligaGit();
    });
    for (qsizetype i = 0; i < _grup->itemler.size(); ++i) {
        if (i > 0)
            g->addWidget(ayrac(_govde));
        auto* s = itemYap(_grup->itemler.at(i), _govde);
        _satirlar.append(s);
        g->addWidget(s);
        connect(s, &IsaretSatiri::katlamaIstendi, this, [this](bool ac) {
            if (!ac)
                _baslik->setFocus(Qt::TabFocusReason);
        });
        connect(s, &IsaretSatiri::tiklandi, this, [this, i, sonra] {
            _grup->itemler[i].secili = !_grup->itemler[i].secili;
            sonra();
        });
        connect(s, &IsaretSatiri::isaretDegisti, this, [this, i, sonra](bool deger) {
            _grup->itemler[i].secili = deger;
            sonra();
        });
    }
    if (isSonAyrac && !_grup->itemler.isEmpty())
        g->addWidget(ayrac(_govde));
    setAcik(_grup->acik);
    yenile();
}

bool SecimGrupWidget::isAcik() const
{
    return !_govde->isHidden();
}

void SecimGrupWidget::setAcik(bool acik)
{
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
    for (qsizetype i = 0; i < _grup->gruplar.size(); ++i) {
        if (i > 0)
            g->addWidget(ayrac(_govde));
        // A change inside a member redraws the outer header too.
        auto* u = new SecimGrupWidget(_grup->gruplar.at(i), {}, false, _govde);
        connect(u, &SecimGrupWidget::degisti, this, [this] {
            _baslik->setIsaretli(_grup->isHepsiSecili());
        });
        connect(u, &SecimGrupWidget::ustBasligaGit, this, [this] { _baslik->setFocus(Qt::TabFocusReason); });
        _uyeler.append(u);
        g->addWidget(u);
    }
    setAcik(_grup->isListeAcik);
    yenile();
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
