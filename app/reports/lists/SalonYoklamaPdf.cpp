/*
 * Lays out each hall as a heading, the attendance table and a centred signature block, with a page
 * break between halls. Halls without items are skipped. The groups only point to their hall,
 * proctor and plan, so those must still be alive when `icerik` runs.
 */
#include "reports/lists/SalonYoklamaPdf.h"

#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

namespace {
// 5 mm in points, at 72 points to an inch of 25.4 mm: about 14.17.
constexpr double kYarimCm = 5.0 * 72.0 / 25.4;
}

SalonYoklamaPdf::SalonYoklamaPdf(const DokumanData& dokumanData, QList<SalonYoklama> gruplar, bool isAltBilgi)
    : ListePdfBase(dokumanData, isAltBilgi)
    , _gruplar(std::move(gruplar))
{
}

QList<PdfElemanPtr> SalonYoklamaPdf::icerik()
{
    QList<PdfElemanPtr> elemanlar;
    for (const SalonYoklama& grup : _gruplar) {
        if (grup.items.isEmpty())
            continue;
        if (!elemanlar.isEmpty())
            elemanlar << std::make_shared<PdfSayfaSonu>();
        // A hall without a place hands over an empty part, not a bare pair of brackets.
        const QString konum = grup.salon->konum.isEmpty() ? QString() : QStringLiteral("(%1)").arg(grup.salon->konum);
        elemanlar << sayfaBasligi({grup.salon->ad(), konum, Dil::inst().salonYoklama()});
        TabloData tablo = grup.getTabloData();
        elemanlar << getTabloFromTabloData(tablo);
        // The signature block is one unbreakable block: never its last line
        // alone on the next page.
        const QString ogretmen = grup.ogretmen ? StringExtension::buyukHarf(grup.ogretmen->adSoyad) : QString();
        // Three lines: proctor, date with hour, and the word for the signature. Without a proctor
        // the first line stays empty and the other two keep their place.
        const QString imza = QStringList{ogretmen, RaporKayitlari::tarihSaat(*grup.plan),
                                         StringExtension::buyukHarf(DilGenel::inst().imza())}
                                 .join(QLatin1Char('\n'));
        elemanlar << std::make_shared<PdfBlok>(QList<PdfElemanPtr>{
            std::make_shared<PdfBosluk>(20),
            std::make_shared<PdfParagraf>(imza, boyutlar().baslik, PdfHiza::orta, QMarginsF(0, 0, 0, kYarimCm))});
    }
    return elemanlar;
}
