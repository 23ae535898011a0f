/*
 * Builds the file screen's widgets once in the constructor and ties them to the controller: clicks
 * and search text go to its methods, and Gozlemci lambdas write its observable values back into
 * the title, leading button and empty-list text. The list calls _satir for each row it needs, and
 * a row passes its taps to the controller, while its swipe actions call FileHelper and tekPaylas
 * directly. The route argument reaches the controller in showEvent, before the base class handles
 * the event. Once the page reports its load, a delayed tour starts over the first row.
 */
#include "shell/files/DosyaEkran.h"

#include "engine/state/Sayfa.h"

#include "engine/state/Gozlemci.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/files/FileHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "shell/parts/AcilirMenu.h"
#include "shell/parts/EkranParcalari.h"
#include "languages/DilGenel.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/AppBarArama.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Item.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/Tema.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The cast gives null for any widget that is not a QToolButton, and the constructor uses the
// result unchecked, so ikonDugmesi has to keep returning that type.
QToolButton* eylemDugmesi(Ikon ikon, const QString& ipucu)
{
    auto* d = qobject_cast<QToolButton*>(AppBarOzel::ikonDugmesi(Ikonlar::al(ikon, Qt::white), ipucu));
    return d;
}

} // namespace

DosyaEkran::DosyaEkran()
{
    setAd(QStringLiteral("DosyaEkran"));
    // Comes before the widgets: the search bar and the list take isAramaAcik and listeKey from the
    // controller while they are being built.
    _c = controllerEkle(new DosyaController);
    _tur.renk = Qt::black;
    const DilGenel& g = DilGenel::inst();

    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    // Leading button: close selection mode, or back.
    auto* bas = eylemDugmesi(Ikon::geri, g.geri());
    bas->setObjectName(QStringLiteral("basDugmesi"));
    bas->setProperty(Sayfa::geriDugmesiAdi, true);
    connect(bas, &QToolButton::clicked, this, [this] {
        // In selection mode the button only ends that mode and returns, so the page stays open; a
        // second click then leaves it.
        if (_c->isSecimModu.sessizDeger()) {
            _c->secimModunuDegistir();
            return;
        }
        if (gezgin())
            gezgin()->pop();
    });
    _baslik = AppBarOzel::baslikYazisi(QString());
    _baslik->setObjectName(QStringLiteral("baslik"));
    auto* ara = eylemDugmesi(Ikon::ara, g.ara());
    ara->setObjectName(QStringLiteral("araDugmesi"));
    connect(ara, &QToolButton::clicked, this, [this] { _c->isAramaAcik.set(true); });
    auto* paylas = eylemDugmesi(Ikon::paylas, g.paylas());
    paylas->setObjectName(QStringLiteral("paylasDugmesi"));
    connect(paylas, &QToolButton::clicked, _c, &DosyaController::paylas);
    auto* menu = eylemDugmesi(Ikon::dahaFazla, QString());
    menu->setObjectName(QStringLiteral("menuDugmesi"));
    auto* acilir = new QMenu(menu);
    acilir->addAction(Ikonlar::al(Ikon::onay, palette().color(QPalette::Text)), g.hepsiniSec(), _c, &DosyaController::secimDegistir);
    // A lambda, because a member pointer would lose the default of `bitti`, and the bool sent by
    // triggered cannot take its place.
    acilir->addAction(Ikonlar::al(Ikon::paylas, palette().color(QPalette::Text)), g.sikistirVePaylas(), _c,
                      [this] { _c->sikistirVePaylas(); });
    AcilirMenu::bagla(menu, acilir);

    AppBarArama::Secenekler s;
    s.ipucu = g.ara();
    s.degisti = [this](const QString& metin) { _c->onTextDegisti(metin); };
    // The buttons and the title have no parent or layout yet; they are handed over to the bar
    // here.
    s.bas = bas;
    s.baslik = _baslik;
    s.eylemler = {ara, paylas, menu};
    _cubuk = new AppBarArama(_c->isAramaAcik, s, this);
    y->addWidget(_cubuk);

    _liste = new AnimasyonluListe(_c->listeKey, [this](const KayitPtr& k) { return _satir(k); }, g.dosya(), nullptr, this);
    y->addWidget(_liste, 1);
    // The empty list says whether there is no file or none matches the search.
    if (auto* bos = qobject_cast<KayitBulunmuyor*>(_liste->bosParca()))
        new Gozlemci(this, [this, bos] { bos->setMetin(_c->bosListeMetni()); });

    // With the title "Files" and the count "3" this shows "Files (3)"; in selection mode the
    // number selected replaces both. Text, icon and tooltip change in one observer, so the
    // button's look follows the same flag that its click handler tests.
    new Gozlemci(this, [this, bas] {
        const bool secim = _c->isSecimModu.deger();
        _baslik->setText(secim ? DilGenel::inst().adetSecili(_c->secilenAdet.deger())
                               : _c->baslik.deger() + QStringLiteral(" (") + _c->adetYazi.deger() + QStringLiteral(")"));
        bas->setIcon(secim ? Ikonlar::al(Ikon::kapat, Qt::white) : EkranParcalari::geriIkonu(Qt::white));
        bas->setToolTip(secim ? DilGenel::inst().kapat() : DilGenel::inst().geri());
    });

    connect(this, &Sayfa::yuklendi, this, [this] {
        QPointer<DosyaEkran> ben(this);
        // The page may be closed during the 600 ms: the context object drops the timer with the
        // page, and the guarded pointer covers the lambda's own use of it.
        QTimer::singleShot(600, this, [ben] {
            if (!ben)
                return;
            ben->_tur.baglam = ben;
            QPointer<AnimasyonluListe> liste = ben->_liste;
            // Passed as a function, so the first row is looked up when the tour asks for it, not
            // now; it gives null once the list is gone.
            ben->_tur.ilkSatir = [liste]() -> QWidget* { return liste ? liste->satir(0) : nullptr; };
            ben->_tur.goster();
        });
    });
}

// A page can be shown more than once, so the argument is copied only while the controller has
// none. With an argument of another type the controller's stays unset.
void DosyaEkran::showEvent(QShowEvent* olay)
{
    // The argument is set by the navigator before the page is shown.
    if (!_c->arguman && arguman().canConvert<DosyaControllerArguments>())
        _c->arguman = arguman().value<DosyaControllerArguments>();
    Sayfa::showEvent(olay);
}

QString DosyaEkran::baslikMetni() const
{
    return _baslik->text();
}

// Makes the widget for one record. The lambdas hold the shared pointer, so the document lives at
// least as long as the row's actions, even if the list drops it. A record that is not a DosyaData
// gets an empty widget, never null.
QWidget* DosyaEkran::_satir(const KayitPtr& kayit)
{
    auto dosya = std::dynamic_pointer_cast<DosyaData>(kayit);
    if (!dosya)
        return new QWidget;
    const DilGenel& g = DilGenel::inst();
    auto* icerik = new QWidget;
    auto* y = new QHBoxLayout(icerik);
    y->setContentsMargins(12, 8, 12, 8);
    auto* ikon = new QLabel(icerik);
    const QString varlik = dosya->getIcon();
    // The icon is tried in three steps: the asset as a pixmap, then svgResim if that failed and
    // the name ends in ".svg", then the general file icon. A missing ".png" therefore goes
    // straight to the last step.
    QPixmap resim = varlik.isEmpty() ? QPixmap() : QPixmap(Yapilandirma::varlik(varlik));
    if (resim.isNull() && varlik.endsWith(QStringLiteral(".svg")))
        resim = EkranParcalari::svgResim(varlik, 48, EkranParcalari::anaRenk());
    if (resim.isNull())
        resim = Ikonlar::pixmap(Ikon::dosya, EkranParcalari::anaRenk(), 48);
    // Fits the picture inside 48 x 48 without distorting it: 96 x 48 becomes 48 x 24.
    ikon->setPixmap(resim.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    y->addWidget(ikon);
    auto* metinler = new QVBoxLayout;
    auto* ad = new QLabel(dosya->ad.isEmpty() ? g.tanimsiz() : dosya->ad, icerik);
    ad->setObjectName(QStringLiteral("ad"));
    ad->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:18px;")));
    metinler->addWidget(ad);
    auto* boyut = new QLabel(dosya->boyutYazi, icerik);
    boyut->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::soluk().name()));
    metinler->addWidget(boyut);
    y->addLayout(metinler, 1);

    Item::Secenekler s;
    s.secili = dosya->isSecildi;
    s.sonEylemleri = QList<KaydirmaEylemi>{{Ikonlar::al(Ikon::yeniPencere, Qt::white), g.dosyaAc(), EkranParcalari::anaRenk(),
                                            [dosya] { FileHelper::dosyaAc(*dosya); }}};
    s.basEylemleri = QList<KaydirmaEylemi>{{Ikonlar::al(Ikon::paylas, Qt::white), g.paylas(), QColor(0xE5, 0x39, 0x35),
                                            [dosya] { DosyaController::tekPaylas(*dosya); }}};
    auto* item = new Item(icerik, s);
    // The controller is the context object, so these connections end with it as well as with the
    // row.
    connect(item, &Item::tiklandi, _c, [this, dosya] { _c->onItemTiklandi(dosya); });
    connect(item, &Item::uzunTiklandi, _c, [this, dosya] { _c->onItemUzunTiklandi(dosya); });
    return item;
}

#include "moc_DosyaEkran.cpp"
