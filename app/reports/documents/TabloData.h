#pragma once

#include "reports/documents/HizalamaType.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// One table of a document: title parts, rows (the first row holds the column
// headings), a second row block, highlighted cells and column alignments.
class TabloData
{
public:
    using Satirlar = QList<QStringList>;
    // Title parts keep their insertion order, so a plain list of pairs.
    using BaslikParcalari = QList<std::pair<QString, std::optional<QString>>>;

    TabloData() = default;

    bool isAktif = true;
    BaslikParcalari baslikParcalari;
    Satirlar satirlar;
    Satirlar ekSatirlar;
    QMap<int, QList<int>> vurguluHucreler;
    QList<HizalamaType> hizalamalar;
    QList<HizalamaType> ekHizalamalar;
    // By column, as the alignments: true where the body cells of the column
    // hold a number field (a grade, a school number), which a workbook
    // writes as a number. Every other cell, and every heading, is a text.
    QList<bool> sayiSutunlari;
    QList<bool> ekSayiSutunlari;

    // Adds or replaces a title part; a new label goes to the end.
    void baslikEkle(const QString& etiket, const std::optional<QString>& deger);

    QString getBaslik() const;

    // Mirrors a table for a right-to-left document (rows, alignments and column
    // kinds reversed).
    static void dileGoreDuzenle(bool isRtl, TabloData& tablo);

    static QList<TabloData> getKopya(const QList<TabloData>& tablolar);
};
