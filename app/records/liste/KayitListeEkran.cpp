/*
 * Builds the page around a record list and passes what the user does on to the controller. _kur()
 * stores the controller, lays out bar, list, add button and loader, and ends by creating observers
 * that copy controller state into the widgets. Rows are made by _satir() or reused by
 * _satirYenile(), and both finish in _satirBagla(), which ties the row's actions to its record.
 * Taps, slide actions and key requests change nothing here themselves; they call the controller,
 * whose observables then update the page.
 */
#include "records/liste/KayitListeEkran.h"

#include "engine/state/Sayfa.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "shell/parts/AcilirMenu.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "languages/DilGenel.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/BottomDialog.h"
#include "shell/parts/Item.h"
#include "shell/parts/Loader.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QToolButton* KayitListeEkran::_eylemDugmesi(Ikon ikon, const QString& ipucu)
{
    // The cast gives null for any other widget type, and _kur() uses the result unchecked, so
    // ikonDugmesi() has to deliver a QToolButton.
    return qobject_cast<QToolButton*>(AppBarOzel::ikonDugmesi(Ikonlar::al(ikon, Qt::white), ipucu));
}

// Dims the text through the label's own palette, so no other widget is affected. The label has no
// parent yet; the caller places it in a layout.
QLabel* KayitListeEkran::_soluk(const QString& metin)
{
    auto* l = new QLabel(metin);
    l->setAlignment(Tema::bas());
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Tema::soluk());
    l->setPalette(p);
    return l;
}

// The tile is returned without a parent. A given altSatir becomes its child through the layout;
// null leaves a tile with the title alone.
QWidget* KayitListeEkran::_kutucuk(const QString& baslik, QWidget* altSatir)
{
    auto* w = new QWidget;
    auto* y = new QVBoxLayout(w);
    y->setContentsMargins(12, 4, 12, 4);
    y->setSpacing(0);
    auto* b = new QLabel(baslik, w);
    // The page's title label carries the same object name, so a search by name for a row's title
    // has to start at the tile, not at the page.
    b->setObjectName(QStringLiteral("baslik"));
    b->setFont(Tema::yazi(14, QFont::Medium));
    // A Latin name in a right-to-left row starts at the right like the row.
    b->setAlignment(Tema::bas());
    y->addWidget(b);
    if (altSatir)
        y->addWidget(altSatir);
    return w;
}

// Stretches above and below keep the block centred vertically. The KayitBulunmuyor inside is
// looked up by _kur(), which from then on sets its text, so `metin` is only the starting text.
QWidget* KayitListeEkran::_eokulBosParca(const QString& metin, const QString& alYazisi, std::function<void()> al)
{
    auto* w = new QWidget;
    auto* y = new QVBoxLayout(w);
    y->addStretch();
    y->addWidget(new KayitBulunmuyor(metin, w));
    // isInit() is asked first, so the language is not read from settings that are not set up yet;
    // the buttons are then left out.
    if (GenelAyar::inst().isInit() && GenelAyar::inst().isTurkce()) {
        auto* alDugmesi = new QPushButton(alYazisi, w);
        alDugmesi->setStyleSheet(QStringLiteral("QPushButton{font-size:18px;border:none;color:%1;}").arg(Tema::ana().name()));
        // `al` is copied into the handler, as the parameter is gone by the time of the click.
        connect(alDugmesi, &QPushButton::clicked, this, [al] { al(); });
        auto* gizlilik = new QPushButton(QStringLiteral("E-Okul Gizlilik Politikamız"), w);
        gizlilik->setStyleSheet(QStringLiteral("QPushButton{border:none;color:%1;}").arg(Tema::ana().name()));
        connect(gizlilik, &QPushButton::clicked, this, [] { eokulGizlilikPolitikasi(); });
        y->addWidget(alDugmesi, 0, Qt::AlignHCenter);
        y->addWidget(gizlilik, 0, Qt::AlignHCenter);
    }
    y->addStretch();
    return w;
}

void KayitListeEkran::eokulGizlilikPolitikasi()
{
    InternetHelper::webSayfasiniAc(Yapilandirma::inst().metin(QStringLiteral("site.adres"))
                                   + QStringLiteral("/privacypolicy/eokul_gizlilik_politikasi/index.html"));
}

void KayitListeEkran::_basDugmesi()
{
    // A click handler needs the value once and has nothing to redraw, hence the quiet read.
    // Without a navigator the click does nothing outside selection mode.
    if (_kc->isSecimModu.sessizDeger())
        _kc->secimiBitir();
    else if (gezgin())
        gezgin()->pop();
}

bool KayitListeEkran::_basKapatir() const
{
    // Read with deger(), because the observer in _kur() calls this to choose the icon. An override
    // must read its observables the same way, or the icon will not follow them.
    return _kc->isSecimModu.deger();
}

// Run once per page, from the constructor of the list screen or later: it calls virtual methods
// such as _menuDoldur(), whose overrides are not reached while the base class is still being
// constructed. The controller is stored first because everything below uses it, and it must live
// as long as the page's handlers can fire.
void KayitListeEkran::_kur(KayitListeControllerTemel* c, const Kurulum& k)
{
    _kc = c;
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    auto* bas = _eylemDugmesi(Ikon::geri, g.geri());
    bas->setObjectName(QStringLiteral("basDugmesi"));
    bas->setProperty(Sayfa::geriDugmesiAdi, true);
    connect(bas, &QToolButton::clicked, this, [this] { _basDugmesi(); });
    // Starts empty; the observer at the end of the method writes the text.
    _baslik = AppBarOzel::baslikYazisi(QString());
    _baslik->setObjectName(QStringLiteral("baslik"));
    auto* sil = _eylemDugmesi(Ikon::sil, g.sil());
    sil->setObjectName(QStringLiteral("silDugmesi"));
    connect(sil, &QToolButton::clicked, this, [this] { _kc->onSilSecilenler(); });
    auto* ara = _eylemDugmesi(Ikon::ara, g.ara());
    ara->setObjectName(QStringLiteral("araDugmesi"));
    connect(ara, &QToolButton::clicked, this, [this] { _kc->isAramaAcik.set(true); });
    _menuDugmesi = _eylemDugmesi(Ikon::dahaFazla, QString());
    _menuDugmesi->setObjectName(QStringLiteral("menuDugmesi"));
    _menu = new QMenu(_menuDugmesi);
    const QColor yazi = palette().color(QPalette::Text);
    _menu->addAction(Ikonlar::al(Ikon::ayar, yazi), g.ayarlar(), this, &KayitListeEkran::ayarDialog);
    _menu->addAction(Ikonlar::al(Ikon::onay, yazi), g.hepsiniSec(), this, [this] { _kc->hepsiniSec(); });
    _menuDoldur(_menu);
    AcilirMenu::bagla(_menuDugmesi, _menu);

    AppBarArama::Secenekler s;
    s.ipucu = g.ara();
    s.degisti = [this](const QString& metin) { _kc->onTextDegisti(metin); };
    s.bas = bas;
    s.baslik = _baslik;
    // The order of insertion is the order in the bar: with two extra actions it holds delete, the
    // two extras, search and menu.
    s.eylemler << sil;
    for (QToolButton* e : k.ekEylemler)
        s.eylemler << e;
    s.eylemler << ara << _menuDugmesi;
    _cubuk = new AppBarArama(_kc->isAramaAcik, s, this);
    y->addWidget(_cubuk);
    if (k.filtreCubugu)
        y->addWidget(k.filtreCubugu);

    // The callback ends in _satirIcerik(), which is pure virtual here, so the list may ask for
    // rows only once the concrete screen exists.
    _liste = new AnimasyonluListe(_kc->listeKey, [this](const KayitPtr& kayit) { return _satir(kayit); }, _kc->itemAdi,
                                  k.bosParca, this);
    // Offers an existing row for another record; on false the row has to be made anew by the
    // callback above.
    _liste->setSatirYenileyici([this](QWidget* satir, const KayitPtr& kayit) { return _satirYenile(satir, kayit); });
    // True for every request, since _satirIstegi() has a branch for each kind it knows.
    _liste->setSatirIsleyici([this](const KayitPtr& kayit, AnimasyonluListe::SatirIstegi istek) {
        _satirIstegi(kayit, istek);
        return true;
    });
    y->addWidget(_liste, 1);

    _ekle = new QToolButton(this);
    _ekle->setObjectName(QStringLiteral("ekleDugmesi"));
    _ekle->setIcon(Ikonlar::al(Ikon::arti, Qt::white, 28));
    _ekle->setIconSize(QSize(28, 28));
    _ekle->setFixedSize(56, 56);
    _ekle->setCursor(Qt::PointingHandCursor);
    _ekle->setToolTip(g.itemEkle(_kc->itemAdi));
    _ekle->setStyleSheet(QStringLiteral("QToolButton{border:none;border-radius:16px;background:%1;}"
                                        "QToolButton:hover{background:%2;}")
                             .arg(Tema::ana().name(), Tema::ana().lighter(120).name()));
    connect(_ekle, &QToolButton::clicked, this, [this] { _kc->onEkleEkrani(); });

    // The last row can scroll clear of the add button floating over the list's end.
    _liste->setAltBosluk(_ekle->height() + 2 * ekleKenari);

    _loader = new Loader(this);
    _loader->setGorunur(false);

    // The title follows every filter; the buttons only the selection mode
    // (their icons are drawn anew when set).
    new Gozlemci(this, [this] { _baslik->setText(_kc->baslikMetni()); });
    // One observer for both buttons, as both depend on the selection mode. The close icon goes
    // through _basKapatir(), so a screen can show it for further reasons of its own.
    new Gozlemci(this, [this, bas, sil] {
        const bool kapatir = _basKapatir();
        sil->setVisible(_kc->isSecimModu.deger());
        bas->setIcon(Ikonlar::al(kapatir ? Ikon::kapat : Ikon::geri, Qt::white));
        bas->setToolTip(kapatir ? DilGenel::inst().kapat() : DilGenel::inst().geri());
    });
    new Gozlemci(this, [this] { _loader->setGorunur(_kc->isYukleniyor.deger()); });
    // The empty list says whether there is no record or none matches the search.
    auto* bos = qobject_cast<KayitBulunmuyor*>(_liste->bosParca());
    // The empty part may be the text widget itself or a container holding one, like that of
    // _eokulBosParca(). If neither is found, the part keeps its own text.
    if (!bos)
        bos = _liste->bosParca()->findChild<KayitBulunmuyor*>();
    if (bos)
        new Gozlemci(this, [this, bos] { bos->setMetin(_kc->bosListeMetni()); });
}

void KayitListeEkran::resizeEvent(QResizeEvent* e)
{
    Sayfa::resizeEvent(e);
    // A resize can arrive before _kur() has made the button.
    if (!_ekle)
        return;
    // Keeps the button in the bottom corner at the reading end. On a 400 by 600 page the 56 pixel
    // button lands at x = 400 - 56 - 16 = 328 and y = 528; right to left, x is 16.
    const int x = Tema::sagdanSola() ? ekleKenari : width() - _ekle->width() - ekleKenari;
    _ekle->move(x, height() - _ekle->height() - ekleKenari);
    _ekle->raise();
    if (_loader && _loader->isVisible())
        _loader->setGeometry(rect());
}

QWidget* KayitListeEkran::_satir(const KayitPtr& kayit)
{
    Item::Secenekler s;
    // The selection look is fixed when the row is made; _satirYenile() refuses a row whose look no
    // longer fits.
    s.secili = kayit->isSecildi;
    // Empty until bound: the slide actions are set with the record.
    s.basEylemleri = QList<KaydirmaEylemi>{};
    s.sonEylemleri = QList<KaydirmaEylemi>{};
    auto* item = new Item(_satirIcerik(kayit), s);
    _satirBagla(item, kayit);
    return item;
}

// Serves new and reused rows alike, so it must replace every action of the previous record. Each
// handler holds its own copy of the record pointer.
void KayitListeEkran::_satirBagla(Item* item, const KayitPtr& kayit)
{
    const DilGenel& g = DilGenel::inst();
    // Drawn once per screen, not once per row.
    if (_ikonlar.isEmpty())
        _ikonlar = {Ikonlar::al(Ikon::duzenle, Qt::white), Ikonlar::al(Ikon::sil, Qt::white),
                    Ikonlar::al(Ikon::dahaFazla, Qt::white)};
    // The indexes follow the order in which _ikonlar is filled above: 0 edit, 1 delete, 2 more.
    // Change both together.
    item->kaydirma()->setBasEylemleri(
        {{_ikonlar.at(0), g.guncelle(), Tema::ana(), [this, kayit] { _kc->onGuncelleEkraniK(kayit); }}});
    item->kaydirma()->setSonEylemleri(
        {{_ikonlar.at(1), g.sil(), QColor(0xE5, 0x39, 0x35), [this, kayit] { _kc->onSilK(kayit); }},
         {_ikonlar.at(2), QString(), Tema::ikincil(), [this, kayit] { _kc->itemDialogK(kayit); }}});
    // Drops this page's earlier connections first. Otherwise a row reused for a second record
    // would report one tap for both records.
    disconnect(item, &Item::tiklandi, this, nullptr);
    disconnect(item, &Item::uzunTiklandi, this, nullptr);
    connect(item, &Item::tiklandi, this, [this, kayit] { _kc->onItemTiklandiK(kayit); });
    connect(item, &Item::uzunTiklandi, this, [this, kayit] { _kc->onItemUzunTiklandiK(kayit); });
}

void KayitListeEkran::_satirIstegi(const KayitPtr& kayit, AnimasyonluListe::SatirIstegi istek)
{
    using I = AnimasyonluListe::SatirIstegi;
    const bool secimde = _kc->isSecimModu.sessizDeger();
    switch (istek) {
    case I::ac:
        _kc->onItemTiklandiK(kayit);
        break;
    case I::menu:
        _kc->itemDialogK(kayit);
        break;
    // With selection mode on but nothing selected, the request falls back to the record of the row
    // itself.
    case I::sil:
        // In selection mode the key deletes what is selected, as the bar's
        // delete button does.
        if (secimde && _kc->secilenAdet.sessizDeger() > 0)
            _kc->onSilSecilenler();
        else
            _kc->onSilK(kayit);
        break;
    case I::sec:
        // Space selects as a long press does, and toggles in selection mode.
        if (secimde)
            _kc->onItemTiklandiK(kayit);
        else
            _kc->onItemUzunTiklandiK(kayit);
        break;
    }
}

bool KayitListeEkran::_satirYenile(QWidget* satir, const KayitPtr& kayit)
{
    // A row keeps its look of selection: only a row of the same selection
    // state takes another record.
    auto* item = qobject_cast<Item*>(satir);
    if (!item || !item->kaydirma() || item->isSecili() != kayit->isSecildi)
        return false;
    // Tried before anything else is altered, so a row that cannot take the record still has its
    // old actions when false is returned.
    if (!_satirIcerikYenile(item->icerik(), kayit))
        return false;
    // A row left slid open would otherwise show the new record with its actions already uncovered.
    item->kaydirma()->setKayma(0);
    _satirBagla(item, kayit);
    return true;
}

void KayitListeEkran::ayarDialog()
{
    const DilGenel& g = DilGenel::inst();
    // The sheet's rows capture the controller, not the page. `g` may be captured by reference
    // because it refers to the shared DilGenel instance, not to a local object.
    KayitListeControllerTemel* c = _kc;
    QList<ParcaFabrikasi> satirlar;
    // Passed as a factory, so the current setting is read when the row is built. Changes go
    // through the controller's setters, which also step the counter.
    satirlar << ParcaFabrikasi([c, &g]() -> QObject* {
        return GorunurlukTypeWidget(c->ayarlar().kayitSayisiniGoster(), g.kayitSayisi(),
                                    [c](int v) { c->kayitSayisiAyari(v); });
    });
    satirlar << _ayarSatirlari();
    satirlar << ParcaFabrikasi([c]() -> QObject* {
        return SiralamaYonTypeWidget(c->ayarlar().siralamaYonType(), [c](int v) { c->siralamaYonAyari(v); });
    });
    BottomDialog::goster(g.ayarlar(), satirlar);
}

#include "moc_KayitListeEkran.cpp"
