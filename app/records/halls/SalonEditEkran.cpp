#include "records/halls/SalonEditEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/util/ListeExtension.h"
#include "languages/Dil.h"
#include "records/halls/BlokWidget.h"
#include "records/liste/EditBaslikCubugu.h"
#include "shell/parts/AcilirMenu.h"
#include "shell/parts/FormAlani.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/BottomDialog.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/WidgetSilici.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// About a dozen desks in a block; a longer block scrolls up and down.
constexpr int enFazlaDuzenYuksekligi = 480;

// The blocks' own frame: as wide as the card leaves it and as high as the
// blocks, up to a bound; beyond either the blocks scroll inside it, so that a
// hall of many blocks never widens the form past the window.
class BlokKaydirmasi : public QScrollArea
{
public:
    BlokKaydirmasi()
    {
        setObjectName(QStringLiteral("blokKaydirmasi"));
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        // Its fields take the focus; the frame itself would show none.
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override
    {
        const QSize ic = widget() ? widget()->sizeHint() : QSize(0, 0);
        int yukseklik = std::min(ic.height(), enFazlaDuzenYuksekligi);
        // The sideways bar takes its height under the blocks, not from them.
        if (ic.width() > viewport()->width())
            yukseklik += horizontalScrollBar()->sizeHint().height();
        return {ic.width(), yukseklik + 2 * frameWidth()};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QScrollArea::resizeEvent(e);
        // Whether the sideways bar shows follows the width.
        updateGeometry();
    }
};

} // namespace

SalonEditEkran::SalonEditEkran()
{
    setAd(QStringLiteral("SalonEditEkran"));
    _c = controllerEkle(new SalonEditController);
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    auto* menu = qobject_cast<QToolButton*>(AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::dahaFazla, Qt::white)));
    auto* acilir = new QMenu(menu);
    acilir->addAction(Ikonlar::al(Ikon::ayar, palette().color(QPalette::Text)), g.ayarlar(), this, [this] {
        QTimer::singleShot(0, this, [this] { ayarDialog(); });
    });
    AcilirMenu::bagla(menu, acilir);
    QVBoxLayout* iy = _kur(_c, d.salon(), QList<QWidget*>{menu});

    auto* form = new QWidget;
    auto* fy = new QVBoxLayout(form);
    FormAlani::Secenekler secerek;
    secerek.rakam = true;
    secerek.secerekAc = true;
    fy->addLayout(_sinifSubeSatiri(_c, form, _sinif, _sube));
    _konum = new FormAlani(d.okulIcindekiKonumu(), _c->konumAlani, {}, [this](const QString& t) { _c->konumDegisti(t); }, form);
    _sira = new FormAlani(d.bloktakiSiraSayisi(), _c->siraAlani, &SalonEditController::siraSayisiKurali,
                          [this](const QString& t) { _c->siraAdediDegisti(t); }, secerek, form);
    _blok = new FormAlani(d.blokSayisi(), _c->blokSayisiAlani, &SalonEditController::blokSayisiKurali,
                          [this](const QString& t) { _c->blokSayisiDegisti(t); }, secerek, form);
    fy->addWidget(_konum);
    auto* s3 = new QHBoxLayout;
    s3->addWidget(_sira, 1, Qt::AlignTop);
    s3->addWidget(_blok, 1, Qt::AlignTop);
    fy->addLayout(s3);
    iy->addWidget(new Cerceve(form, g.itemBilgileri(d.salon())));

    auto* baslik = new QWidget;
    auto* by = new QHBoxLayout(baslik);
    by->setContentsMargins(0, 0, 0, 0);
    auto* yerlesim = new QLabel(d.sinifYerlesimi(), baslik);
    _kapasite = new QLabel(baslik);
    _kapasite->setObjectName(QStringLiteral("kapasite"));
    for (QLabel* l : {yerlesim, _kapasite})
        l->setStyleSheet(QStringLiteral("color:%1;font-weight:500;").arg(Tema::ikincil().name()));
    by->addWidget(yerlesim);
    by->addStretch();
    by->addWidget(_kapasite);
    _duzen = new QWidget;
    _duzen->setObjectName(QStringLiteral("duzen"));
    auto* dy = new QVBoxLayout(_duzen);
    dy->setContentsMargins(0, 0, 0, 0);
    _kaydirma = new BlokKaydirmasi;
    _kaydirma->hide();
    dy->addWidget(_kaydirma);
    iy->addWidget(new Cerceve(_duzen, std::nullopt, baslik));
    iy->addStretch();

    new Gozlemci(this, [this] {
        _kapasite->setText(ListeExtension::toDizDil({DilGenel::inst().kapasite(), QString::number(_c->kapasite.deger())}));
    });
    new Gozlemci(this, [this] {
        _c->kayitSurumu.deger();
        _duzeniCiz();
    });
    _formBagla(_c, {_sinif, _sube, _sira, _blok});
}

int SalonEditEkran::siraResmiSayisi() const
{
    return int(_duzen->findChildren<QLabel*>(QStringLiteral("sira")).size());
}

void SalonEditEkran::_duzeniCiz()
{
    const QList<SalonBlokEntity>& bloklar = _c->kayit.bloklar;
    // While the same blocks stay, only the desk pictures of each block change,
    // so that the field being typed in keeps its focus.
    const bool yeniden = _cizilenBlok != bloklar.size() || !_bloklar;
    if (yeniden) {
        // Out of the scroll area first, which would delete it at once.
        if (_kaydirma->widget() == _bloklar)
            _kaydirma->takeWidget();
        WidgetSilici::sonraSil(_bloklar);
        _bloklar = nullptr;
        _blokAlanlari.clear();
        _blokWidgetlari.clear();
        _cizilenBlok = int(bloklar.size());
        _kaydirma->setVisible(!bloklar.isEmpty());
        if (bloklar.isEmpty())
            return;
        _bloklar = new QWidget;
        auto* y = new QVBoxLayout(_bloklar);
        auto* tahta = new QLabel(Dil::inst().yaziTahtasi(), _bloklar);
        tahta->setAlignment(Qt::AlignCenter);
        tahta->setStyleSheet(QStringLiteral("background:#2e7d32;color:white;border-radius:8px;padding:6px 24px;"));
        y->addWidget(tahta, 0, Qt::AlignHCenter);
        auto* satir = new QHBoxLayout;
        satir->setSpacing(8);
        satir->addStretch();
        for (int i = 0; i < bloklar.size(); ++i) {
            auto* blok = new BlokWidget([this, i](const QString& t) { _c->blokSiraDegisti(i, t); }, _bloklar);
            _blokWidgetlari.append(blok);
            _blokAlanlari.append(blok->alan());
            satir->addWidget(blok, 0, Qt::AlignTop);
            // Blocks stand in pairs; the seam after an odd block (left to right).
            const bool bosluk = i != bloklar.size() - 1 && (Tema::sagdanSola() ? i % 2 == 0 : i % 2 == 1);
            if (bosluk)
                satir->addSpacing(36);
        }
        satir->addStretch();
        y->addLayout(satir);
        _kaydirma->setWidget(_bloklar);
    }
    for (int i = 0; i < _blokWidgetlari.size() && i < bloklar.size(); ++i)
        _blokWidgetlari.at(i)->goster(bloklar.at(i).siraSayisi);
    // The frame's height follows the desks drawn.
    _kaydirma->updateGeometry();
}

void SalonEditEkran::ayarDialog()
{
    SalonEditController* c = _c;
    BottomDialog::goster(DilGenel::inst().ayarlar(), {[c]() -> QObject* {
                             return new TamsayiAyarWidget(c->ayar.varsayilanSiraAdedi(), Dil::inst().varsayilanSiraAdedi(),
                                                          [c](int v) { c->varsayilanSiraAyari(v); }, nullptr,
                                                          Dil::inst().siralar());
                         }});
}

#include "moc_SalonEditEkran.cpp"
