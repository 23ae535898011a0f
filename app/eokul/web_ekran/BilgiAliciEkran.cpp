/*
 * Builds the fetch screen around a BilgiAliciController and lends it the user interface through
 * hooks, such as asking for a menu, opening a sign-in page or closing the screen. Control enters
 * at ac(), which pushes the screen with its argument and returns a future that finishes when the
 * page closes. From there clicks go to the controller, while its observable fields drive the
 * title, the buttons and the overlay, and its signals fill or clear the card list. The menus sit
 * in one process-wide object, so setMenuler() has to run before a fetch that needs them.
 */
#include "eokul/web_ekran/BilgiAliciEkran.h"

#include "eokul/veri/EokulDersData.h"
#include "eokul/web_ekran/BilgisayardanEkran.h"
#include "eokul/web_ekran/GirisEkrani.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/platform/EkranUyanik.h"
#include "foundation/ui/Bildirim.h"
#include "shell/parts/AcilirMenu.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/DaireselResim.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Loader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPromise>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by all instances of the screen. The hooks look it up when they run, not when they are
// set, so menus registered after a screen was built still take effect.
BilgiAliciEkran::Menuler& menuler()
{
    static BilgiAliciEkran::Menuler m;
    return m;
}

QPushButton* dugme(const QString& metin, const QString& ad, const QString& renk, bool dolu)
{
    auto* b = new QPushButton(metin);
    b->setObjectName(ad);
    b->setMinimumHeight(40);
    b->setCursor(Qt::PointingHandCursor);
    // arg() replaces each %1 in the style, so in the outlined form one colour paints both the text
    // and the border.
    b->setStyleSheet(dolu ? QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:6px;font-weight:bold;}").arg(renk)
                          : QStringLiteral("QPushButton{color:%1;border:1px solid %1;border-radius:6px;font-weight:bold;background:transparent;}").arg(renk));
    return b;
}

// Pushes a page and answers with a future that finishes when the page closes; the page's result is
// dropped. Ownership of the page passes in with the call, so without a navigator it is deleted
// here, and the future is finished at once so that the caller does not wait forever.
QFuture<void> ekranBekle(Gezgin* g, Sayfa* sayfa)
{
    // QPromise can be moved but not copied, so a shared pointer lets the close callback hold it
    // and keeps it alive after this function returns.
    auto soz = std::make_shared<QPromise<void>>();
    soz->start();
    QFuture<void> f = soz->future();
    if (!g) {
        delete sayfa;
        soz->finish();
        return f;
    }
    g->push(sayfa, {}, [soz](const QVariant&) { soz->finish(); });
    return f;
}

} // namespace

void BilgiAliciEkran::setMenuler(Menuler m)
{
    menuler() = std::move(m);
}

// With no active navigator nothing is pushed and the future comes back already finished, which a
// caller cannot tell apart from a screen that was opened and closed. The fetch result is not in
// the future: it has to travel through the shared objects passed in.
QFuture<void> BilgiAliciEkran::ac(const EokulSonucDataPtr& sonuc, const std::shared_ptr<EokulTalepData>& talep)
{
    auto soz = std::make_shared<QPromise<void>>();
    soz->start();
    QFuture<void> f = soz->future();
    Gezgin* g = Gezgin::aktif();
    if (!g) {
        soz->finish();
        return f;
    }
    g->push(new BilgiAliciEkran, QVariant::fromValue(BilgiAliciControllerArgument{sonuc, talep}),
            [soz](const QVariant&) { soz->finish(); });
    return f;
}

BilgiAliciEkran::BilgiAliciEkran() : _c(controllerEkle(new BilgiAliciController))
{
    setAd(QStringLiteral("BilgiAliciEkran"));
    setAutoFillBackground(true);
    // The hooks are set in the constructor, so they are in place before ac() pushes the page.
    auto& k = _c->kancalar;
    k.arguman = [this]() -> std::optional<BilgiAliciControllerArgument> {
        // An argument that is missing or of another type is reported as nothing instead of as a
        // default-built one, which would carry null pointers.
        if (!arguman().canConvert<BilgiAliciControllerArgument>())
            return std::nullopt;
        return arguman().value<BilgiAliciControllerArgument>();
    };
    // Without a registered menu the method is 0, which the next hook treats like any value other
    // than 2.
    k.girisYontemiSor = [] { return menuler().girisYontemi ? menuler().girisYontemi() : 0; };
    k.girisEkraniAc = [this](int yontem) -> QFuture<void> {
        // 2 leads to the user name and password form; every other number, 0 included, leads to the
        // page that takes over a browser session.
        if (yontem == 2)
            return ekranBekle(gezgin(), new GirisEkrani);
        return ekranBekle(gezgin(), new BilgisayardanEkran);
    };
    k.ekBilgileriSor = [](const std::shared_ptr<EokulAlinacakData>& a, const EokulTalepData& t) {
        // A missing menu gives a finished future, so the controller goes on without extras.
        return menuler().ekBilgiler ? menuler().ekBilgiler(a, t) : QtFuture::makeReadyFuture();
    };
    k.ekraniKapat = [this](bool sonucVar) {
        Bildirim::hepsiniKapat();
        Gezgin* g = gezgin();
        // The controller may ask to close after the page has gone or been taken off its navigator,
        // and then there is nothing left to pop.
        if (!g || isKapatildi())
            return;
        // Pages lying above this one, such as an open sign-in page, go first. The check of the top
        // page that follows keeps pop() from removing some other page if this one is no longer
        // there.
        g->popUntil([this](Sayfa* s) { return s == this; });
        if (g->ust() == this)
            g->pop(QVariant(sonucVar));
    };
    k.ekranUyanik = [](bool a) { EkranUyanik::inst().setUyanik(a); };

    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    auto* menuDugmesi = new QToolButton;
    menuDugmesi->setObjectName(QStringLiteral("menuDugmesi"));
    menuDugmesi->setIcon(Ikonlar::al(Ikon::dahaFazla, Qt::white));
    menuDugmesi->setAutoRaise(true);
    auto* menu = new QMenu(menuDugmesi);
    QAction* kapat = menu->addAction(Ikonlar::al(Ikon::giris, palette().color(QPalette::Text)), QStringLiteral("E-Okul Oturumunu Kapat"));
    kapat->setData(1);
    kapat->setObjectName(QStringLiteral("oturumuKapatEylemi"));
    connect(kapat, &QAction::triggered, _c, [this] { _c->oturumuKapatBaslat(); });
    AcilirMenu::bagla(menuDugmesi, menu);
    QWidget* baslik = EkranParcalari::baslikCubugu(QStringLiteral("E-Okul "), EkranParcalari::geriDon(this), {menuDugmesi});
    y->addWidget(baslik);
    // The bar is returned as a plain widget, so its title label is found by its text. The string
    // compared must stay equal to the one given to baslikCubugu(), trailing space included, or the
    // title would no longer show progress.
    for (QLabel* l : baslik->findChildren<QLabel*>()) {
        if (l->text() != QLatin1String("E-Okul "))
            continue;
        l->setObjectName(QStringLiteral("baslik"));
        new Gozlemci(l, [this, l] { l->setText(QStringLiteral("E-Okul ") + _c->islemMesaji.deger()); });
    }

    auto* dugmeler = new QWidget;
    auto* d = new QVBoxLayout(dugmeler);
    d->setContentsMargins(16, 12, 16, 4);
    QPushButton* giris = dugme(QStringLiteral("GİRİŞ EKRANI"), QStringLiteral("girisEkrani"), QStringLiteral("#2e7d32"), false);
    QPushButton* cikis = dugme(QStringLiteral("E-OKUL OTURUMUNU KAPAT"), QStringLiteral("oturumuKapat"), QStringLiteral("#ef6c00"), false);
    QPushButton* al = dugme(QStringLiteral("ÖĞRENCİLERİ AL"), QStringLiteral("ogrencileriAl"), QStringLiteral("#2e7d32"), true);
    connect(giris, &QPushButton::clicked, _c, [this] { _c->girisKontrolBaslat(); });
    connect(cikis, &QPushButton::clicked, _c, [this] { _c->oturumuKapatBaslat(); });
    connect(al, &QPushButton::clicked, _c, [this] { _c->baslatBaslat(); });
    for (QPushButton* b : {giris, cikis, al})
        d->addWidget(b);
    // girisYapilmadi shows the sign-in button alone, baslamadi shows the other two, and any other
    // state hides all three.
    new Gozlemci(dugmeler, [this, giris, cikis, al] {
        const DurumType durum = _c->durum.deger();
        giris->setVisible(durum == DurumType::girisYapilmadi);
        cikis->setVisible(durum == DurumType::baslamadi);
        al->setVisible(durum == DurumType::baslamadi);
    });
    y->addWidget(dugmeler);

    auto* liste = new AnimasyonluListe(_liste, [this](const KayitPtr& kayit) { return _kart(kayit); }, std::nullopt, new QWidget);
    liste->setObjectName(QStringLiteral("liste"));
    y->addWidget(liste, 1);
    // The list's state can be null, so it is fetched and tested at each signal instead of being
    // kept. Using the list as context ends the connection when the list is destroyed.
    connect(_c, &BilgiAliciController::ogeEklendi, liste, [this](const std::shared_ptr<Esitlenebilir>& oge) {
        if (AnimasyonluListeState* s = _liste.state())
            s->_ekle(oge, 0);
    });
    connect(_c, &BilgiAliciController::listeTemizlendi, liste, [this] {
        if (AnimasyonluListeState* s = _liste.state())
            s->temizle();
    });

    // The overlay is a direct child of the screen and stays out of the layout. Being created after
    // the other widgets, it is stacked above them.
    auto* yukleniyor = new Loader(this);
    yukleniyor->setObjectName(QStringLiteral("yukleniyor"));
    yukleniyor->setIptalButonu(true, QStringLiteral("Bitir"), [this] { _c->iptalEt(); });
    new Gozlemci(yukleniyor, [this, yukleniyor] {
        // After an error code the overlay says why the fetch stopped.
        const bool hata = _c->durum.deger() == DurumType::hata;
        yukleniyor->setDetay(hata ? _c->hataMesaji.deger() : _c->islemMesaji.deger());
        yukleniyor->setGorunur(_c->isIslemYapiliyor.deger());
    });
}

// Builds the card for one list entry. The dynamic type of the entry decides what the two lines
// hold: a student gets a photo, name, number and class, a course its name, class and student
// count.
QWidget* BilgiAliciEkran::_kart(const KayitPtr& kayit)
{
    QFrame* kart = EkranParcalari::kart();
    auto* h = new QHBoxLayout(kart);
    h->setContentsMargins(12, 8, 12, 8);
    auto* metinler = new QVBoxLayout;
    auto* baslik = new QLabel;
    QFont kalin = baslik->font();
    kalin.setBold(true);
    baslik->setFont(kalin);
    auto* satir = new QHBoxLayout;
    auto* sol = new QLabel;
    auto* sag = new QLabel;
    if (const auto* o = dynamic_cast<const OgrenciData*>(kayit.get())) {
        // A student without a photo still gets the round picture widget, fed with empty bytes, so
        // the names stay aligned from card to card.
        h->addWidget(new DaireselResim(o->fotograf.value_or(QByteArray()), 48, 24));
        baslik->setText(o->adSoyad());
        sol->setText(o->numara ? QString::number(*o->numara) : QString());
        sag->setText(o->sinifSube());
        satir->addWidget(sol, 1);
        // Stretches of 1 and 3 leave the short number a quarter of the row and the class text the
        // remaining three quarters.
        satir->addWidget(sag, 3);
        sag->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else if (const auto* ders = dynamic_cast<const EokulDersData*>(kayit.get())) {
        baslik->setText(ders->ad);
        sol->setText(ders->sinifSube());
        sag->setText(QStringLiteral("Öğrenci Sayısı : ") + QString::number(ders->ogrenciler.size()));
        satir->addWidget(sol, 1);
        satir->addWidget(sag, 1);
    }
    metinler->addWidget(baslik);
    metinler->addLayout(satir);
    h->addLayout(metinler, 1);
    return kart;
}

#include "moc_BilgiAliciEkran.cpp"
