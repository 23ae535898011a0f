#pragma once

#include "foundation/files/DosyaData.h"
#include "foundation/util/KullaniciHatasi.h"

#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>
#include <utility>

// The cells of an import workbook that cannot be taken as they are: the
// import stores nothing and lists every one of them with where (sheet, row,
// column) and why, rather than store a wrong value or leave a row out unseen.
class SatirHatasi : public KullaniciHatasi
{
public:
    // One wrong cell.
    struct Hucre
    {
        QString sayfa;
        qint64 satir = 0; // as the spreadsheet counts them, from 1
        int sutun = 0;    // 0 for A
        QString baslik;   // what the column holds ("Class"); empty when not known
        QString neden;

        // "9A, Row 5, Column B (Class): <neden>"
        QString metin() const;
    };

    // Gathers the wrong cells of a workbook while its rows are read.
    class Toplayici
    {
    public:
        void ekle(Hucre hucre);
        // Throws what was gathered as one SatirHatasi, when anything was.
        void bitir() const;

    private:
        QList<Hucre> _hucreler;
        qsizetype _adet = 0;
    };

    // The cells a message shows; the rest are only counted.
    static constexpr qsizetype enFazlaGosterilen = 20;

    // The first cells (at most enFazlaGosterilen) and how many there were.
    SatirHatasi(QList<Hucre> hucreler, qsizetype adet);

    const QList<Hucre>& hucreler() const { return _hucreler; }
    qsizetype adet() const { return _adet; }

    // One wrong cell.
    static SatirHatasi hucre(const QString& sayfa, qint64 satir, int sutun, const QString& neden,
                             const QString& baslik = {});
    // A column as the spreadsheet names it: "A", "Z", "AA".
    static QString sutunAdi(int sutun);
    // A cell's text in a message: cut when long, so one odd cell cannot fill the screen.
    static QString hucreMetni(const QString& metin);

    // The list for the files with wrong cells (the file's name and its
    // cells, in the order read): the cells under their file's name, up to
    // enFazlaGosterilen in all, and the number of the others.
    static QString liste(const QList<std::pair<QString, SatirHatasi>>& dosyalar);
    // The list and what to do, as one text (the log, a toast).
    static QString mesaj(const QList<std::pair<QString, SatirHatasi>>& dosyalar);

    // Runs `oku` for each file's index in turn, every file even after one
    // with wrong cells. Wrong cells: all of them in one dialog that stays
    // until the user closes it, logged at `yer`; false, and the caller then
    // stores nothing. A file whose sheet cannot be read at all:
    // ExcelOkuyucu::hataGoster with the file's name, and false at once.
    static bool dosyalarSirayla(const QList<DosyaData>& dosyalar, const std::function<void(qsizetype)>& oku,
                                const QString& yer);

private:
    QList<Hucre> _hucreler;
    qsizetype _adet = 0;
};
