/*
 * Lists the maker's other programs from numbered configuration keys and shows each as a clickable
 * card. uygulamalar reads and filters the entries; the constructor calls it once and builds the
 * cards, so a later configuration change does not reach an open screen.
 */
#include "help/ekran/DigerUygulamalarEkran.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "languages/DilGenel.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The table's length: the maker's six programs.
constexpr int TABLO_UZUNLUGU = 6;
} // namespace

// Chosen when compiled, and uygulamalar filters by the result: off iOS an entry with just an
// appStore page is left out.
QString DigerUygulamaData::adres() const
{
#if defined(Q_OS_IOS)
    return appStore;
#else
    return googlePlay;
#endif
}

QList<DigerUygulamaData> DigerUygulamalarEkran::uygulamalar()
{
    const Yapilandirma& y = Yapilandirma::inst();
    QList<DigerUygulamaData> liste;
    // Numbers start at 1, and a gap does not end the list: an unconfigured number has no page and
    // is skipped.
    for (int i = 1; i <= TABLO_UZUNLUGU; ++i) {
        auto deger = [&](const char* alan) {
            return y.metin(QStringLiteral("digerUygulama.%1.%2").arg(i).arg(QLatin1String(alan))).trimmed();
        };
        DigerUygulamaData d;
        // A missing or non-numeric id becomes 0.
        d.id = deger("id").toInt();
        d.ad = deger("ad");
        d.ikon = deger("ikon");
        d.aciklama = deger("aciklama");
        d.appStore = deger("appStore");
        d.googlePlay = deger("googlePlay");
        if (d.id == GenelAyar::inst().uygulamaId() || d.adres().isEmpty())
            continue;
        liste << d;
    }
    return liste;
}

DigerUygulamalarEkran::DigerUygulamalarEkran()
{
    setAd(QStringLiteral("DigerUygulamalarEkran"));
    const DilGenel& g = DilGenel::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    y->addWidget(EkranParcalari::baslikCubugu(g.digerUygulamalar(), EkranParcalari::geriDon(this)));

    QVBoxLayout* icY = EkranParcalari::kaydirmaliAlan(y, this);
    QWidget* ic = icY->parentWidget();
    for (const DigerUygulamaData& d : uygulamalar()) {
        auto* kart = new QPushButton(ic);
        kart->setObjectName(QStringLiteral("uygulamaKarti"));
        kart->setCursor(Qt::PointingHandCursor);
        // The #uygulamaKarti selector keeps the background and border off the labels inside the
        // card.
        kart->setStyleSheet(QStringLiteral("#uygulamaKarti{background:%1;border:none;border-radius:12px;text-align:left;}"
                                           "#uygulamaKarti:hover{background:rgba(67,67,151,20);}")
                                .arg(Tema::kart().name()));
        auto* kY = new QHBoxLayout(kart);
        kY->setContentsMargins(16, 12, 16, 12);
        kY->setSpacing(16);
        auto* ikon = new QLabel(kart);
        ikon->setFixedSize(40, 40);
        QPixmap resim = d.ikon.isEmpty() ? QPixmap() : QPixmap(Yapilandirma::varlik(d.ikon));
        // Covers both an entry without a picture and a file that cannot be loaded.
        if (resim.isNull())
            resim = Ikonlar::pixmap(Ikon::dahaFazla, EkranParcalari::anaRenk(), 40);
        ikon->setPixmap(resim.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        kY->addWidget(ikon, 0, Qt::AlignTop);
        auto* metinler = new QVBoxLayout;
        auto* ad = new QLabel(d.ad, kart);
        ad->setObjectName(QStringLiteral("ad"));
        ad->setStyleSheet(EkranParcalari::olcekle(QStringLiteral("font-size:20px;font-weight:600;")));
        metinler->addWidget(ad);
        // An unknown key gives an empty text, and the label is then hidden so it takes no room.
        auto* aciklama = new QLabel(g.adlaMetin(d.aciklama).value_or(QString()), kart);
        aciklama->setObjectName(QStringLiteral("aciklama"));
        aciklama->setWordWrap(true);
        aciklama->setVisible(!aciklama->text().isEmpty());
        metinler->addWidget(aciklama);
        kY->addLayout(metinler, 1);
        // Copied for the click: the list that d refers to ends with the loop.
        const QString adres = d.adres();
        connect(kart, &QPushButton::clicked, this, [adres] { InternetHelper::webSayfasiniAc(adres); });
        // The picture's 40 pixels and the two margins of 12 come to 64, so this sets the height of
        // a card with little text.
        kart->setMinimumHeight(72);
        icY->addWidget(kart);
        _kartlar << kart;
    }
    icY->addStretch(1);
}

#include "moc_DigerUygulamalarEkran.cpp"
