/*
 * Answers which colours, fonts, text scale and direction the screen parts use, and paints the
 * shadows and cached pictures they share. A colour call goes through sec() and koyu() to durum(),
 * which returns the override in g_durum if there is one and reads the settings afresh otherwise.
 * paletiUygula() and uygula() copy the answers into palettes and a style sheet, so they have to
 * run again after a change of theme, while code that asks during painting picks the change up at
 * its next paint.
 */
#include "shell/parts/Tema.h"

#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/UiOrtam.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmapCache>
#include <QToolTip>
#include <QWidget>

#include <cmath>

namespace {
// While this holds a value, durum() returns it whole and does not look at the settings; empty
// hands the choice back to them.
std::optional<TemaDurumu> g_durum;

// Light comes first, dark second. The choice is made at the call, so a QColor kept from before a
// theme change stays as it was.
QColor sec(const char* acik, const char* koyu)
{
    return QColor(QString::fromLatin1(Tema::koyu() ? koyu : acik));
}
} // namespace

TemaDurumu Tema::durum()
{
    if (g_durum)
        return *g_durum;
    TemaDurumu d;
    const GenelAyar& g = GenelAyar::inst();
    // Until the settings are ready the defaults of TemaDurumu stand (light, modern, scale 1.0),
    // and the direction is the application's current one.
    if (!g.isInit()) {
        d.sagdanSola = QApplication::layoutDirection() == Qt::RightToLeft;
        return d;
    }
    d.koyu = g.brightness() == Parlaklik::koyu;
    d.modern = g.ayarServis().isModernTema();
    d.sagdanSola = g.textDirection() == Qt::RightToLeft;
    switch (g.ayarServis().metinOlcek()) {
    case 1: d.olcek = 0.8; break;
    case 3: d.olcek = 1.2; break;
    case 4: d.olcek = 1.4; break;
    default: d.olcek = 1.0; break; // 0 keeps the system's size, 2 is normal
    }
    return d;
}

// Changes what later calls read but repaints nothing; the application's palette and direction
// follow once paletiUygula() runs.
void Tema::setDurum(std::optional<TemaDurumu> durum)
{
    g_durum = durum;
}

QColor Tema::ana() { return sec("#434397", "#5a5ab8"); }
QColor Tema::ikincil() { return sec("#4f4fa6", "#b9b9f2"); }
QColor Tema::ikincilBaslik() { return sec("#e4e3f6", "#34345a"); }
QColor Tema::arkaPlan() { return sec("#f5f4fb", "#121218"); }
QColor Tema::kart() { return sec("#ffffff", "#1e1e27"); }
QColor Tema::yazi() { return sec("#1c1b22", "#e7e6ef"); }
QColor Tema::soluk() { return sec("#5f5e6b", "#a9a8b8"); }
QColor Tema::bolucu() { return sec("#dcdbe6", "#3a3947"); }
QColor Tema::dolgu() { return sec("#ecebf5", "#2a2a36"); }
QColor Tema::vurgu() { return koyu() ? ikincil() : ana(); }
QColor Tema::mavi() { return sec("#0d47a1", "#90caf9"); }
QColor Tema::kirmizi() { return sec("#b00020", "#ffb4ab"); }
QColor Tema::yesil() { return sec("#1b5e20", "#a5d6a7"); }

QFont Tema::yazi(double punto, QFont::Weight kalinlik)
{
    QFont f = QApplication::font();
    // At 96 dots per inch a design size of 16 pixels is 16 * 1.0 * 0.75 = 12 points; with the
    // largest scale it is 16 * 1.4 * 0.75 = 16.8.
    f.setPointSizeF(punto * durum().olcek * 0.75); // design sizes are logical pixels
    f.setWeight(kalinlik);
    return f;
}

QString Tema::sayi(qint64 n)
{
    return UiOrtam::sayi(n);
}

QString Tema::stil()
{
    const QString metin = yazi().name();
    const QString anaR = ana().name();
    // A focused field's border grows from 1 to 2 pixels and its padding shrinks by 1 (1 + 8 = 2 +
    // 7), so the text does not jump.
    return QStringLiteral(
               "QDialog, QFrame#tabaka { background: %1; color: %2; }"
               "QLabel { color: %2; }"
               "QLineEdit { background: %3; color: %2; border: 1px solid %4; border-radius: 6px; padding: 8px 10px; }"
               "QLineEdit:focus { border: 2px solid %5; padding: 7px 9px; }"
               "QPushButton[metinButonu=\"true\"] { background: transparent; color: %5; border: none;"
               "  padding: 8px 14px; border-radius: 18px; font-weight: 600; }"
               "QPushButton[metinButonu=\"true\"]:hover, QPushButton[metinButonu=\"true\"]:focus { background: %6; outline: none; }"
               "QPushButton[metinButonu=\"true\"]:disabled { color: %4; }"
               "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; border: none; }"
               "QCheckBox, QRadioButton { color: %2; spacing: 10px; }")
        .arg(kart().name(), metin, dolgu().name(), bolucu().name(), koyu() ? ikincil().name() : anaR,
             ikincilBaslik().name());
}

void Tema::uygula(QWidget* w)
{
    w->setLayoutDirection(yon());
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kart());
    p.setColor(QPalette::WindowText, yazi());
    p.setColor(QPalette::Base, dolgu());
    p.setColor(QPalette::Text, yazi());
    p.setColor(QPalette::Button, kart());
    p.setColor(QPalette::ButtonText, yazi());
    p.setColor(QPalette::Highlight, koyu() ? ikincil() : ana());
    // The dark theme's highlight is a pale tone, on which white text would be hard to read.
    p.setColor(QPalette::HighlightedText, koyu() ? QColor(Qt::black) : QColor(Qt::white));
    w->setPalette(p);
    w->setStyleSheet(stil());
}

void Tema::onbellektenCiz(QWidget* w, const QString& ad, std::initializer_list<qint64> degerler,
                          const std::function<void(QPainter&)>& ciz)
{
    const qreal oran = w->devicePixelRatioF();
    // The key is all that tells pictures apart: name, values, width, height and pixel ratio in
    // hundredths, so 200 x 40 at 1.5 ends in ":200:40:150". Anything else `ciz` depends on, such
    // as a colour or the theme, must be among the values, or an old picture is shown.
    QString anahtar = ad;
    for (const qint64 v : degerler)
        anahtar += QLatin1Char(':') + QString::number(v);
    for (const qint64 v : {qint64(w->width()), qint64(w->height()), qint64(std::lround(oran * 100))})
        anahtar += QLatin1Char(':') + QString::number(v);
    QPixmap resim;
    if (!QPixmapCache::find(anahtar, &resim)) {
        // Sized in device pixels (200 x 40 at 1.5 gives 300 x 60); the ratio set next lets `ciz`
        // keep working in the widget's logical coordinates.
        resim = QPixmap(w->size() * oran);
        resim.setDevicePixelRatio(oran);
        resim.fill(Qt::transparent);
        QPainter p(&resim);
        ciz(p);
        // Painting has to end before the cache takes its copy of the pixmap.
        p.end();
        QPixmapCache::insert(anahtar, resim);
    }
    QPainter p(w);
    p.drawPixmap(0, 0, resim);
}

void Tema::golgeCiz(QPainter& p, const QRectF& kutu, qreal yaricap, int bulaniklik, const QColor& renk, const QPointF& kayma)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // At least one ring is drawn, even for a blur of 0. With 4 steps the rings from the outermost
    // inwards get 0.1, 0.2, 0.3 and 0.4 of the alpha, and each lies half a pixel further out than
    // the next.
    const int adim = std::max(1, bulaniklik);
    for (int i = adim; i >= 1; --i) {
        QColor c = renk;
        // Outer rings fainter; together they add up to about the colour's alpha.
        c.setAlphaF(renk.alphaF() * (1.0 - qreal(i - 1) / adim) * 2.0 / (adim + 1));
        p.setBrush(c);
        const QRectF r = kutu.translated(kayma).adjusted(-i * 0.5, -i * 0.5, i * 0.5, i * 0.5);
        p.drawRoundedRect(r, yaricap + i * 0.5, yaricap + i * 0.5);
    }
    p.restore();
}

void Tema::paletiUygula()
{
    QPalette p;
    p.setColor(QPalette::Window, arkaPlan());
    p.setColor(QPalette::WindowText, yazi());
    p.setColor(QPalette::Base, kart());
    p.setColor(QPalette::AlternateBase, dolgu());
    p.setColor(QPalette::Text, yazi());
    p.setColor(QPalette::Button, kart());
    p.setColor(QPalette::ButtonText, yazi());
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, koyu() ? ikincil() : ana());
    p.setColor(QPalette::HighlightedText, koyu() ? QColor(Qt::black) : QColor(Qt::white));
    p.setColor(QPalette::PlaceholderText, soluk());
    p.setColor(QPalette::ToolTipBase, kart());
    p.setColor(QPalette::ToolTipText, yazi());
    p.setColor(QPalette::Link, ikincil());
    p.setColor(QPalette::Light, kart().lighter(110));
    p.setColor(QPalette::Midlight, bolucu());
    p.setColor(QPalette::Mid, bolucu().darker(120));
    p.setColor(QPalette::Dark, soluk());
    // Setting a role without a group fills the disabled group too, so these greyed texts must come
    // after the colours above.
    for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, soluk());
    QApplication::setPalette(p);
    // Tool tips keep a palette of their own, which a desktop's platform
    // theme may fill: they follow the theme in use instead.
    QToolTip::setPalette(p);
    QApplication::setLayoutDirection(yon());
}
