/*
 * Holds the text of a count input and turns it into an int. Typed text passes through the digit
 * filter into `metin`, and the check and the answer both read it through oku(), so a text without
 * a message is one that tamam() can answer.
 */
#include "foundation/ui/AdedDialogModel.h"

#include "foundation/ui/UiOrtam.h"
#include "languages/DilGenel.h"

AdedDialogModel::AdedDialogModel(QString etiket, QString baslik, bool barrierDismissible,
                                 std::optional<int> seciliDeger)
    : etiket(std::move(etiket)), baslik(std::move(baslik)), barrierDismissible(barrierDismissible),
      metin(seciliDeger ? QString::number(*seciliDeger) : QString())
{
}

QString AdedDialogModel::filtrele(const QString& girilen)
{
    QString sonuc;
    for (const QChar c : girilen) {
        if (c >= u'0' && c <= u'9')
            sonuc += c;
    }
    return sonuc;
}

std::optional<int> AdedDialogModel::oku(const QString& metin)
{
    QString t = metin;
    t.replace(u',', u'.');
    bool ok = false;
    const int n = t.toInt(&ok);
    // Empty text and values beyond int, such as 2147483648, end here too.
    if (!ok)
        return std::nullopt;
    return n;
}

std::optional<QString> AdedDialogModel::dogrula(const QString& metin)
{
    if (oku(metin))
        return std::nullopt;
    if (metin.indexOf(u',') > 0)
        return DilGenel::inst().itemKullanmayin(QStringLiteral(","));
    return DilGenel::inst().sayisalDegerGiriniz();
}
