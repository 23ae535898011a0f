#pragma once

#include "reports/documents/pdf/PdfBelge.h"

#include <QImage>
#include <QString>
#include <optional>

// The pages of a hall's exam-paper file: A4 portrait, the same margin on
// every side, red texts at the top and the page number at the bottom.
namespace KagitSayfasi {

constexpr quint32 kKirmizi = 0xFFF44336;

struct Ayarlar
{
    double kenar = 0;                 // points
    double yaziBoyutu = 18;           // student line; the page number is 3 points smaller
    bool isSayfaNumarasi = true;
    QString fontAilesi;               // empty: the writer's default font
};

// A page of a paper: the page image fitted and centred inside the margins,
// the student line (with the photo when given) and the page number.
PdfSayfa resimSayfasi(const Ayarlar& a, const PdfJpeg& resim, const QString& ogrenciSatiri,
                      const std::optional<QImage>& fotograf, int sayfaNo);

// The blank back of a double-sided sheet: the student line at 18 points and
// the page number at 14 points.
PdfSayfa bosSayfa(const Ayarlar& a, const QString& ogrenciSatiri, int sayfaNo);

// The page margin in points for the exam-paper margin setting.
double kenarNokta(qint64 marginType);
// The size of the student line for the exam-paper font-size setting.
double yaziBoyutu(qint64 fontSizeType);
// The render scale factor for the image-quality setting.
double olcek(qint64 kalite);

} // namespace KagitSayfasi
