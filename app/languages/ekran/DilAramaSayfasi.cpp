/*
 * Builds the shared frame of the language pages and routes keyboard input between the search and
 * the lists. The subclass supplies title, actions and body through virtual methods, and _kur()
 * joins them with either a bar search or a field under the bar. yenidenKur() tears all of this
 * down and runs _kur() again with the stored Arama, so nothing built by _kur() may be kept across
 * a rebuild. Typing on a list row is forwarded to the search field, and the event filter on that
 * field leads back to the list.
 */
#include "languages/ekran/DilAramaSayfasi.h"

#include "engine/state/Sayfa.h"

#include "engine/state/OdakDonusu.h"
#include "languages/DilGenel.h"
#include "languages/ekran/DilListesi.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// _kur() calls baslikMetni(), eylemler() and govdeKur(), two of them pure virtual, so this can't
// move into the base constructor, where the subclass's versions are not yet reachable.
void DilAramaSayfasi::kur(Arama arama)
{
    _arama = std::move(arama);
    _kur();
}

void DilAramaSayfasi::yenidenKur()
{
    // The row with the focus (a language just chosen by keys) has it again
    // in the page built anew.
    qsizetype listeSirasi = -1;
    std::optional<DilData> dil;
    bool isaretli = false;
    // Has to be read before the page is cleared, because the rows and lists are deleted with it.
    // The list is remembered by its position among the page's lists, which the new build repeats;
    // the language identifies the row within it.
    const QList<DilListesi*> listeler = findChildren<DilListesi*>();
    for (qsizetype i = 0; i < listeler.size() && listeSirasi < 0; ++i) {
        if (DilSatiri* s = listeler.at(i)->odaktakiSatir()) {
            listeSirasi = i;
            dil = s->dil();
            isaretli = OdakDonusu::simdiki().isIsaretli();
        }
    }
    EkranParcalari::sayfayiTemizle(this);
    // The search is made anew, empty: show every row again.
    if (_arama.isAramaAcik)
        _arama.isAramaAcik->set(false);
    // The empty search is reported only when there are controllers and all have loaded, so a
    // rebuild before the first load doesn't run a search on a controller without its data.
    bool yuklu = !controllerlar().isEmpty();
    for (const auto& c : controllerlar())
        yuklu = yuklu && c && c->isYuklendi();
    if (yuklu && _arama.degisti)
        _arama.degisti(QString());
    _kur();
    // Once the new parts are shown (on the layout's next turn).
    if (const QList<DilListesi*> yeni = findChildren<DilListesi*>(); listeSirasi >= 0 && listeSirasi < yeni.size())
        QMetaObject::invokeMethod(
            yeni.at(listeSirasi),
            [liste = QPointer<DilListesi>(yeni.at(listeSirasi)), dil, isaretli] {
                if (liste)
                    liste->odakla(dil, isaretli);
            },
            Qt::QueuedConnection);
}

void DilAramaSayfasi::_kur()
{
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    auto* geri = AppBarOzel::ikonDugmesi(EkranParcalari::geriIkonu(Qt::white), g.geri());
    geri->setObjectName(QLatin1String(Sayfa::geriDugmesiAdi));
    connect(qobject_cast<QAbstractButton*>(geri), &QAbstractButton::clicked, this, EkranParcalari::geriDon(this));
    AppBarArama::Secenekler s;
    s.ipucu = g.ara();
    s.degisti = _arama.degisti;
    s.bas = geri;
    _baslik = AppBarOzel::baslikYazisi(baslikMetni());
    _baslik->setObjectName(QStringLiteral("baslik"));
    s.baslik = _baslik;
    s.eylemler = eylemler();
    if (Gozlenebilir<bool>* acik = _arama.isAramaAcik) {
        auto* ara = AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::ara, Qt::white), g.ara());
        ara->setObjectName(QStringLiteral("araDugmesi"));
        connect(qobject_cast<QAbstractButton*>(ara), &QAbstractButton::clicked, this, [acik] { acik->set(true); });
        s.eylemler << ara;
    }
    // The bar needs a flag in both modes. Without a bar search it gets _barKapali, which stays
    // false, so the bar keeps showing its title.
    _cubuk = new AppBarArama(_arama.isAramaAcik ? *_arama.isAramaAcik : _barKapali, s, this);
    y->addWidget(_cubuk);

    // Drops the pointer to the field of the previous build. With a bar search it stays null, and
    // _aramaAlani() then answers the bar's own field.
    _alan = nullptr;
    if (!_arama.isAramaAcik) {
        _alan = new QLineEdit(this);
        _alan->setObjectName(QStringLiteral("aramaAlani"));
        _alan->setPlaceholderText(g.ara());
        _alan->setFont(Tema::yazi(16));
        QAction* temizle = _alan->addAction(Ikonlar::al(Ikon::temizle, Tema::yazi(), 20), QLineEdit::TrailingPosition);
        temizle->setObjectName(QStringLiteral("aramaTemizle"));
        temizle->setToolTip(g.temizle());
        // Emptying the field reports the empty text like any other change.
        connect(temizle, &QAction::triggered, _alan, &QLineEdit::clear);
        if (_arama.degisti)
            connect(_alan, &QLineEdit::textChanged, this, [this](const QString& metin) { _arama.degisti(metin); });
        auto* kutu = new QWidget(this);
        auto* kY = new QVBoxLayout(kutu);
        kY->setContentsMargins(12, 10, 12, 4);
        kY->addWidget(_alan);
        y->addWidget(kutu);
    }
    govdeKur(y);

    // Runs after govdeKur(), since the lists don't exist before it. A page without a DilListesi,
    // like the translation editor, simply connects nothing here.
    for (DilListesi* liste : findChildren<DilListesi*>())
        connect(liste, &DilListesi::yazildi, this, [this, liste](const QString& metin) { _aramayaYaz(liste, metin); });
    if (QLineEdit* alan = _aramaAlani())
        alan->installEventFilter(this);
    if (Gozlenebilir<bool>* acik = _arama.isAramaAcik) {
        // A search opened by typing on a row gives the focus back to that
        // list when it closes (the row it came from was built anew).
        acik->dinle(_cubuk, [this](const bool& a) {
            // The list is used before it is forgotten. Closing a search that was opened by the
            // icon finds it null and moves no focus.
            if (!a && _yazilanListe)
                _yazilanListe->odakla();
            if (!a)
                _yazilanListe = nullptr;
        });
    }
}

QLineEdit* DilAramaSayfasi::_aramaAlani() const
{
    return _alan ? _alan : (_cubuk ? _cubuk->aramaAlani() : nullptr);
}

DilListesi* DilAramaSayfasi::aramaListesi() const
{
    return findChild<DilListesi*>();
}

// The list is noted only when this typing opens the search, so a search that was already open
// won't send the focus to it on closing. The field is asked for after the opening, as the bar may
// not have one earlier. insert() puts the text at the cursor and so keeps what was typed before.
void DilAramaSayfasi::_aramayaYaz(DilListesi* liste, const QString& metin)
{
    if (_arama.isAramaAcik && !_arama.isAramaAcik->sessizDeger()) {
        _yazilanListe = liste;
        _arama.isAramaAcik->set(true);
    }
    QLineEdit* alan = _aramaAlani();
    if (!alan)
        return;
    alan->setFocus(Qt::ShortcutFocusReason);
    alan->insert(metin);
}

bool DilAramaSayfasi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress && nesne == _aramaAlani()) {
        const auto* e = static_cast<QKeyEvent*>(olay);
        // Arrow keys can carry KeypadModifier on some platforms, so it is masked out; Down with
        // Shift, Ctrl or Alt goes on to the field as usual.
        if (e->key() == Qt::Key_Down && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            DilListesi* liste = aramaListesi();
            const QList<DilSatiri*> satirlar = liste ? liste->satirlar() : QList<DilSatiri*>();
            if (!satirlar.isEmpty())
                liste->odakla(satirlar.first()->dil());
            // The key is consumed even when there is no row to go to, so the focus stays in the
            // search.
            return true;
        }
    }
    return Sayfa::eventFilter(nesne, olay);
}

QVBoxLayout* DilAramaSayfasi::kaydirmaliAlan(QVBoxLayout* y)
{
    return EkranParcalari::kaydirmaliAlan(y, this);
}

QPushButton* DilAramaSayfasi::metinDugmesi(const QString& yazi, const QString& ad, const QString& renk)
{
    auto* d = new QPushButton(yazi);
    d->setObjectName(ad);
    d->setFlat(true);
    d->setCursor(Qt::PointingHandCursor);
    const QString stil = QStringLiteral("QPushButton{border:none;padding:2px 4px;font-weight:600;%1}");
    // Without a colour the placeholder becomes empty and the button keeps its inherited text
    // colour.
    d->setStyleSheet(stil.arg(renk.isEmpty() ? QString() : QStringLiteral("color:%1;").arg(renk)));
    return d;
}

#include "moc_DilAramaSayfasi.cpp"
