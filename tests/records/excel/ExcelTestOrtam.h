#pragma once

#include "../KayitTestOrtam.h"

#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/excel/ExcelBaglanti.h"

#include <QFile>
#include <QFuture>
#include <QTest>

// A presenter that keeps every message dialog as it was asked for: buttons
// and all.
class IstekSunucu : public SenaryoSunucu
{
public:
    QList<MesajDialogIstegi> istekler;

    std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) override
    {
        istekler << istek;
        return SenaryoSunucu::mesajGoster(istek);
    }
};

// The record test set-up with a file screen that keeps what it was given
// and helpers to hand workbooks between us and openpyxl.
class ExcelTestOrtam : public KayitTestOrtam
{
protected:
    ExcelBaglanti baglanti()
    {
        ExcelBaglanti b;
        b.dosyaEkraniAc = [this](const QList<DosyaData>& d, const QString& baslik) {
            dosyalar = d;
            dosyaBasligi = baslik;
            return QtFuture::makeReadyFuture();
        };
        b.ogretmenExcelAyarSor = [this] { return QtFuture::makeReadyFuture(ayarCevabi); };
        return b;
    }

    // The English wrong-cell line of a cell that the merged range `aralik`
    // hides, at `yer` ("sheet, Row n, Column X (field)").
    static QString gizliHucre(const char* yer, const char* aralik)
    {
        return QString::fromUtf8(yer) + QStringLiteral(": The merged cells \u201C%1\u201D hide this cell: unmerge them.")
                                            .arg(QLatin1String(aralik));
    }

    template <class T>
    static void bitir(const QFuture<T>& f)
    {
        ASSERT_TRUE(QTest::qWaitFor([&f] { return f.isFinished(); }, 20000));
    }

    // The one workbook the file screen got, written to a file.
    QString kitapYolu(const QString& ad)
    {
        if (dosyalar.size() != 1 || !dosyalar.first().bytes) {
            ADD_FAILURE() << "no workbook reached the file screen";
            return {};
        }
        return yaz(ad, *dosyalar.first().bytes);
    }

    QString yaz(const QString& ad, const QByteArray& bytes)
    {
        const QString yol = klasor.filePath(ad);
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return yol;
    }

    // Runs an openpyxl script (sys.argv[1:] are the arguments) and answers its output.
    QString py(const QString& betik, const QStringList& argumanlar) const
    {
        return python(QStringLiteral("import sys, openpyxl\n") + betik, argumanlar);
    }

    // Writes a one-sheet workbook at `yol` (a Python list of rows, a list of
    // ranges to merge) whose covered cells keep the values of `kendiDegerleri`
    // (a dict by cell), as a spreadsheet may keep them: openpyxl empties the
    // covered cells when it merges.
    void ortuluKitapYaz(const QString& yol, const QString& sayfaAdi, const QString& satirlar, const char* birlesimler,
                        const char* kendiDegerleri) const
    {
        py(QStringLiteral("from openpyxl.cell.cell import Cell\n"
                          "wb = openpyxl.Workbook()\nws = wb.active\n"
                          "if sys.argv[2]:\n    ws.title = sys.argv[2]\n"
                          "for r in %1:\n    ws.append(r)\n"
                          "for a in %2:\n    ws.merge_cells(a)\n"
                          "for yer, deger in %3.items():\n"
                          "    h = ws[yer]\n"
                          "    ws._cells[(h.row, h.column)] = Cell(ws, row=h.row, column=h.column, value=deger)\n"
                          "wb.save(sys.argv[1])\n")
               .arg(satirlar, QLatin1String(birlesimler), QLatin1String(kendiDegerleri)),
           {yol, sayfaAdi});
    }

    // The list of wrong cells stays until read: one OK button, and a click
    // beside it does not close it.
    static void kalanDialog(const MesajDialogIstegi& d)
    {
        EXPECT_EQ(d.olumluYazi, std::optional<QString>(DilGenel::inst().tamam()));
        EXPECT_FALSE(d.olumsuzYazi.has_value());
        EXPECT_FALSE(d.barrierDismissible);
    }

    // The answers the next confirmation dialogs get.
    static void cevapla(SenaryoSunucu& s, std::initializer_list<bool> cevaplar)
    {
        s.cevaplar.clear();
        for (const bool c : cevaplar)
            s.cevaplar.enqueue(c);
    }

    QList<DosyaData> dosyalar;
    QString dosyaBasligi;
    std::optional<OgretmenExcelAyar> ayarCevabi = OgretmenExcelAyar{};
};
