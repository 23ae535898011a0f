#pragma once

#include "reports/documents/pdf/PdfBelge.h"

#include <QMap>
#include <QMarginsF>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// What an element needs while it is laid out: the report font and direction.
struct PdfOrtam
{
    QString fontAilesi;
    bool rtl = false;
};

// An unbreakable slice of an element: its height and how to draw it with its
// top-left corner at a point.
struct PdfParca
{
    double yukseklik = 0;
    std::function<void(QList<PdfKomut>&, QPointF)> ciz;
};

// An element laid out at a width: its slices in order. The page flow puts
// each slice where it fits; `tekrarBaslik`, when set, is drawn again at the
// top of every further page the element runs over (a table's header row).
struct PdfDuzen
{
    QList<PdfParca> parcalar;
    std::optional<PdfParca> tekrarBaslik;
    bool sayfaSonu = false;
};

// Draws a slice at `olcek` of its size, its top-left corner at `konum` moved
// right by `dx`; what it draws afterwards is at full size again.
void olcekliCiz(QList<PdfKomut>& hedef, const PdfParca& parca, QPointF konum, double olcek, double dx);

class PdfEleman
{
public:
    virtual ~PdfEleman() = default;
    virtual PdfDuzen yerlestir(double genislik, const PdfOrtam& ortam) const = 0;
};

using PdfElemanPtr = std::shared_ptr<const PdfEleman>;

enum class PdfHiza { sol, orta, sag, iki };   // "iki": justified

// Lines of text, each line a slice, inside margins.
class PdfParagraf : public PdfEleman
{
public:
    PdfParagraf(QString metin, double boyut, PdfHiza hiza = PdfHiza::sol, QMarginsF kenar = {},
                quint32 renk = 0xFF000000);
    PdfDuzen yerlestir(double genislik, const PdfOrtam& ortam) const override;

    // The lines of a text as draw steps inside a box of the given width,
    // `satirYuksekligi` apart (the font's line height when negative).
    static void satirlariCiz(QList<PdfKomut>& hedef, const QString& metin, const PdfOrtam& ortam, double boyut,
                             quint32 renk, PdfHiza hiza, QPointF konum, double genislik, double satirYuksekligi = -1);

private:
    QString _metin;
    double _boyut;
    PdfHiza _hiza;
    QMarginsF _kenar;
    quint32 _renk;
};

// Empty space.
class PdfBosluk : public PdfEleman
{
public:
    explicit PdfBosluk(double yukseklik) : _yukseklik(yukseklik) {}
    PdfDuzen yerlestir(double genislik, const PdfOrtam& ortam) const override;

private:
    double _yukseklik;
};

// Forces the next element onto a new page.
class PdfSayfaSonu : public PdfEleman
{
public:
    PdfDuzen yerlestir(double genislik, const PdfOrtam& ortam) const override;
};

// A framed, optionally filled text box, as wide as its text plus its inner
// space, centred in the width, with outer margins.
class PdfKutu : public PdfEleman
{
public:
    PdfKutu(QString metin, double boyut, double icBosluk, double cerceve, std::optional<quint32> dolgu,
            QMarginsF disKenar);
    PdfDuzen yerlestir(double genislik, const PdfOrtam& ortam) const override;

private:
    QString _metin;
    double _boyut;
    double _icBosluk;
    double _cerceve;
    std::optional<quint32> _dolgu;
    QMarginsF _disKenar;
};

// A text table: header row repeated on every page, 1-pt black grid, columns
// as wide as their content and scaled to the full width, alternating row fills.
class PdfTablo : public PdfEleman
{
public:
    struct Stil
    {
        double baslikBoyutu = 12;
        double govdeBoyutu = 10;
        QMarginsF hucreBoslugu{3, 3, 3, 3};
        quint32 baslikRenk = 0xFF434397;
        quint32 baslikYaziRenk = 0xFFFFFFFF;
        quint32 satirRenk1 = 0xFFD8E6F9;
        quint32 satirRenk2 = 0xFFF4F4F4;
        quint32 vurguRenk = 0xFFB9B9F1;
    };
    // Horizontal alignment of a column; a column without one has its header
    // centred and its body cells at the top start.
    struct Hiza
    {
        PdfHiza yatay = PdfHiza::sol;
        bool alt = true;
    };

    PdfTablo(QList<QStringList> satirlar, QMap<int, Hiza> hizalar, Stil stil, QMap<int, QList<int>> vurgulu);
    PdfDuzen yerlestir(double genislik, const PdfOrtam& ortam) const override;

private:
    QList<QStringList> _satirlar;
    QMap<int, Hiza> _hizalar;
    Stil _stil;
    QMap<int, QList<int>> _vurgulu;
};

// Elements stacked into one unbreakable block: kept on one page, and scaled
// down as a whole when it is taller than a page.
class PdfBlok : public PdfEleman
{
public:
    explicit PdfBlok(QList<PdfElemanPtr> elemanlar) : _elemanlar(std::move(elemanlar)) {}
    PdfDuzen yerlestir(double genislik, const PdfOrtam& ortam) const override;

private:
    QList<PdfElemanPtr> _elemanlar;
};
