/*
 * Turns marked-up text into rich text for a label and passes tapped links to a callback. The
 * constructor builds the HTML once, with the palette's link colour of that moment.
 */
#include "engine/parts/BagliMetin.h"

#include <QRegularExpression>

QString BagliMetin::html(const QString& metin, const QColor& baglantiRengi)
{
    // Group 1 is the shown text, group 2 the target. Neither may be empty, so "[a]()" stays plain
    // text.
    static const QRegularExpression desen(QStringLiteral("\\[([^\\]]+)\\]\\(([^)]+)\\)"));
    QString sonuc;
    qsizetype son = 0;
    auto it = desen.globalMatch(metin);
    while (it.hasNext()) {
        const auto m = it.next();
        sonuc += metin.mid(son, m.capturedStart() - son).toHtmlEscaped();
        sonuc += QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration: underline;\">%3</a>")
                     .arg(m.captured(2).toHtmlEscaped(), baglantiRengi.name(), m.captured(1).toHtmlEscaped());
        son = m.capturedEnd();
    }
    sonuc += metin.mid(son).toHtmlEscaped();
    // Comes after the escaping, which would otherwise turn these tags into visible text.
    sonuc.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return sonuc;
}

BagliMetin::BagliMetin(const QString& metin, std::function<void(const QString&)> tiklandi, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setText(html(metin, palette().color(QPalette::Link)));
    // The callback may be empty; a tap then does nothing.
    connect(this, &QLabel::linkActivated, this, [tiklandi](const QString& hedef) {
        if (tiklandi)
            tiklandi(hedef);
    });
}

#include "moc_BagliMetin.cpp"
