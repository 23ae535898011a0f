#pragma once

#include "reports/documents/DokumanTema.h"
#include "reports/documents/TabloData.h"
#include "reports/documents/pdf/PdfAkis.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMarginsF>
#include <QSizeF>
#include <optional>

// The base of every PDF report: A4 with the chosen margins and orientation,
// the report font, an optional footer with the date and "page n / N", and one
// page flow of the content each report kind supplies through `icerik`.
class PdfOlusturucuBase
{
public:
    // Sizes by font-size type: title and table header, body and footer, and
    // the inner space of table cells (left, top, right, bottom).
    struct Boyutlar
    {
        double baslik;
        double govde;
        QMarginsF hucreBoslugu;
    };
    struct SayfaFormati
    {
        QSizeF boyut;     // portrait A4 in points
        double kenar;     // the same margin on all four sides
    };

    static constexpr double kNoktaCm = 72.0 / 2.54;
    static constexpr QSizeF kA4{595.2755905511812, 841.8897637795277};

    PdfOlusturucuBase(int fontSizeType, int dokumanYonType, std::optional<QByteArray> fontData, int marginType,
                      DokumanTema dokumanTema);
    virtual ~PdfOlusturucuBase() = default;

    int fontSizeType;
    int dokumanYonType;
    int marginType;
    DokumanTema dokumanTema;
    std::optional<QByteArray> fontData;
    bool isAltBilgi = false;
    bool isRtl = false;
    QString sayfa;

    // The page elements of the report, in order.
    virtual QList<PdfElemanPtr> icerik() = 0;

    // Builds the whole document. A document that cannot be laid out gives no
    // document (never an empty one); `hataMesaji` then says why.
    std::optional<PdfBelge> getDokuman();
    QString hataMesaji() const { return _hataMesaji; }

    static SayfaFormati getPdfPageFormat(int marginType);
    static Boyutlar boyutlar(int fontSizeType);
    Boyutlar boyutlar() const { return boyutlar(fontSizeType); }
    bool isYatay() const { return dokumanYonType != 0; }

    // The page text of the footer, plain digits.
    QString altBilgiSayfaMetni(int sayfaNo, int sayfaSayisi) const;

    QList<PdfElemanPtr> getTabloFromTabloData(TabloData& tablo);
    PdfElemanPtr getTablo(const QList<QStringList>& satirlar, const QMap<int, PdfTablo::Hiza>& hizalar,
                          QMarginsF hucreBoslugu, const QMap<int, QList<int>>& vurguluHucreler) const;
    QMap<int, PdfTablo::Hiza> hizalamaDonustur(const QList<HizalamaType>& hizalamalar) const;
    PdfTablo::Hiza getHizalama(HizalamaType hizalama) const;

protected:
    // The date of the footer; today's short local date.
    virtual QString _altBilgiTarihi() const;
    // Font family of the report font once it is loaded, for measuring.
    QString fontAilesi() const { return _fontAilesi; }
    // The content area of a page while `icerik` runs, and the environment its
    // elements are laid out in; for content that measures before it places.
    QRectF icerikAlani() const { return _icerikAlani; }
    PdfOrtam ortam() const { return {_fontAilesi, isRtl}; }

private:
    void _altBilgiEkle(PdfBelge& belge, const QRectF& alan) const;

    QString _fontAilesi;
    QString _hataMesaji;
    QRectF _icerikAlani;
};
