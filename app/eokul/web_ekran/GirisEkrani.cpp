/*
 * Builds the sign-in form and ties it to a GirisController. Typed text goes to the controller
 * field by field, and the button starts the sign-in with what it has gathered, so the form is not
 * read again at that moment. In the other direction the controller's observable fields supply the
 * security image, the error text and the busy overlay. Its girisYapildi signal closes the page
 * with true.
 */
#include "eokul/web_ekran/GirisEkrani.h"

#include "eokul/web/GirisController.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Loader.h"
#include "shell/parts/OvalButon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The label is shown as placeholder text, so it disappears once something is typed.
QLineEdit* alan(const QString& etiket, const QString& ad, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setPlaceholderText(etiket);
    e->setMinimumHeight(40);
    return e;
}

} // namespace

GirisEkrani::GirisEkrani() : _c(controllerEkle(new GirisController))
{
    setAd(QStringLiteral("GirisEkrani"));
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    y->addWidget(EkranParcalari::baslikCubugu(QStringLiteral("E Okul Giriş Ekranı"), EkranParcalari::geriDon(this)));

    QFrame* kart = EkranParcalari::kart();
    auto* k = new QVBoxLayout(kart);
    k->setContentsMargins(16, 16, 16, 16);
    k->setSpacing(12);

    auto* resimKutusu = new QFrame;
    resimKutusu->setObjectName(QStringLiteral("guvenlikResmiKutusu"));
    // The selector names this one frame, which keeps the border off the label and button inside
    // it. It must match the object name set above.
    resimKutusu->setStyleSheet(QStringLiteral("#guvenlikResmiKutusu{border:1px solid #9e9e9e;border-radius:4px;}"));
    resimKutusu->setMinimumHeight(60);
    auto* rs = new QHBoxLayout(resimKutusu);
    auto* resim = new QLabel;
    resim->setObjectName(QStringLiteral("guvenlikResmi"));
    auto* yenile = new QToolButton;
    yenile->setObjectName(QStringLiteral("resmiYenile"));
    yenile->setText(QStringLiteral("⟳"));
    yenile->setAutoRaise(true);
    QFont f = yenile->font();
    // Enlarges the refresh sign relative to the button's own font: 9 points become 15.
    f.setPointSize(f.pointSize() + 6);
    yenile->setFont(f);
    connect(yenile, &QToolButton::clicked, _c, [this] { _c->guvenlikResminiYenile(); });
    rs->addWidget(resim, 1);
    rs->addWidget(yenile);
    k->addWidget(resimKutusu);
    // Shows the image held in the controller's form, and must cope with there being none yet.
    new Gozlemci(resimKutusu, [this, resim, yenile] {
        const std::optional<QByteArray>& bytes = _c->form.deger().guvenlikResmi;
        // Starting from an empty pixmap clears the old image when there are no bytes or they
        // cannot be decoded.
        QPixmap p;
        if (bytes)
            p.loadFromData(*bytes);
        resim->setPixmap(p);
        // Visibility follows the presence of bytes, not their decoding, so an image that cannot be
        // read can still be replaced by asking for a new one.
        yenile->setVisible(bytes.has_value());
    });

    QLineEdit* kod = alan(QStringLiteral("Güvenlik Kodu"), QStringLiteral("guvenlikKodu"), kart);
    QLineEdit* kullanici = alan(QStringLiteral("Kullanıcı Adı"), QStringLiteral("kullaniciAd"), kart);
    QLineEdit* sifre = alan(QStringLiteral("Şifre"), QStringLiteral("sifre"), kart);
    sifre->setEchoMode(QLineEdit::Password);
    // textEdited fires for the user's own edits and not for setText(), so filling a field from
    // code would leave the controller without the text.
    connect(kod, &QLineEdit::textEdited, _c, &GirisController::setGuvenlikKodu);
    connect(kullanici, &QLineEdit::textEdited, _c, &GirisController::setKullaniciAd);
    connect(sifre, &QLineEdit::textEdited, _c, &GirisController::setSifre);
    for (QLineEdit* e : {kod, kullanici, sifre})
        k->addWidget(e);

    auto* hata = new QLabel;
    hata->setObjectName(QStringLiteral("hataMesaji"));
    hata->setWordWrap(true);
    hata->setStyleSheet(QStringLiteral("color:#d32f2f;font-weight:bold;"));
    // An empty message leaves the label blank, so an old error disappears as soon as the
    // controller clears its text.
    new Gozlemci(hata, [this, hata] { hata->setText(_c->hataMesaji.deger()); });
    k->addWidget(hata);

    auto* giris = new OvalButon(QStringLiteral("GİRİŞ YAP"), [this] { _c->girisYapBaslat(); });
    giris->setObjectName(QStringLiteral("girisYap"));
    k->addWidget(giris);

    auto* govde = new QWidget;
    auto* g = new QVBoxLayout(govde);
    g->setContentsMargins(16, 16, 16, 16);
    g->addWidget(kart);
    g->addStretch();
    y->addWidget(govde, 1);

    // Lies over the form as a child of the page outside the layout, and covers it just while the
    // state is basladi. Any other state, a failed attempt included, gives the form back.
    auto* yukleniyor = new Loader(this);
    yukleniyor->setObjectName(QStringLiteral("yukleniyor"));
    new Gozlemci(yukleniyor, [this, yukleniyor] { yukleniyor->setGorunur(_c->durum.deger() == DurumType::basladi); });

    // Closing waits for the controller's signal, not for the click, so a failed attempt leaves the
    // page open with its error text. The navigator is tested because the page may already be off
    // it.
    connect(_c, &GirisController::girisYapildi, this, [this] {
        if (gezgin())
            gezgin()->pop(QVariant(true));
    });
}

#include "moc_GirisEkrani.cpp"
