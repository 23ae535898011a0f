/*
 * Builds the quick import's screen: a sign-in card, a card for the signed-in state, the list of
 * arriving students and a busy overlay. Input goes down through the controller to its helper. The
 * way back up is the helper's observable values, which Gozlemci objects read to set the title, the
 * overlay and the visibility of the cards, so no handler here switches the view by hand.
 */
#include "eokul/mobil/MobilIslemEkran.h"

#include "eokul/mobil/MobilIslemController.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/ui/ButtonStyleType.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/DaireselResim.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Item.h"
#include "shell/parts/Loader.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* dugme(const QString& yazi, ButtonStyleType tur, const QString& ad)
{
    auto* d = new QPushButton(yazi);
    d->setObjectName(ad);
    d->setCursor(Qt::PointingHandCursor);
    d->setStyleSheet(EkranParcalari::olcekle(getButtonStyle(tur, 10).stilSayfasi()));
    return d;
}

// The theme's card under a name of its own (the tests find it by the name).
QFrame* kart(const QString& ad)
{
    QFrame* k = EkranParcalari::kart();
    // The card's style rule selects by object name, so it must be renamed with the widget: for
    // "girisKarti" the selector "#kart" becomes "#girisKarti". With the old selector the rule
    // would no longer match.
    const QString stil = k->styleSheet();
    k->setObjectName(ad);
    k->setStyleSheet(QString(stil).replace(QStringLiteral("#kart"), QLatin1Char('#') + ad));
    return k;
}

QLabel* baslikYazisi(const QString& metin)
{
    auto* l = new QLabel(metin);
    l->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:18px;font-weight:bold;")));
    return l;
}

} // namespace

MobilIslemEkran::MobilIslemEkran() : _c(controllerEkle(new MobilIslemController))
{
    // Both callbacks are set as soon as the controller exists, because yuklendi asks for the
    // argument and may close the screen at once.
    _c->argumanAl = [this] { return arguman(); };
    _c->kapat = EkranParcalari::sonuclaDon(this);

    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    QWidget* cubuk = EkranParcalari::baslikCubugu(QStringLiteral("E-Okul"), EkranParcalari::geriDon(this));
    y->addWidget(cubuk);
    // Read through an observer, the title goes from "E-Okul" to, say, "25 Öğrenci Alındı" while
    // students arrive.
    if (auto* baslik = cubuk->findChild<QLabel*>(QStringLiteral("baslik")))
        new Gozlemci(baslik, [this, baslik] { baslik->setText(_c->baslik()); });

    auto* govde = new QWidget;
    auto* gy = new QVBoxLayout(govde);
    gy->setContentsMargins(12, 12, 12, 12);
    gy->addWidget(_girisKarti());
    gy->addWidget(_girildiKarti());
    // An empty list shows nothing.
    auto* liste = new AnimasyonluListe(_c->helper.listeAnahtari, [this](const KayitPtr& k) { return _satir(k); },
                                       std::nullopt, new QWidget);
    liste->setObjectName(QStringLiteral("ogrenciListesi"));
    // Takes the height the cards leave free. During a fetch both cards are hidden and the list has
    // the whole body.
    gy->addWidget(liste, 1);
    y->addWidget(govde, 1);

    _loader = new Loader(this);
    _loader->setObjectName(QStringLiteral("loader"));
    // Cancelling just raises the helper's flag. The fetch stops at its next check, between
    // requests or students, so a request already sent is still awaited.
    _loader->setIptalButonu(true, QStringLiteral("İptal Et"), [this] { _c->iptalEt(); });
    new Gozlemci(_loader, [this] {
        _loader->setDetay(_c->helper.mesaj.deger());
        const bool mesgul = _c->helper.isMesgul.deger();
        _loader->setGorunur(mesgul);
        // No way back while the overlay shows.
        if (QWidget* geri = findChild<QWidget*>(QStringLiteral("geriDugmesi")))
            geri->setEnabled(!mesgul);
    });
}

QWidget* MobilIslemEkran::_girisKarti()
{
    // The leading :: is needed: inside its own initializer the new variable hides the function of
    // the same name.
    QFrame* kart = ::kart(QStringLiteral("girisKarti"));
    auto* k = new QVBoxLayout(kart);
    k->setContentsMargins(16, 16, 16, 16);
    k->addWidget(baslikYazisi(QStringLiteral("E-Okula Giriş Yapın")));
    k->addWidget(EkranParcalari::ayrac());

    k->addWidget(new QLabel(QStringLiteral("Kullanıcı Adı")));
    auto* ad = new QLineEdit;
    ad->setObjectName(QStringLiteral("kullaniciAdi"));
    // Copied to the controller as it is typed, so that girisYap finds the current text there
    // without knowing the input fields.
    connect(ad, &QLineEdit::textChanged, this, [this](const QString& m) { _c->kullaniciAdi = m; });
    k->addWidget(ad);
    k->addWidget(new QLabel(QStringLiteral("Parola")));
    auto* parola = new QLineEdit;
    parola->setObjectName(QStringLiteral("parola"));
    parola->setEchoMode(QLineEdit::Password);
    connect(parola, &QLineEdit::textChanged, this, [this](const QString& m) { _c->parola = m; });
    k->addWidget(parola);

    QPushButton* giris = dugme(QStringLiteral("Giriş Yap"), ButtonStyleType::olumluDolu, QStringLiteral("girisYap"));
    connect(giris, &QPushButton::clicked, this, [this] { _c->girisYap(); });
    // Enter in the password field goes through the button's click, so both ways share one handler.
    connect(parola, &QLineEdit::returnPressed, giris, &QPushButton::click);
    k->addWidget(giris);
    auto* not_ = new QLabel(QStringLiteral(
        "E-Okul şifrenizi bilmiyorsanız MEB'in şifre hatırlatma sayfasından yeni şifre oluşturabilirsiniz"));
    not_->setWordWrap(true);
    k->addWidget(not_);
    auto* hatirlat = new QPushButton(QStringLiteral("Meb E-Okul Şifre Hatırlatma Sayfası"));
    hatirlat->setObjectName(QStringLiteral("sifreHatirlat"));
    hatirlat->setFlat(true);
    hatirlat->setCursor(Qt::PointingHandCursor);
    connect(hatirlat, &QPushButton::clicked, this, [this] { _c->sifreHatirlat(); });
    k->addWidget(hatirlat);

    new Gozlemci(kart, [this, kart] { kart->setVisible(!_c->helper.isGirisYapildi.deger()); });
    return kart;
}

QWidget* MobilIslemEkran::_girildiKarti()
{
    QFrame* kart = ::kart(QStringLiteral("girildiKarti"));
    auto* k = new QVBoxLayout(kart);
    k->setContentsMargins(16, 16, 16, 16);
    k->addWidget(baslikYazisi(QStringLiteral("Giriş Yapıldı")));
    k->addWidget(EkranParcalari::ayrac());
    QPushButton* al = dugme(QStringLiteral("Öğrencileri Al"), ButtonStyleType::olumluDolu, QStringLiteral("ogrencileriAl"));
    connect(al, &QPushButton::clicked, this, [this] { _c->bilgileriAl(); });
    k->addWidget(al);
    QPushButton* cikis = dugme(QStringLiteral("E-Okul Oturumunu Kapat"), ButtonStyleType::uyariBos, QStringLiteral("cikisYap"));
    connect(cikis, &QPushButton::clicked, this, [this] { _c->cikisYap(); });
    k->addWidget(cikis);

    // During a fetch this card hides too, so that no second fetch or sign-out can start from it.
    // After a failure _bitir clears isAliniyor and the card returns; after a cancel the flag stays
    // set and the card stays hidden.
    new Gozlemci(kart, [this, kart] {
        kart->setVisible(_c->helper.isGirisYapildi.deger() && !_c->helper.isAliniyor.deger());
    });
    return kart;
}

QWidget* MobilIslemEkran::_satir(const KayitPtr& kayit)
{
    // The list hands over the base record type. If the cast fails, o is null and the row is built
    // with empty texts and an empty picture.
    const auto* o = dynamic_cast<const OgrenciData*>(kayit.get());
    auto* icerik = new QWidget;
    auto* h = new QHBoxLayout(icerik);
    h->addWidget(new DaireselResim(o && o->fotograf ? *o->fotograf : QByteArray()));
    auto* yazilar = new QVBoxLayout;
    auto* ad = new QLabel(o ? o->adSoyad() : QString());
    ad->setStyleSheet(QStringLiteral("font-weight:bold;"));
    yazilar->addWidget(ad);
    auto* alt = new QHBoxLayout;
    alt->addWidget(new QLabel(o && o->numara ? QString::number(*o->numara) : QString()));
    alt->addStretch();
    alt->addWidget(new QLabel(o ? o->sinifSube() : QString()));
    yazilar->addLayout(alt);
    h->addLayout(yazilar, 1);
    return new Item(icerik);
}

#include "moc_MobilIslemEkran.cpp"
