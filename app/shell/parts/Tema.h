#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class QWidget;

// What the screen parts read of the app-wide settings: brightness, the
// classic or modern look (general setting 23), the text direction, the text
// scale and the numerals. Kept in one place; tests and the demo set it.
struct TemaDurumu
{
    bool koyu = false;
    bool modern = true;
    bool sagdanSola = false;
    double olcek = 1.0;
};

class Tema
{
public:
    static TemaDurumu durum();
    // Replaces what is read from the settings (tests, the demo); nothing
    // returns to the settings.
    static void setDurum(std::optional<TemaDurumu> durum);

    static bool koyu() { return durum().koyu; }
    static bool modern() { return durum().modern; }
    static bool sagdanSola() { return durum().sagdanSola; }
    static Qt::LayoutDirection yon() { return sagdanSola() ? Qt::RightToLeft : Qt::LeftToRight; }

    // The alignment to the reading start. Labels follow their text's own
    // script otherwise, so a Latin text would stay on the left in a
    // right-to-left screen.
    static Qt::Alignment bas(Qt::Alignment dikey = Qt::AlignVCenter)
    {
        return (sagdanSola() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | dikey;
    }

    // Colours of the theme in use.
    static QColor ana();          // primary (seed 0xFF434397)
    static QColor ikincil();      // secondary: icons, titles of sections
    static QColor ikincilBaslik();// secondary header: modern rows' fill and border
    static QColor arkaPlan();     // page background
    static QColor kart();         // cards and rows
    static QColor yazi();         // body text
    static QColor soluk();        // secondary text
    static QColor bolucu();       // dividers
    static QColor dolgu();        // filled text fields
    // Text in the primary colour (links, hints): the primary itself is too
    // dark for text on the dark theme's ground.
    static QColor vurgu();
    // Marks that carry a meaning (boy, girl, remove, add, done, errors),
    // readable as text on the theme's page and card, and on a card tinted
    // in a course's colour.
    static QColor mavi();
    static QColor kirmizi();
    static QColor yesil();

    // A font of the given point size and weight, times the text scale.
    static QFont yazi(double punto, QFont::Weight kalinlik = QFont::Normal);
    // A number in the numerals in use.
    static QString sayi(qint64 n);

    // A soft shadow around a rounded box, painted by the part itself (graphics
    // effects misdraw children over dialogs and slow long lists).
    // Paints `ciz` into a transparent picture of this size once per name and
    // values (size, colours...) and copies that picture onto the widget
    // afterwards: for parts drawn the same on many rows.
    static void onbellektenCiz(QWidget* w, const QString& ad, std::initializer_list<qint64> degerler,
                               const std::function<void(class QPainter&)>& ciz);
    static void golgeCiz(class QPainter& p, const QRectF& kutu, qreal yaricap, int bulaniklik, const QColor& renk,
                         const QPointF& kayma = QPointF(0, 0));

    // The style sheet of the palette in use for a top-level part (dialogs).
    static QString stil();
    // The application's palette and direction from the theme in use; the
    // root element calls it at start and after every change of the look.
    static void paletiUygula();

    // Sets direction, palette and style sheet on a top-level part.
    static void uygula(QWidget* w);
};
