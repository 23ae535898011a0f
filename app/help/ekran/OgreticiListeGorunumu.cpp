/*
 * Turns the search controller's groups and tutorials into chip sections, and supplies the search
 * field that drives it. Typing sets the controller's search text, and each degisti signal from the
 * controller rebuilds the sections from its current lists. Clicks go out through the controller's
 * callbacks, so the view opens no screen itself.
 */
#include "help/ekran/OgreticiListeGorunumu.h"

#include "help/ekran/OgreticiAramaController.h"
#include "help/servis/OgreticiKontrolServis.h"
#include "languages/DilGenel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

OgreticiListeGorunumu::OgreticiListeGorunumu(OgreticiAramaController& c, Konular konular, QWidget* parent)
    : OgreticiBolumListesi(parent), _c(c), _konular(konular)
{
    connect(&c, &OgreticiAramaController::degisti, this, &OgreticiListeGorunumu::ciz);
}

void OgreticiListeGorunumu::ciz()
{
    const DilGenel& g = DilGenel::inst();
    QList<Bolum> bolumler;
    // konularHep shows the topics frame even when it is empty, konularVarsa only when there are
    // groups, and another value leaves it out.
    if (_konular == konularHep || (_konular == konularVarsa && !_c.gruplar().isEmpty())) {
        Bolum konular{QStringLiteral("konular"), g.konular(), {}};
        // Each chip keeps its own copy of the group, so a later change of the controller's list
        // does not affect it. The callback is looked up at the click and may be unset.
        for (const OgreticiGrupEntity& grup : _c.gruplar())
            konular.cipler << Cip{grup.ad, [this, grup] {
                                      if (_c.grupEkrani)
                                          _c.grupEkrani(grup);
                                  }};
        bolumler << konular;
    }
    auto ogreticiCipleri = [this](const QList<OgreticiEntity>& liste) {
        QList<Cip> cipler;
        cipler.reserve(liste.size());
        for (const OgreticiEntity& o : liste)
            cipler << Cip{o.baslik, [this, o] {
                              if (_c.ogreticiEkrani)
                                  _c.ogreticiEkrani(o);
                          }};
        return cipler;
    };
    if (!_c.liste().populer.isEmpty())
        bolumler << Bolum{QStringLiteral("populer"), g.populerOgreticiler(), ogreticiCipleri(_c.liste().populer)};
    // Unlike the popular section, this one is added even when it has no tutorials.
    bolumler << Bolum{QStringLiteral("tumu"), g.tumOgreticiler(), ogreticiCipleri(_c.liste().tumu)};
    // A search that finds nothing is no reason to speak of the connection.
    const bool bos = _c.gruplar().isEmpty() && _c.liste().populer.isEmpty() && _c.liste().tumu.isEmpty()
                     && _c.aramaMetni.sessizDeger().isEmpty();
    goster(bolumler, cevrimdisiNotu(bos));
}

QString OgreticiListeGorunumu::cevrimdisiNotu(bool bos)
{
    // Empty because nothing came from the service: no network, no address
    // configured or no answer all need the same connection.
    if (!bos || !OgreticiKontrolServis::inst().isUlasilamadi())
        return QString();
    return DilGenel::inst().ogreticilerIcinInternetGerekli();
}

QWidget* OgreticiListeGorunumu::aramaAlani(OgreticiAramaController& c, QWidget* parent, QLineEdit** alanCikti)
{
    auto* kutu = new QWidget(parent);
    auto* y = new QHBoxLayout(kutu);
    y->setContentsMargins(10, 8, 10, 8);
    auto* alan = new QLineEdit(kutu);
    alan->setObjectName(QStringLiteral("aramaAlani"));
    alan->setPlaceholderText(DilGenel::inst().ara());
    alan->setClearButtonEnabled(false);
    alan->setMinimumHeight(34);
    // The text is restored before textChanged is connected, so building the field does not set the
    // search again.
    alan->setText(c.aramaMetni.sessizDeger());
    auto* temizle = new QToolButton(kutu);
    temizle->setObjectName(QStringLiteral("aramaTemizle"));
    temizle->setText(QStringLiteral("✕"));
    temizle->setCursor(Qt::PointingHandCursor);
    temizle->setAutoRaise(true);
    y->addWidget(alan, 1);
    y->addWidget(temizle);
    // With the controller as context, the connection ends when it is destroyed, and the captured
    // reference is not used after that.
    QObject::connect(alan, &QLineEdit::textChanged, &c, [&c](const QString& t) { c.aramaMetni.set(t); });
    // Clearing the field fires textChanged, so the search is reset by the same path as typing.
    QObject::connect(temizle, &QToolButton::clicked, alan, [alan] { alan->clear(); });
    if (alanCikti)
        *alanCikti = alan;
    return kutu;
}

#include "moc_OgreticiListeGorunumu.cpp"
