/*
 * Offers the contact rows of one fixed table as a menu entry and a bottom sheet. adresVar is the
 * common filter, so the entry's visibility, the list of names and the sheet's rows follow the same
 * rule. The entry tests it once, when constructed, while dialog reads the configuration again at
 * each opening.
 */
#include "help/ekran/BiziTakipEdinWidget.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/platform/InternetHelper.h"
#include "languages/DilGenel.h"
#include "shell/parts/BottomDialog.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// A null anahtar marks the e-mail row: its address is looked up under destek.eposta, and a click
// starts a mail instead of opening a page.
struct Satir { const char* yazi; const char* resim; const char* anahtar; };
const Satir satirlar[] = {
    {"E-Mail", "assets/_standart/svg/eposta.svg", nullptr},
    {"Youtube", "assets/_standart/svg/youtube.svg", "takip.youtube"},
    {"Instagram", "assets/_standart/svg/instagram.svg", "takip.instagram"},
    {"Telegram", "assets/_standart/svg/telegram.svg", "takip.telegram"},
    {"Facebook", "assets/_standart/svg/facebook.svg", "takip.facebook"},
    {"Twitter", "assets/_standart/svg/twitter.svg", "takip.twitter"},
    {"Tiktok", "assets/_standart/svg/tiktok.svg", "takip.tiktok"},
};

bool adresVar(const Satir& s)
{
    const QString anahtar = QString::fromLatin1(s.anahtar ? s.anahtar : "destek.eposta");
    // An address of nothing but spaces counts as missing.
    return !Yapilandirma::inst().metin(anahtar).trimmed().isEmpty();
}

} // namespace

BiziTakipEdinWidget::BiziTakipEdinWidget(QWidget* parent)
    : SolMenuGirdisi(Ikon::kisiEkle, DilGenel::inst().biziTakipEdin(), QStringLiteral("biziTakipEdin"), parent)
{
    setVisible(varMi());
}

QPixmap BiziTakipEdinWidget::satirResmi(const QString& ad, int boyut, qreal oran)
{
    for (const Satir& s : satirlar) {
        if (ad != QLatin1String(s.yazi))
            continue;
        // Not tinted like the program's icons: a network's own colours.
        QSvgRenderer cizici(Yapilandirma::varlik(QString::fromLatin1(s.resim)));
        if (!cizici.isValid())
            return {};
        // Drawn in device pixels: 24 at a ratio of 2.0 gives a 48 by 48 image, which the ratio set
        // below shows at 24 again.
        QImage resim(QSize(boyut, boyut) * oran, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared before the picture is drawn.
        resim.fill(Qt::transparent);
        QPainter p(&resim);
        cizici.render(&p);
        p.end();
        resim.setDevicePixelRatio(oran);
        return QPixmap::fromImage(resim);
    }
    return {};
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
        // Captures the name by value, since oge is local to the loop. The label is returned
        // without a parent.
        oge.resim = [ad = oge.yazi]() -> QObject* {
            auto* etiket = new QLabel;
            const QPixmap p = satirResmi(ad, 24, etiket->devicePixelRatioF());
            if (!p.isNull())
                etiket->setPixmap(p);
            return etiket;
        };
        // Points to a string literal, so the copy in the closure stays valid after the loop.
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


#include "moc_BiziTakipEdinWidget.cpp"
