/*
 * Builds the plan editor's widgets and ties them to one PlanEditController, which holds the state
 * that the page widgets and this screen share. The constructor hands the controller its callbacks
 * for choosing teachers, opening reports and leaving. The route argument follows at the first
 * show, before the base class handles it. A page change goes through the controller: the keys call
 * sayfayaGit, and sayfaSinyali comes back to slide the stack. Two Gozlemci blocks keep the title
 * and the busy overlay in step with the controller's values.
 */
#include "plans/edit/PlanEditEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "plans/dagitim/StandartDagitimDialoglari.h"
#include "plans/edit/ButtonlarWidget.h"
#include "plans/edit/DerslerWidget.h"
#include "plans/edit/OgretmenlerWidget.h"
#include "plans/edit/PlanWidget.h"
#include "plans/edit/SalonlarWidget.h"
#include "records/students/OgrenciWidget.h"
#include "reports/screens/RaporAkisi.h"
#include "records/teachers/OgretmenListeController.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Loader.h"
#include "shell/parts/Tema.h"
#include "shell/parts/EkranParcalari.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The static flag lets every editor's constructor call this: the first call installs both builders
// and later ones return at once. Neither builder captures a screen, so they stay usable after the
// editor that installed them is closed.
void PlanEditEkran::dagitimParcalariniKur()
{
    static bool kuruldu = false;
    if (kuruldu)
        return;
    kuruldu = true;
    StandartDagitimDialoglari::parcaYapicilariniKur(
        [](const QList<const OgrenciEntity*>& ogrenciler) -> ParcaFabrikasi {
            // The returned factory may run after the caller's pointer list is gone, so it captures
            // copies of the students rather than the pointers.
            QList<OgrenciEntity> kopyalar;
            for (const OgrenciEntity* o : ogrenciler)
                kopyalar.append(*o);
            return [kopyalar]() -> QObject* {
                auto* alan = new QScrollArea;
                alan->setWidgetResizable(true);
                alan->setMinimumSize(380, 260);
                auto* govde = new QWidget;
                auto* y = new QVBoxLayout(govde);
                for (const OgrenciEntity& o : kopyalar)
                    y->addWidget(new OgrenciWidget(std::make_shared<OgrenciEntity>(o), govde));
                // The stretch takes the spare height, so a short list of students stays at the top
                // of the scroll area.
                y->addStretch();
                alan->setWidget(govde);
                return alan;
            };
        },
        [](const QList<OnaySatiri>& satirlar) -> ParcaFabrikasi {
            return [satirlar]() -> QObject* {
                auto* w = new QWidget;
                auto* y = new QVBoxLayout(w);
                y->setContentsMargins(0, 0, 0, 0);
                for (const OnaySatiri& s : satirlar) {
                    // A gap line has no text: it only adds its own height to the layout, and the
                    // loop moves on before a label is made.
                    if (s.tur == OnaySatiri::Tur::bosluk) {
                        y->addSpacing(s.yukseklik);
                        continue;
                    }
                    auto* l = new QLabel(s.metin, w);
                    l->setWordWrap(true);
                    if (s.tur == OnaySatiri::Tur::baslik) {
                        l->setFont(Tema::yazi(12, QFont::Bold));
                        l->setAlignment(Qt::AlignCenter);
                    } else {
                        l->setAlignment(Tema::bas());
                    }
                    y->addWidget(l);
                }
                return w;
            };
        });
}

PlanEditEkran::PlanEditEkran()
{
    setAd(QStringLiteral("PlanEditEkran"));
    dagitimParcalariniKur();
    _c = controllerEkle(new PlanEditController);
    _c->ogretmenSecici = [](PlanEditController::OgretmenCevabi cevap) { OgretmenListeController::ogretmenSec(std::move(cevap)); };
    // The flow's bool result is dropped: bitti runs whichever value comes back, so the controller
    // goes on in both cases.
    _c->raporAc = [this](const PlanEntity& plan, std::function<void()> bitti) {
        RaporAkisi::raporlariGoster(gezgin(), {plan}, [bitti](bool) { bitti(); });
    };
    _c->kapatici = EkranParcalari::sonuclaDon(this);

    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    auto* kapat = AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::kapat, Qt::white), g.kapat());
    kapat->setObjectName(QStringLiteral("kapatDugmesi"));
    connect(qobject_cast<QToolButton*>(kapat), &QToolButton::clicked, this, [this] { _c->onKapat(); });
    _baslik = AppBarOzel::baslikYazisi(QString());
    auto* kaydet = new QToolButton;
    kaydet->setObjectName(QStringLiteral("kaydetDugmesi"));
    kaydet->setText(g.kaydet());
    kaydet->setCursor(Qt::PointingHandCursor);
    kaydet->setStyleSheet(QStringLiteral("QToolButton{color:white;font-weight:bold;border:none;background:transparent;padding:6px;}"));
    // The mode is read at the click and not while the screen is built, because the argument that
    // opens change mode reaches the controller only in showEvent.
    connect(kaydet, &QToolButton::clicked, this, [this] {
        if (_c->isGuncelleme.sessizDeger())
            _c->onGuncelle();
        else
            _c->onEkle();
    });
    _kaydet = kaydet;
    // Enter in a field saves as the save button does; Escape and Back close
    // as the close button does, asking first about unsaved changes.
    setVarsayilanButon(kaydet);
    kapat->setProperty(Sayfa::geriDugmesiAdi, true);
    AppBarOzel::Secenekler s;
    s.bas = kapat;
    s.baslik = _baslik;
    s.eylemler << kaydet;
    y->addWidget(new AppBarOzel(s, this));
    y->addWidget(new ButtonlarWidget(_c, this));

    _sayfalar = new QStackedWidget(this);
    // The order of the addWidget calls fixes the page numbers that sayfaController and sayfayaGit
    // use: plan data is 0, courses 1, halls 2 and proctors 3. Moving one of them means changing
    // the numbers used elsewhere, such as the jump to page 0 when the date or hour is missing.
    auto* plan = new PlanWidget(_c);
    _sayfalar->addWidget(plan);
    setIlkAlan(plan->adAlani());
    _sayfalar->addWidget(new DerslerWidget(_c));
    _sayfalar->addWidget(new SalonlarWidget(_c));
    _sayfalar->addWidget(new OgretmenlerWidget(_c));
    y->addWidget(_sayfalar, 1);
    connect(_c, &PlanEditController::sayfaSinyali, this, [this] { _sayfayaGec(_c->sayfaController.sessizDeger()); });
    // After an add the form is empty again, so the focus returns to the name field set above
    // through setIlkAlan.
    connect(_c, &PlanEditController::yeniPlanHazir, this, &Sayfa::ilkAlanaGit);
    // The page keys of desktop tabbed forms: Ctrl+Tab and Ctrl+PgDn to the
    // next page, Ctrl+Shift+Tab and Ctrl+PgUp to the previous, round the four.
    const struct { QKeySequence tus; int adim; } sayfaTuslari[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    // The lambda copies the step, since t refers to an array that is gone once the constructor
    // ends. The shortcut context limits the keys to times when the focus is inside this screen.
    // Backtab is listed beside Tab because Qt can report Shift+Tab as a key of its own.
    for (const auto& t : sayfaTuslari)
        new QShortcut(t.tus, this, this, [this, adim = t.adim] { _sayfaAdimi(adim); }, Qt::WidgetWithChildrenShortcut);

    // The overlay is not in the layout, since it has to cover the title bar and the pages
    // together. Its geometry is therefore set by hand, here in the observer and again on each
    // resize.
    _loader = new Loader(this);
    _loader->setGorunur(false);
    new Gozlemci(this, [this] {
        const Dil& d = Dil::inst();
        _baslik->setText(_c->isGuncelleme.deger() ? d.plan() : DilGenel::inst().yeniItem(d.plan()));
    });
    new Gozlemci(this, [this] {
        _loader->setGorunur(_c->isYukleniyor.deger());
        _loader->setDetay(_c->yukleniyorMetni.deger());
        // Cancelling only sets isRaporHazirlaniyor to false. The same value decides whether the
        // button shows, so pressing it also takes the button away.
        _loader->setIptalButonu(_c->isRaporHazirlaniyor.deger(), std::nullopt, [this] { _c->isRaporHazirlaniyor.set(false); });
        _loader->setGeometry(rect());
        _loader->raise();
    });
}

// The argument is handed over only while the controller has not loaded, so showing the screen
// again does not replace it.
void PlanEditEkran::showEvent(QShowEvent* e)
{
    if (!_c->isYuklendi())
        _c->arguman = arguman();
    Sayfa::showEvent(e);
}

void PlanEditEkran::resizeEvent(QResizeEvent* e)
{
    Sayfa::resizeEvent(e);
    // _loader stays null until late in the constructor, hence the test.
    if (_loader)
        _loader->setGeometry(rect());
}

void PlanEditEkran::_sayfaAdimi(int adim)
{
    // The page keys do nothing while the overlay is up, so the page under it stays the same.
    if (_c->isYukleniyor.sessizDeger())
        return;
    const int adet = _sayfalar->count();
    // Adding the page count before the remainder keeps the number from going negative: from page 0
    // a step of -1 gives (0 - 1 + 4) % 4 = 3, and from page 3 a step of 1 gives 8 % 4 = 0.
    _c->sayfayaGit((_c->sayfaController.sessizDeger() + adim + adet) % adet);
    // The focus the stack moved onto the new page shows its ring: the keys
    // brought it there.
    if (QWidget* odak = QApplication::focusWidget(); odak && _sayfalar->isAncestorOf(odak)) {
        // Setting the focus on a widget that already has it changes nothing, so it is cleared
        // first to let the new focus reason take effect.
        odak->clearFocus();
        odak->setFocus(Qt::ShortcutFocusReason);
    }
}

// The new page slides in from the side it lies on.
void PlanEditEkran::_sayfayaGec(int sayfa)
{
    const int eski = _sayfalar->currentIndex();
    if (eski == sayfa)
        return;
    // The stack switches at once and only the new page's position is animated, so currentIndex is
    // already right while the slide runs.
    _sayfalar->setCurrentIndex(sayfa);
    QWidget* yeni = _sayfalar->currentWidget();
    const int genislik = _sayfalar->width();
    // In a left-to-right layout going from page 0 to 2 gives 1 and the page enters from the right
    // edge; going from 2 to 0 gives -1. The comparison with sagdanSola() swaps the two sides for
    // right-to-left languages.
    const int yon = (sayfa > eski) != Tema::sagdanSola() ? 1 : -1;
    // The page is the animation's parent, so a page destroyed during the slide takes the animation
    // with it; otherwise it deletes itself when it stops.
    auto* anim = new QPropertyAnimation(yeni, "pos", yeni);
    anim->setDuration(200);
    anim->setEasingCurve(QEasingCurve::InOutQuad);
    anim->setStartValue(QPoint(yon * genislik, 0));
    anim->setEndValue(QPoint(0, 0));
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

#include "moc_PlanEditEkran.cpp"
