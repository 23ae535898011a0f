#pragma once

#include "foundation/db/TemelTabloSqlite.h"
#include "foundation/files/DosyaData.h"
#include "foundation/ui/SilmeSorusu.h"
#include "foundation/util/ListeKiyaslama.h"
#include "records/excel/ExcelBaglanti.h"
#include "reports/documents/excel/ExcelOkuyucu.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <QPromise>
#include <stdexcept>

// The steps the student and teacher workbooks share.
class ExcelAktarim
{
public:
    // Logs a failure at its place and shows it in an error toast.
    static void hataGoster(const std::exception& e, const QString& yer);

    // Ends an export once the worker has answered: a warning when no file was
    // made, otherwise the success sound and the file screen titled `baslik`.
    // `bitti` is finished whatever happens.
    static void aktarildi(const std::optional<DosyaData>& dosya, const std::shared_ptr<QPromise<void>>& bitti,
                          const ExcelBaglanti& baglanti, const QString& baslik, const QString& yer);

    // Why a cell of a sheet as the spreadsheet shows it (birlesimleriYayilmis)
    // is no value of any column, as a row error says it: a merged range hides
    // it or shows another value over the cell's own, it holds a truth value
    // or a formula's error, or, in a field that names one record
    // (`birKayit`: a student's number or name), a range gives its value to
    // several rows. Nothing for a value.
    static std::optional<QString> degerDegil(const ExcelOkuyucu::Sayfa& sayfa, qsizetype satir, int sutun,
                                             bool birKayit = false);

    // Every file's sheets, leaving out `atla` rows of each. A file that is no
    // readable workbook stops the reading: the user is told which file, why
    // and what to do (ExcelOkuyucu::hataGoster), and nothing is answered, so
    // no import goes on with part of its files.
    static std::optional<QList<ExcelOkuyucu::Sonuc>> kitaplariOku(const QList<DosyaData>& dosyalar, int atla,
                                                                 const QString& yer);

    // Asks whether the stored records without a match go, then deletes them
    // (when confirmed), inserts the unmatched read ones and updates the
    // matched stored ones, all in one transaction. `aktar` copies what the
    // workbook holds from a read record into its stored match. True when
    // written; false after a failure, which is rolled back and shown.
    template <class T>
    static bool birlestir(TemelTabloSqlite<T>& tablo, const ListeKiyaslama<T>& kiyas,
                          const std::function<void(T& kayitli, const T& okunan)>& aktar, const QString& item,
                          const QString& yer)
    {
        try {
            const QStringList adlar = kiyas.silinecekler.isEmpty()
                ? QStringList()
                : SilmeSorusu::adlar<T>(kiyas.silinecekler, kiyas.mevcutlar());
            const bool sil = !kiyas.silinecekler.isEmpty() && SilmeSorusu::sor(kiyas.silinecekler.size(), item, adlar);
            QList<T> eklenecekler = kiyas.eklenecekler;
            QList<T> guncellenecekler;
            guncellenecekler.reserve(kiyas.eslesmeler.size());
            for (const auto& [e, n] : kiyas.eslesmeler) {
                T kayitli = kiyas.mevcutlar().at(e);
                aktar(kayitli, kiyas.yeniler().at(n));
                guncellenecekler.append(std::move(kayitli));
            }
            IslemKapsami islem(tablo.veritabani());
            if (sil)
                tablo.silToplu(kiyas.silinecekler);
            tablo.ekleToplu(eklenecekler);
            tablo.guncelleToplu(guncellenecekler);
            islem.tamam();
            return true;
        } catch (const std::exception& e) {
            hataGoster(e, yer);
            return false;
        }
    }

};
