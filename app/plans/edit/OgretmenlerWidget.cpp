/*
 * Shows the controller's proctor rows as tiles and turns clicks, keys, drags and menu choices into
 * controller calls. The widget keeps no copy of the rows: the list row number is the index into
 * gozetmenler, and gozetmenlerSinyali makes yenile build all tiles again. A drag is reported as a
 * pair of indexes, while a click or Enter opens a dialog of the other rows and passes the chosen
 * index to gorevDegistir. Both lists use the same tile builder and the same key filter.
 */
#include "plans/edit/OgretmenlerWidget.h"

#include "foundation/ui/Adaslar.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "plans/edit/PlanEditController.h"
#include "shell/parts/AcilirMenu.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/Tema.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Enter or Space on a list's current row does what a click on it does (and
// the form's Enter, its save, does not run).
class SatirTusu : public QObject
{
public:
    // The list becomes the parent, so the filter lives exactly as long as the list it watches and
    // callers need not keep the pointer.
    SatirTusu(QListWidget* liste, std::function<void(QListWidgetItem*)> eylem)
        : QObject(liste), _liste(liste), _eylem(std::move(eylem))
    {
        liste->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != _liste || e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool tus = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space;
        // Enter on the number pad carries KeypadModifier, so that one is masked out; with Ctrl,
        // Shift or Alt held the key goes on to the list as usual. Without a current row there is
        // nothing to act on.
        if (!tus || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !_liste->currentItem())
            return false;
        _eylem(_liste->currentItem());
        // Reporting the event as handled keeps it from the list and from the widgets above it.
        return true;
    }

private:
    QListWidget* _liste;
    std::function<void(QListWidgetItem*)> _eylem;
};

} // namespace

// Builds a tile without a parent; the caller hands it to a list through setItemWidget, which takes
// ownership. Besides the icon, tam also adds the drag handle, so the tiles in the duty dialog,
// where nothing can be dragged, have neither.
QWidget* OgretmenlerWidget::kutucuk(const OgretmenData& d, const Adaslar& adaslar, bool tam)
{
    const Dil& dil = Dil::inst();
    auto* w = new QWidget;
    auto* y = new QHBoxLayout(w);
    y->setContentsMargins(8, 4, 8, 4);
    if (tam) {
        auto* ikon = new QLabel(w);
        // A missing teacher is tested before a missing hall, so a row lacking both shows the
        // warning. The colour below follows the same order and has to be changed together with
        // this line.
        const Ikon tur = !d.ogretmen ? Ikon::uyari : !d.salon ? Ikon::bilgi : Ikon::onayDaire;
        const QColor renk = !d.ogretmen ? QColor(0xFB8C00) : !d.salon ? QColor(0xE53935) : QColor(0x43A047);
        ikon->setPixmap(Ikonlar::pixmap(tur, renk, 24));
        y->addWidget(ikon);
    }
    auto* metinler = new QVBoxLayout;
    auto* ust = new QHBoxLayout;
    auto* ad = new QLabel(d.ogretmen ? adaslar.ad(*d.ogretmen) : StringExtension::buyukHarf(dil.gozetmenYok()), w);
    ad->setObjectName(QStringLiteral("ogretmenAdi"));
    ad->setFont(Tema::yazi(12, QFont::Medium));
    ust->addWidget(ad);
    ust->addStretch();
    auto* salon = new QLabel(d.salon ? d.salon->ad() : dil.yedek(), w);
    salon->setObjectName(QStringLiteral("salonAdi"));
    if (!d.salon)
        salon->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::kirmizi().name()));
    ust->addWidget(salon);
    metinler->addLayout(ust);
    // The count of reserve duties belongs to a teacher, so a hall without proctor gets no second
    // line.
    if (d.ogretmen) {
        auto* alt = new QLabel(ListeExtension::toDizDil({dil.yedekGorev(), Tema::sayi(d.getYedekGorevSayisi())}), w);
        alt->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::soluk().name()));
        metinler->addWidget(alt);
    }
    y->addLayout(metinler, 1);
    if (tam) {
        auto* tutamac = new QLabel(QStringLiteral("≡"), w);
        tutamac->setFont(Tema::yazi(16));
        tutamac->setCursor(Qt::OpenHandCursor);
        y->addWidget(tutamac);
    }
    return w;
}

OgretmenlerWidget::OgretmenlerWidget(PlanEditController* c, QWidget* parent) : QWidget(parent), _c(c)
{
    const Dil& d = Dil::inst();
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(8, 8, 8, 8);
    auto* ust = new QHBoxLayout;
    _ekle = new QPushButton(d.gozetmenEkle(), this);
    _ekle->setObjectName(QStringLiteral("gozetmenEkle"));
    _ekle->setFlat(true);
    connect(_ekle, &QPushButton::clicked, this, [this] { _c->gozetmenEkle(); });
    ust->addWidget(_ekle);
    ust->addStretch();
    _menu = new QToolButton(this);
    _menu->setObjectName(QStringLiteral("gozetmenMenu"));
    _menu->setIcon(Ikonlar::al(Ikon::dahaFazla, Tema::yazi()));
    auto* menu = new QMenu(_menu);
    const QColor renk = Tema::yazi();
    menu->addAction(Ikonlar::al(Ikon::temizle, renk), g.temizle(), this, [this] { _c->gozetmenleriTemizle(); });
    menu->addAction(Ikonlar::al(Ikon::yon, renk), g.sifirla(), this, [this] { _c->gozetmenleriYukle(false); });
    menu->addAction(Ikonlar::al(Ikon::dosya, renk), d.dersPrograminaGoreYerlestir(), this, [this] { _c->dersPrograminaGoreYerlestir(); });
    menu->addAction(Ikonlar::al(Ikon::takvim, renk), d.yedekGorevlereGoreYerlestir(), this, [this] { _c->yedekGorevlereGoreYerlestir(); });
    menu->addAction(Ikonlar::al(Ikon::sirala, renk), d.rasgeleYerlestir(), this, [this] { _c->rastgeleYerlestir(); });
    AcilirMenu::bagla(_menu, menu);
    ust->addWidget(_menu);
    y->addLayout(ust);

    _liste = new QListWidget(this);
    _liste->setObjectName(QStringLiteral("gozetmenListesi"));
    _liste->setDragDropMode(QAbstractItemView::InternalMove);
    _liste->setDefaultDropAction(Qt::MoveAction);
    _liste->setSelectionMode(QAbstractItemView::SingleSelection);
    y->addWidget(_liste, 1);
    _ogretmenYok = new KayitBulunmuyor(d.ogretmenYokOgretmenEkleyin(), this);
    y->addWidget(_ogretmenYok, 1);
    connect(_liste->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int bas, int, const QModelIndex&, int hedef) {
                // Set while yenile refills the list, so that row changes made there are not taken
                // for a drag.
                if (_yeniden)
                    return;
                // The drop row counts the moved row still in place.
                const int son = hedef > bas ? hedef - 1 : hedef;
                // Dragging row 1 below row 3 arrives as bas 1, hedef 4 and is sent as (1, 3);
                // dragging row 3 above row 1 arrives as (3, 1) and stays so. The call is queued
                // because a rebuild clears the list, which must not happen while the list is still
                // inside its own move.
                QMetaObject::invokeMethod(this, [this, bas, son] { _c->gozetmenTasi(bas, son); }, Qt::QueuedConnection);
            });
    connect(_liste, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { gorevSecimDialog(_liste->row(item)); });
    // The key takes the same path as the click above, with the row looked up at that moment.
    new SatirTusu(_liste, [this](QListWidgetItem* item) { gorevSecimDialog(_liste->row(item)); });
    connect(_c, &PlanEditController::gozetmenlerSinyali, this, &OgretmenlerWidget::yenile);
    yenile();
}

void OgretmenlerWidget::yenile()
{
    _yeniden = true;
    _liste->clear();
    // Fetched once per rebuild and shared by all tiles.
    const Adaslar adaslar = _c->ogretmenAdaslari();
    for (const OgretmenData& d : std::as_const(_c->gozetmenler)) {
        // Passing the list to the constructor appends the item, so the rows come out in the order
        // of gozetmenler.
        auto* item = new QListWidgetItem(_liste);
        QWidget* w = kutucuk(d, adaslar, true);
        // A list row does not take its height from the widget placed on it; without this hint the
        // two-line tile would be cut off.
        item->setSizeHint(w->sizeHint());
        _liste->setItemWidget(item, w);
    }
    // Without rows the list has nothing to show the focus on: Tab passes it by.
    _liste->setFocusPolicy(_c->gozetmenler.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    // A school without teachers has no proctor to choose: the page says
    // where they are added, under the halls' rows if any, in place of an
    // empty list otherwise.
    const bool ogretmenYok = _c->ogretmenler.isEmpty();
    _ogretmenYok->setVisible(ogretmenYok);
    _liste->setVisible(!ogretmenYok || !_c->gozetmenler.isEmpty());
    _yeniden = false;
}

void OgretmenlerWidget::gorevSecimDialog(int satir)
{
    // Also turns down -1, which QListWidget::row returns for an item it does not hold.
    if (satir < 0 || satir >= _c->gozetmenler.size())
        return;
    // Sorts the controller's own list, the one dagit passes to DagiticiServis, not a copy. Halls
    // with equal names keep their order.
    std::stable_sort(_c->secilenSalonlar.begin(), _c->secilenSalonlar.end(), [](const SalonEntity& a, const SalonEntity& b) {
        return SiralamaHelper::compareTo(a.ad(), b.ad()) < 0;
    });
    // The reference serves the title only; the dialog fetches its rows by index when its content
    // is made.
    const OgretmenData& d = _c->gozetmenler.at(satir);
    const Adaslar adaslar = _c->ogretmenAdaslari();
    const QString baslik = (d.ogretmen ? adaslar.ad(*d.ogretmen) + QLatin1Char('\n') : QString())
                           + DilGenel::inst().itemDegistir(Dil::inst().gorevYeri());
    // Stays -1 unless a row is picked. The content maker and its handlers hold a reference to this
    // local, which works because goster is modal and returns before the function ends.
    int secilen = -1;
    PlanEditController* c = _c;
    DialogArgumanlari a;
    a.baslik = baslik;
    a.mesajDetay = [c, satir, &secilen, adaslar]() -> QObject* {
        // A lone row has no other place to swap with: the dialog says why.
        if (c->gozetmenler.size() < 2) {
            auto* bos = new KayitBulunmuyor(Dil::inst().baskaGorevYeriYok());
            bos->setMinimumSize(360, 300);
            return bos;
        }
        auto* liste = new QListWidget;
        liste->setObjectName(QStringLiteral("gorevListesi"));
        liste->setMinimumSize(360, 300);
        for (int i = 0; i < c->gozetmenler.size(); ++i) {
            if (i == satir)
                continue;
            auto* item = new QListWidgetItem(liste);
            // The clicked row is left out, so positions in the dialog differ from indexes: opened
            // from row 1 of four, dialog rows 0, 1 and 2 carry 0, 2 and 3. The stored number is
            // the one to use.
            item->setData(Qt::UserRole, i);
            QWidget* w = kutucuk(c->gozetmenler.at(i), adaslar, false);
            item->setSizeHint(w->sizeHint());
            liste->setItemWidget(item, w);
        }
        // The choice is stored before the dialog is closed, because the code after goster reads
        // it. The dialog's own answer is not used, hence the empty value.
        auto sec = [&secilen](QListWidgetItem* item) {
            secilen = item->data(Qt::UserRole).toInt();
            Dialoglar::kapat(std::nullopt);
        };
        QObject::connect(liste, &QListWidget::itemClicked, liste, sec);
        new SatirTusu(liste, sec);
        return liste;
    };
    a.olumsuzYazi = DilGenel::inst().iptal();
    Dialoglar::goster(a);
    // The swap waits until the dialog is gone, since it may rebuild the rows the dialog was made
    // from. Cancelling leaves -1 and changes nothing.
    if (secilen >= 0)
        _c->gorevDegistir(satir, secilen);
}

#include "moc_OgretmenlerWidget.cpp"
