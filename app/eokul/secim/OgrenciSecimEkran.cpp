/*
 * Builds the selection page and flattens the controller's classes and students into the records of
 * one list. The controller's signal resets the open rows and shows the card; opening or closing a
 * class row afterwards only recomputes the flat list. Row widgets are made from the records on
 * request, so whatever must outlast a widget is kept elsewhere: the open state in this screen, the
 * ticks in the data objects.
 */
#include "eokul/secim/OgrenciSecimEkran.h"

#include "eokul/secim/OgrenciSecimController.h"
#include "eokul/secim/OgrenciSecimSatiri.h"
#include "eokul/secim/SinifSecimWidget.h"
#include "engine/state/Gezgin.h"
#include "foundation/settings/GenelAyar.h"
#include "languages/DilGenel.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

OgrenciSecimEkran::OgrenciSecimEkran() : _c(controllerEkle(new OgrenciSecimController))
{
    // The controller's loading step reads the argument through this hook; left unset, it would get
    // an invalid value and the selection would end without an answer.
    _c->argumanAl = [this] { return arguman(); };
    _c->kapat = EkranParcalari::sonuclaDon(this);

    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    AppBarOzel::Secenekler s;
    auto* kapatDugme = qobject_cast<QToolButton*>(AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::kapat, Qt::white)));
    kapatDugme->setObjectName(QStringLiteral("kapatDugmesi"));
    connect(kapatDugme, &QToolButton::clicked, _c, &OgrenciSecimController::onKapat);
    s.bas = kapatDugme;
    s.baslik = AppBarOzel::baslikYazisi(QStringLiteral("Öğrenci Seç"));
    QToolButton* tamam = EkranParcalari::baslikDugmesi(DilGenel::inst().tamam(), DilGenel::inst().tamam());
    tamam->setObjectName(QStringLiteral("tamamDugmesi"));
    connect(tamam, &QToolButton::clicked, _c, &OgrenciSecimController::onTamam);
    s.eylemler = {tamam};
    y->addWidget(new AppBarOzel(s, this));

    auto* sayfa = new QWidget;
    auto* sy = new QVBoxLayout(sayfa);
    sy->setContentsMargins(12, 12, 12, 12);
    _kart = EkranParcalari::kart();
    // The card stays hidden until the class rows have been built, so no heading stands over an
    // empty list.
    _kart->setVisible(false);
    auto* ky = new QVBoxLayout(_kart);
    auto* baslik = new QLabel;
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setStyleSheet(QStringLiteral("font-weight:bold;"));
    baslik->setAlignment(GenelAyar::inst().alignmentLeft() | Qt::AlignVCenter);
    const QString metin = QStringLiteral("Bilgileri Alınacak Öğrencileri Seçin");
    baslik->setToolTip(metin);
    baslik->setText(metin);
    // An explicit minimum lets the label become narrower than its text, so the heading does not
    // force the window's width; the tooltip still gives the whole sentence.
    baslik->setMinimumWidth(10);
    ky->addWidget(baslik);
    ky->addWidget(EkranParcalari::ayrac());
    _liste = new AnimasyonluListe(_anahtar, [this](const KayitPtr& k) { return _satirYap(k); }, std::nullopt, new QWidget);
    _liste->setObjectName(QStringLiteral("liste"));
    // The rows lie on the card: the list's ground is the card's (the
    // window's style sheet decides the grounds, so a rule of its own).
    _liste->setStyleSheet(QStringLiteral("QAbstractScrollArea{background:%1;}")
                              .arg(EkranParcalari::isKoyu() ? QStringLiteral("#1E1E24") : QStringLiteral("white")));
    ky->addWidget(_liste, 1);
    sy->addWidget(_kart, 1);
    y->addWidget(sayfa, 1);

    connect(_c, &OgrenciSecimController::siniflarDegisti, this, [this] { _siniflariCiz(); });
}

void OgrenciSecimEkran::setAcik(const SinifDataPtr& sinif, bool acik)
{
    // A call that changes nothing must not show the list again.
    if (acik == _acik.contains(sinif.get()))
        return;
    if (acik)
        _acik.insert(sinif.get());
    else
        _acik.remove(sinif.get());
    _goster();
}

void OgrenciSecimEkran::_siniflariCiz()
{
    // Every row is drawn afresh from its record: the class rows are new and closed.
    _acik.clear();
    // The keys are bare addresses. Each record shares ownership of its class and student, so an
    // address cannot be taken by another object while its record is kept; records of an earlier
    // grouping have to go together with the open set.
    _kayitlar.clear();
    _goster();
    _kart->setVisible(true);
}

void OgrenciSecimEkran::_goster()
{
    QList<KayitPtr> kayitlar;
    // Gives the kept record for the key, or makes one on first use, when the hash has just
    // inserted a null pointer. A changed last-line mark also needs a new record, because copying
    // into a record does nothing.
    auto kayit = [this](const void* anahtar, const SinifDataPtr& s, const OgrenciDataPtr& o, bool sonuncu) {
        KayitPtr& k = _kayitlar[anahtar];
        auto* mevcut = static_cast<OgrenciSecimKaydi*>(k.get());
        if (!mevcut || mevcut->sonuncu != sonuncu)
            k = std::make_shared<OgrenciSecimKaydi>(s, o, sonuncu);
        return k;
    };
    // Order here is the order on the screen. With two classes, the first open with three students,
    // the list gets five records: class, three students, class; the student at index 2 (3 - 1) is
    // marked as the last.
    for (const SinifDataPtr& s : _c->siniflar) {
        kayitlar.append(kayit(s.get(), s, nullptr, false));
        if (!_acik.contains(s.get()))
            continue;
        for (qsizetype i = 0; i < s->ogrenciler.size(); ++i) {
            const OgrenciDataPtr& o = s->ogrenciler.at(i);
            kayitlar.append(kayit(o.get(), s, o, i == s->ogrenciler.size() - 1));
        }
    }
    // A class row that toggles itself is still inside its own signal: its
    // part goes from the event loop.
    _liste->state()->goster(kayitlar);
}

QWidget* OgrenciSecimEkran::_satirYap(const KayitPtr& kayit)
{
    const auto* k = static_cast<const OgrenciSecimKaydi*>(kayit.get());
    // The cast holds because _goster puts only this record type into the list. A student line
    // needs no connection here, since its box writes straight to the student.
    if (k->ogrenci)
        return new OgrenciSecimSatiri(k->ogrenci, k->sonuncu);
    // A row scrolled back into view is a new widget, so it has to be told whether its class is
    // open.
    auto* w = new SinifSecimWidget(k->sinif, _acik.contains(k->sinif.get()));
    connect(w, &SinifSecimWidget::acikDegisti, this, [this, s = k->sinif](bool acik) { setAcik(s, acik); });
    // The students' boxes follow the class box.
    connect(w, &SinifSecimWidget::secimDegisti, this, [this] { _liste->state()->guncelle(); });
    return w;
}

#include "moc_OgrenciSecimEkran.cpp"
