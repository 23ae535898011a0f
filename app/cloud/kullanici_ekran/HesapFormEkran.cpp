/*
 * Builds the common frame of the account form pages and the pieces a derived page fills it with.
 * The constructor lays out the title bar and a scrolling card; the derived constructor then adds
 * fields, links and the main button, which appear in the card in the order of the calls. Fields
 * are also kept in a list, so that one signal from the controller makes them all show their
 * messages.
 */
#include "cloud/kullanici_ekran/HesapFormEkran.h"

#include "cloud/kullanici_ekran/HesapFormController.h"
#include "engine/state/Gozlemci.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Loader.h"
#include "shell/parts/OvalButon.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

HesapFormEkran::HesapFormEkran(const QString& ad, const QString& baslik, const QString& kartBasligi,
                               const QList<QWidget*>& eylemler)
{
    setAd(ad);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    y->addWidget(EkranParcalari::baslikCubugu(baslik, EkranParcalari::geriDon(this), eylemler));

    auto* alan = new QScrollArea(this);
    // Lets the body follow the size of the scroll area instead of keeping its own size hint.
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    // Its controls take the focus; the frame itself would show none.
    alan->setFocusPolicy(Qt::NoFocus);
    auto* govde = new QWidget;
    auto* gy = new QVBoxLayout(govde);
    gy->setContentsMargins(8, 8, 8, 8);
    auto* icerik = new QWidget;
    _form = new QVBoxLayout(icerik);
    _form->setContentsMargins(14, 10, 14, 14);
    _form->setSpacing(10);
    gy->addWidget(new Cerceve(icerik, kartBasligi));
    // Takes the spare height, so a short form stays at the top of the page.
    gy->addStretch();
    alan->setWidget(govde);
    y->addWidget(alan, 1);
}

void HesapFormEkran::formBagla(HesapFormController* c)
{
    // The list is read when the signal arrives, not here, so fields added after this call are
    // checked too; the sign-in page relies on that. With `this` as context, the connection ends
    // with the page.
    connect(c, &HesapFormController::dogrulamaIstendi, this, [this] {
        for (FormAlani* a : std::as_const(_alanlar))
            a->dogrula();
    });
}

FormAlani* HesapFormEkran::alanEkle(const QString& etiket, Gozlenebilir<QString>& metin, FormAlani::Kural kural,
                                    const FormAlani::Secenekler& s)
{
    auto* a = new FormAlani(etiket, metin, std::move(kural), {}, s);
    // The list only points at the field; adding it to the layout gives it its parent widget, which
    // deletes it.
    _alanlar << a;
    _form->addWidget(a);
    return a;
}

void HesapFormEkran::ekle(QWidget* parca) { _form->addWidget(parca); }

void HesapFormEkran::baglantilar(const QString& bas, std::function<void()> basEylem, const QString& son,
                                 std::function<void()> sonEylem)
{
    auto* satir = new QWidget;
    auto* sy = new QHBoxLayout(satir);
    sy->setContentsMargins(0, 0, 0, 0);
    auto dugme = [satir](const QString& yazi, std::function<void()> eylem, const char* ad) {
        auto* d = new QPushButton(yazi, satir);
        d->setObjectName(QString::fromLatin1(ad));
        d->setFlat(true);
        d->setCursor(Qt::PointingHandCursor);
        d->setStyleSheet(QStringLiteral("QPushButton{border:none;color:%1;font-weight:600;padding:6px 2px;}")
                             .arg(Tema::vurgu().name()));
        // The button holds its own copy of the action, which is called unchecked: an empty
        // function would throw on the click.
        QObject::connect(d, &QPushButton::clicked, d, [eylem] { eylem(); });
        return d;
    };
    sy->addWidget(dugme(bas, std::move(basEylem), "basBaglanti"));
    sy->addStretch();
    sy->addWidget(dugme(son, std::move(sonEylem), "sonBaglanti"));
    _form->addWidget(satir);
}

void HesapFormEkran::anaDugme(const QString& yazi, std::function<void()> eylem)
{
    auto* d = new OvalButon(yazi, std::move(eylem));
    d->setObjectName(QStringLiteral("anaDugme"));
    // Enter in a field submits the form.
    setVarsayilanButon(d);
    _form->addSpacing(6);
    _form->addWidget(d);
}

void HesapFormEkran::mesgulBagla(Gozlenebilir<bool>& mesgul)
{
    auto* yukleniyor = new Loader(this);
    yukleniyor->setObjectName(QStringLiteral("yukleniyor"));
    // The flag is captured by reference, so it must live at least as long as the overlay. The
    // function reads the flag and sets the overlay's visibility from it.
    new Gozlemci(yukleniyor, [yukleniyor, &mesgul] { yukleniyor->setGorunur(mesgul.deger()); });
}

#include "moc_HesapFormEkran.cpp"
