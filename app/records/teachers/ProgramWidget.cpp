#include "records/teachers/ProgramWidget.h"

#include "engine/state/Gozlemci.h"
#include "engine/state/OdakDonusu.h"
#include "foundation/log/LogHelper.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/teachers/OgretmenEditController.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/ListeDialog.h"
#include "shell/parts/WidgetSilici.h"
#include "shell/parts/Tema.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int gunGenisligi = 100;
constexpr int hucreGenisligi = 60;
constexpr int satirYuksekligi = 40;

// The cell's border: one line between cells and around the grid. Each cell
// draws its end and bottom side, the first row and column also the outer
// ones, so that neighbours do not double the line; a line thinner than a
// pixel would not show at all on a desktop screen.
QString kenarStili(int satir, int sutun)
{
    const QColor kenar = Tema::koyu() ? QColor(255, 255, 255, 90) : QColor(0, 0, 0, 90);
    const int ust = satir == 0 ? 1 : 0;
    const int bas = sutun == 0 ? 1 : 0;
    const int sol = Tema::sagdanSola() ? 1 : bas;
    const int sag = Tema::sagdanSola() ? bas : 1;
    return QStringLiteral("border-style:solid;border-color:rgba(%1,%2,%3,%4);border-width:%5px %6px 1px %7px;")
        .arg(kenar.red())
        .arg(kenar.green())
        .arg(kenar.blue())
        .arg(kenar.alpha())
        .arg(ust)
        .arg(sag)
        .arg(sol);
}

} // namespace

ProgramWidget::ProgramWidget(OgretmenEditController* c, QWidget* parent) : QWidget(parent), _c(c)
{
    auto* baslik = new QWidget;
    auto* by = new QHBoxLayout(baslik);
    by->setContentsMargins(0, 0, 0, 0);
    _baslik = new QLabel(Dil::inst().haftalikDersProgrami(), baslik);
    _baslik->setObjectName(QStringLiteral("programBasligi"));
    by->addWidget(_baslik);
    by->addStretch();
    _adet = new QLabel(baslik);
    _adet->setObjectName(QStringLiteral("hucreSayisi"));
    by->addWidget(_adet);
    _kap = new QWidget;
    auto* ky = new QVBoxLayout(_kap);
    ky->setContentsMargins(0, 0, 0, 0);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(new Cerceve(_kap, std::nullopt, baslik));
    new Gozlemci(this, [this] {
        const DilGenel& g = DilGenel::inst();
        _adet->setText(SayiExtension::toAdetDil(_c->hucreSayisi.deger(), g.adetOge(), g.adetOgeCogul()));
    });
    new Gozlemci(this, [this] {
        _c->kayitSurumu.deger();
        ciz();
    });
}

QPushButton* ProgramWidget::hucre(int gun, int saat) const
{
    return _izgara ? _izgara->findChild<QPushButton*>(QStringLiteral("h%1_%2").arg(gun).arg(saat)) : nullptr;
}

void ProgramWidget::ciz()
{
    // The cell with the focus is made anew: the new one takes it, ring and all.
    const OdakDonusu donus = _izgara ? OdakDonusu::simdiki(_izgara) : OdakDonusu();
    // A cell's click or key redraws the grid while the cell is inside its
    // signal or event: the old grid goes later, and out of the scroll area
    // first, which would delete it at once.
    if (auto* alan = _kap->findChild<QScrollArea*>(); alan && alan->widget() == _izgara)
        alan->takeWidget();
    WidgetSilici::sonraSil(_izgara);
    _izgara = new QWidget;
    _duzen = new QGridLayout(_izgara);
    _duzen->setSpacing(0);
    const int n = std::max(0, _c->gosterilenDersSayisi());
    auto hucreYap = [&](QLabel* w, int en, int satir, int sutun) {
        w->setFixedSize(en, satirYuksekligi);
        w->setStyleSheet(kenarStili(satir, sutun) + QStringLiteral("padding:0 6px;"));
    };
    auto* bos = new QLabel(_izgara);
    hucreYap(bos, gunGenisligi, 0, 0);
    _duzen->addWidget(bos, 0, 0);
    for (int s = 1; s <= n; ++s) {
        auto* l = new QLabel(QString::number(s), _izgara);
        l->setAlignment(Qt::AlignCenter);
        hucreYap(l, hucreGenisligi, 0, s);
        _duzen->addWidget(l, 0, s);
    }
    const QString renk = Tema::koyu() ? QStringLiteral("white") : Tema::ana().name();
    // An empty cell stays blank (a week of "Select" drowns the classes); the
    // pointer and a faint tint on hover tell that it can be clicked.
    const QColor a = Tema::ana();
    const QString uzerinde = QStringLiteral("QPushButton:hover{background:rgba(%1,%2,%3,%4);}")
                                 .arg(a.red())
                                 .arg(a.green())
                                 .arg(a.blue())
                                 .arg(Tema::koyu() ? 60 : 24);
    for (int gun = 0; gun < 7; ++gun) {
        auto* ad = new QLabel(ZamanHelper::getGunAd(gun + 1), _izgara);
        ad->setAlignment(Tema::bas());
        hucreYap(ad, gunGenisligi, gun + 1, 0);
        _duzen->addWidget(ad, gun + 1, 0);
        for (int s = 1; s <= n; ++s) {
            const auto p = _c->kayit.getOgretmenProgram(gun, s);
            auto* h = new QPushButton(p ? p->sinifSube : QString(), _izgara);
            h->setObjectName(QStringLiteral("h%1_%2").arg(gun).arg(s));
            h->setFlat(true);
            h->setCursor(Qt::PointingHandCursor);
            if (!p)
                h->setToolTip(DilGenel::inst().sec());
            h->setFixedSize(hucreGenisligi, satirYuksekligi);
            h->setStyleSheet(QStringLiteral("QPushButton{%1%2}").arg(
                                 p ? QStringLiteral("font-weight:bold;font-size:18px;color:%1;").arg(renk)
                                   : QStringLiteral("font-size:11px;"),
                                 kenarStili(gun + 1, s))
                             + uzerinde);
            connect(h, &QPushButton::clicked, this, [this, gun, s] { sinifSecimDialog(gun, s); });
            h->setAccessibleName(ZamanHelper::getGunAd(gun + 1) + QLatin1Char(' ') + QString::number(s));
            h->installEventFilter(this);
            _duzen->addWidget(h, gun + 1, s);
        }
    }
    auto* alan = _kap->findChild<QScrollArea*>();
    if (!alan) {
        alan = new QScrollArea(_kap);
        alan->setFrameShape(QFrame::NoFrame);
        alan->setAlignment(Qt::AlignCenter);
        alan->setMinimumHeight(8 * satirYuksekligi + 24);
        // Its cells take the focus; the frame would be a Tab stop of its own
        // whose Enter saves the form.
        alan->setFocusPolicy(Qt::NoFocus);
        _kap->layout()->addWidget(alan);
    }
    alan->setWidget(_izgara);
    // Shown now, so that its current cell can take the focus at once.
    _izgara->show();
    _guncelYap(_gun, _saat);
    if (donus.hedef())
        if (QPushButton* h = hucre(_gun, _saat))
            donus.yerine(h).ver();
}

void ProgramWidget::_guncelYap(int gun, int saat)
{
    const int n = std::max(0, _c->gosterilenDersSayisi());
    _gun = std::clamp(gun, 0, 6);
    _saat = std::clamp(saat, 1, std::max(1, n));
    // One Tab stop: only the current cell takes the focus from Tab.
    if (_izgara)
        for (QPushButton* h : _izgara->findChildren<QPushButton*>())
            h->setFocusPolicy(h->objectName() == QStringLiteral("h%1_%2").arg(_gun).arg(_saat) ? Qt::StrongFocus
                                                                                                 : Qt::ClickFocus);
}

bool ProgramWidget::eventFilter(QObject* nesne, QEvent* olay)
{
    auto* h = qobject_cast<QPushButton*>(nesne);
    if (!h || !_izgara || h->parentWidget() != _izgara)
        return QWidget::eventFilter(nesne, olay);
    if (olay->type() == QEvent::FocusIn) {
        // A cell clicked, or reached otherwise, becomes the current one.
        const QStringList yer = h->objectName().mid(1).split(QLatin1Char('_'));
        if (yer.size() == 2)
            _guncelYap(yer.at(0).toInt(), yer.at(1).toInt());
    } else if (olay->type() == QEvent::KeyPress && h->hasFocus()) {
        if (_tus(static_cast<QKeyEvent*>(olay)))
            return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

bool ProgramWidget::_tus(QKeyEvent* e)
{
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int n = _c->gosterilenDersSayisi();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int gun = _gun;
    int saat = _saat;
    switch (e->key()) {
    case Qt::Key_Up:
        --gun;
        break;
    case Qt::Key_Down:
        ++gun;
        break;
    case Qt::Key_Left:
        saat += rtl ? 1 : -1;
        break;
    case Qt::Key_Right:
        saat += rtl ? -1 : 1;
        break;
    case Qt::Key_Home:
        saat = 1;
        break;
    case Qt::Key_End:
        saat = n;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The cell's choice, not the form's save.
        sinifSecimDialog(_gun, _saat);
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (_c->kayit.getOgretmenProgram(_gun, _saat))
            _c->programKaldir(_gun, _saat);
        return true;
    default:
        return false;
    }
    if (gun < 0 || gun > 6 || saat < 1 || saat > n)
        return true;
    _guncelYap(gun, saat);
    if (QPushButton* h = hucre(gun, saat)) {
        // A keyboard reason: the ring shows on the cell.
        h->setFocus(Qt::TabFocusReason);
        if (auto* alan = _kap->findChild<QScrollArea*>())
            alan->ensureWidgetVisible(h, 0, 0);
    }
    return true;
}

void ProgramWidget::sinifSecimDialog(int gun, int saat)
{
    const DilGenel& g = DilGenel::inst();
    const auto p = _c->kayit.getOgretmenProgram(gun, saat);
    QStringList parcalar{ZamanHelper::getGunAd(gun + 1),
                         SayiExtension::toInciDil(saat, g.adetinciSaat())};
    if (p)
        parcalar << QStringLiteral("\n") + p->sinifSube;
    if (Tema::sagdanSola())
        std::reverse(parcalar.begin(), parcalar.end());
    // The program's own list dialog inside the window, the current class
    // marked; choosing closes it.
    MenuElemanListe secenekler;
    MenuElemanPtr secili;
    if (p)
        secenekler.append(MenuEleman::yap(QString(), g.kaldir()));
    for (const QString& s : _c->siniflar) {
        secenekler.append(MenuEleman::yap(s, s));
        if (p && p->sinifSube == s)
            secili = secenekler.last();
    }
    // The cell that opened the choice is made anew by a change: the new one
    // takes the focus back.
    const OdakDonusu donus = OdakDonusu::simdiki(_izgara);
    MenuElemanPtr secilen;
    try {
        // Without students there is no class to choose: the dialog says so.
        secilen = ListeDialog::radioDialog(parcalar.join(QLatin1Char(' ')), secenekler, g.iptal(), true, secili,
                                           Dil::inst().sinifYokOgrenciEkleyin());
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromStdString(e.what()), QStringLiteral("ProgramWidget->sinifSecimDialog"));
        return;
    }
    // Cancel and a click outside answer the marked class: nothing changes.
    if (!secilen || secilen == secili)
        return;
    const QString sinif = secilen->deger.toString();
    if (sinif.isEmpty())
        _c->programKaldir(gun, saat);
    else
        _c->programSecildi(gun, saat, sinif);
    if (QPushButton* h = hucre(gun, saat); h && donus.hedef())
        donus.yerine(h).ver();
}

#include "moc_ProgramWidget.cpp"
