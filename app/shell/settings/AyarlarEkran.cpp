/*
 * Builds the settings page as one card: the language row, a row for each entry of the shared
 * settings list, and the entry that opens the data operations screen. A radio row hands a new
 * choice to its entry, which stores it and may refuse it. The page keeps no setting values itself,
 * so it can be cleared and built again from the stored ones.
 */
#include "shell/settings/AyarlarEkran.h"

#include "shell/parts/EkranParcalari.h"
#include "languages/ekran/DilAyarWidget.h"
#include "languages/DilGenel.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/settings/DataIslemleriEkran.h"

#include <QFrame>
#include <QVBoxLayout>

AyarlarEkran::AyarlarEkran()
{
    setAd(QStringLiteral("AyarlarEkran"));
    controllerEkle(new AyarlarController);
    _kur();
}

void AyarlarEkran::_kur()
{
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    y->addWidget(EkranParcalari::baslikCubugu(g.ayarlar(), EkranParcalari::geriDon(this)));
    QVBoxLayout* icY = EkranParcalari::kaydirmaliAlan(y, this, std::nullopt);
    QWidget* ic = icY->parentWidget();
    auto* kart = new QFrame(ic);
    kart->setObjectName(QStringLiteral("ayarKarti"));
    kart->setStyleSheet(QStringLiteral("#ayarKarti{background:palette(base);border-radius:12px;}"));
    auto* kartY = new QVBoxLayout(kart);
    kartY->setContentsMargins(0, 4, 0, 4);
    kartY->setSpacing(0);
    auto ekle = [&](AyarSatiri* satir, const QString& ad, bool ayrac) {
        if (ayrac) {
            auto* a = new QFrame(kart);
            a->setFrameShape(QFrame::HLine);
            a->setStyleSheet(QStringLiteral("color:rgba(127,127,127,60);"));
            kartY->addWidget(a);
        }
        // The object name is the key for finding a row later, both in satir() and when a refused
        // choice is put back, so names must differ within the card.
        satir->setObjectName(ad);
        kartY->addWidget(satir);
    };

    // The language row: its settings screen comes with the languages part.
    ekle(new DilAyarWidget(kart), QStringLiteral("DilAyarWidget"), false);

    for (const AyarlarSatiri& s : AyarlarSatirlari::liste()) {
        MenuElemanListe secenekler;
        for (const AyarSecenegi& secenek : s.secenekler)
            secenekler.append(MenuEleman::yap(secenek.deger, secenek.yazi,
                                              secenek.ornek.isEmpty() ? std::nullopt : std::optional<QString>(secenek.ornek)));
        // A refused choice (turning the assistant off, cancelled) puts the
        // row back on the value in force, so that choosing it again asks again.
        const auto degisti = [s, kart](int yeni) {
            // The entry is captured by value because the callback outlives the list this loop
            // walks. The row is looked up by name since it does not exist yet when the callback is
            // made.
            if (s.sec(yeni))
                return;
            if (auto* satir = kart->findChild<RadioListAyarWidget*>(s.ad))
                satir->setDeger(s.deger());
        };
        auto* satir = new RadioListAyarWidget(s.deger(), s.baslik, secenekler, degisti, s.ikon, s.ornekGoster, kart);
        ekle(satir, s.ad, true);
    }

    auto* veri = new AyarSatiri(g.dataIslemleri(), Ikon::bulut, kart);
    veri->setAltBaslik(g.datalariYonetin());
    connect(veri, &AyarSatiri::tiklandi, this, [this] {
        if (gezgin())
            gezgin()->push(new DataIslemleriEkran);
    });
    ekle(veri, QStringLiteral("dataIslemleri"), true);
    icY->addWidget(kart);
    icY->addStretch();

}

void AyarlarEkran::yenidenKur()
{
    // Clearing comes first, as Qt does not install a second layout on a widget that still has one.
    // The page name and controller belong to the constructor and are not set again.
    EkranParcalari::sayfayiTemizle(this);
    _kur();
}

AyarSatiri* AyarlarEkran::satir(const QString& ad) const
{
    // Searches through all nested children, since the rows sit inside the card; an unknown name
    // gives null.
    return findChild<AyarSatiri*>(ad);
}

#include "moc_AyarlarEkran.cpp"
