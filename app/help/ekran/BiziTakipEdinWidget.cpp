#include "help/ekran/BiziTakipEdinWidget.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/platform/InternetHelper.h"
#include "shell/parts/EkranParcalari.h"
#include "languages/DilGenel.h"
#include "shell/parts/BottomDialog.h"

#include <QFile>
#include <QLabel>

namespace {

struct Satir { const char* yazi; const char* resim; const char* anahtar; };
const Satir satirlar[] = {
    {"E-Mail", "assets/_standart/images/gmail.png", nullptr},
    {"Youtube", "assets/_standart/svg/youtube.svg", "takip.youtube"},
    {"Instagram", "assets/_standart/images/instagram.png", "takip.instagram"},
    {"Telegram", "assets/_standart/images/telegram.png", "takip.telegram"},
    {"Facebook", "assets/_standart/images/facebook.png", "takip.facebook"},
    {"Twitter", "assets/_standart/images/twitter.png", "takip.twitter"},
    {"Tiktok", "assets/_standart/images/tiktok.png", "takip.tiktok"},
};

bool adresVar(const Satir& s)
{
    const QString anahtar = QString::fromLatin1(s.anahtar ? s.anahtar : "destek.eposta");
    return !Yapilandirma::inst().metin(anahtar).trimmed().isEmpty();
}

} // namespace

BiziTakipEdinWidget::BiziTakipEdinWidget(QWidget* parent)
    : SolMenuGirdisi(Ikon::kisiEkle, DilGenel::inst().biziTakipEdin(), QStringLiteral("biziTakipEdin"), parent)
{
    setVisible(varMi());
}

QStringList BiziTakipEdinWidget::adresliSatirlar()
{
    QStringList adlar;
    for (const Satir& s : satirlar) {
        if (adresVar(s))
            adlar << QString::fromLatin1(s.yazi);
    }
    return adlar;
}

bool BiziTakipEdinWidget::varMi()
{
    return !adresliSatirlar().isEmpty();
}

void BiziTakipEdinWidget::dialog()
{
    QList<BottomDialogItem> ogeler;
    for (const Satir& s : satirlar) {
        if (!adresVar(s))
            continue;
        BottomDialogItem oge;
        oge.yazi = QString::fromLatin1(s.yazi);
        const QString resim = QString::fromLatin1(s.resim);
        oge.resim = [resim]() -> QObject* {
            auto* etiket = new QLabel;
            QPixmap p = resim.endsWith(QStringLiteral(".svg")) ? EkranParcalari::svgResim(resim, 24, Qt::red)
                                                               : QPixmap(Yapilandirma::varlik(resim));
            if (!p.isNull())
                etiket->setPixmap(p.scaledToHeight(24, Qt::SmoothTransformation));
            return etiket;
        };
        const char* anahtar = s.anahtar;
        oge.eylem = [anahtar] {
            BottomDialog::kapat();
            if (!anahtar)
                InternetHelper::yardimEmailGonder();
            else
                InternetHelper::webSayfasiniAc(Yapilandirma::inst().metin(QString::fromLatin1(anahtar)));
        };
        ogeler.append(oge);
    }
    BottomDialog::goster(DilGenel::inst().biziTakipEdin(), {}, ogeler);
}

