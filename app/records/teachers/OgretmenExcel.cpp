/*
 * Turns teachers into a timetable sheet and read sheets back into teachers. Export goes from
 * exceleAktar through sayfa, which places the cells, and _exceleKaydet, which makes the bytes, to
 * the file screen. Import goes from iceAktar through the settings screen to satirlardanOku, which
 * places the cells by those settings, and then to birlestir, which writes to the database. Both
 * directions use the same column order, day by day and lesson by lesson, so a change to the layout
 * in sayfa must be matched by the defaults of OgretmenExcelAyar.
 */
#include "records/teachers/OgretmenExcel.h"

#include "engine/state/Gezgin.h"
#include "foundation/db/Veritabani.h"
#include "foundation/files/FileHelper.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/SesHelper.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/ListeKiyaslama.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/teachers/OgretmenExcelAyarEkran.h"
#include "reports/documents/excel/ExcelOkuyucu.h"
#include "reports/documents/workers/ArkaplanExcel.h"
#include "shell/files/DosyaController.h"
#include "shell/files/DosyaEkran.h"

namespace {

// Number of numbered, nameless rows a template offers for filling in.
constexpr int sablonOgretmenSayisi = 50;

} // namespace

// Makes differently typed class names equal: "9 - a" followed by a second line becomes "9A". A
// cell holding nothing but the removed characters gives an empty text, which satirlardanOku takes
// as a free lesson.
QString OgretmenExcel::sinifMetni(const QString& hucre)
{
    QString metin = hucre.section(QLatin1Char('\n'), 0, 0);
    for (QChar c : {u' ', u'-', u'_', u'\\', u'/'})
        metin.remove(c);
    return metin.toUpper();
}

// Columns and rows count from 0. Row 0 holds the day names, row 1 the lesson numbers and column
// titles, and teachers start at row 2. Columns 0 to 2 are number, name and lesson count; a lesson
// stands in column 2 + n * day + lesson. With n = 8, lesson 3 of day 1 is in column 2 + 8 + 3 =
// 13. The list is taken by value because it is sorted here.
ExcelSayfa OgretmenExcel::sayfa(QList<OgretmenEntity> ogretmenler, bool isSablon)
{
    const DilGenel& g = DilGenel::inst();
    // The highest lesson number found in any timetable becomes the width of every day, so no
    // lesson can run into the next day's columns. It stays 0 when nobody has a lesson.
    int n = 0;
    for (const OgretmenEntity& o : ogretmenler)
        for (const OgretmenProgramEntity& p : o.programlar)
            n = std::max<int>(n, int(p.saat));
    ListeExtension::sirala(ogretmenler, [](const OgretmenEntity& a, const OgretmenEntity& b) {
        return QString::compare(a.adSoyad, b.adSoyad);
    });
    ExcelSayfa s;
    s.ad = Dil::inst().ogretmenler();
    // Without lessons there are no day columns, and a day title would have to span zero columns.
    if (n > 0) {
        for (int gun = 0; gun < 7; ++gun) {
            // The title starts over the day's lesson 1 and spans its n columns: with n = 8, day 1
            // covers columns 11 to 18. Days count from 0 in the timetable but from 1 in getGunAd.
            ExcelHucre h(true, 3 + n * gun, 0, ZamanHelper::getGunAd(gun + 1));
            h.sutunBirlesme = n;
            s.hucreler.append(h);
            for (int saat = 1; saat <= n; ++saat)
                s.hucreler.append(ExcelHucre(true, 2 + n * gun + saat, 1, QString::number(saat)));
        }
    }
    s.hucreler.append(ExcelHucre(true, 0, 1, g.sira()));
    s.hucreler.append(ExcelHucre(true, 1, 1, g.adSoyad()));
    s.hucreler.append(ExcelHucre(true, 2, 1, g.saat()));
    for (int i = 0; i < ogretmenler.size(); ++i) {
        const OgretmenEntity& o = ogretmenler.at(i);
        // Two heading rows come first, which is also why the import skips two rows by default.
        const int y = 2 + i;
        s.hucreler.append(ExcelHucre(false, 0, y, QString::number(i + 1)));
        s.hucreler.append(ExcelHucre(false, 1, y, o.adSoyad));
        // A template's timetable entries are only placeholders, so their number is not shown as a
        // lesson count.
        s.hucreler.append(ExcelHucre(false, 2, y, isSablon ? QString() : QString::number(o.programlar.size())));
        for (const OgretmenProgramEntity& p : o.programlar)
            s.hucreler.append(ExcelHucre(false, int(2 + n * p.gun + p.saat), y, p.sinifSube));
    }
    // One width per column in order: the three fixed ones, then 7 * n narrow lesson columns, 59 in
    // all for n = 8.
    s.sutunGenislikleri = {4, 20, 4};
    for (int i = 0; i < 7 * n; ++i)
        s.sutunGenislikleri.append(3);
    s.isOtomatikGenislik = !isSablon;
    return s;
}

// Blocks the caller until the workbook is made, which also keeps the local worker alive while its
// future is running. Gives nothing when the worker returned no bytes.
std::optional<DosyaData> OgretmenExcel::_exceleKaydet(const ExcelSayfa& s)
{
    ArkaplanExcel isci;
    QFuture<ArkaplanIsci::Cevap> f = isci.getFileSayfalar({s});
    f.waitForFinished();
    const ArkaplanIsci::Cevap bytes = f.result();
    if (!bytes)
        return std::nullopt;
    return DosyaData::fromByteArray(Dil::inst().ogretmenler(), *bytes, QStringLiteral("xlsx"));
}

void OgretmenExcel::exceleAktar(const QList<OgretmenEntity>& ogretmenler)
{
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    try {
        QList<OgretmenEntity> liste = ogretmenler;
        // Remembered before the list is filled with placeholder teachers, since afterwards it is
        // no longer empty.
        const bool sablon = liste.isEmpty();
        if (sablon) {
            const auto adet = Dialoglar::adedDialog(g.adet(), d.gunlukDersSayisi());
            // A closed dialog and a number below 1 both end the export with a warning; a template
            // without lessons would have no timetable columns.
            if (!adet || *adet < 1) {
                Bildirim::uyari(g.itemSecmediniz(d.gunlukDersSayisi()));
                return;
            }
            // Each placeholder teacher gets an entry for every lesson of all seven days. This
            // makes sayfa find the wanted number as its n and draw the full grid: 8 lessons a day
            // give 56 entries per row.
            for (int i = 0; i < sablonOgretmenSayisi; ++i) {
                OgretmenEntity o;
                for (int gun = 0; gun < 7; ++gun)
                    for (int saat = 1; saat <= *adet; ++saat) {
                        OgretmenProgramEntity p;
                        p.gun = gun;
                        p.saat = saat;
                        o.programlar.append(p);
                    }
                liste.append(o);
            }
        }
        const auto dosya = _exceleKaydet(sayfa(liste, sablon));
        if (!dosya) {
            Bildirim::uyari(g.islemGerceklestirilemedi());
            return;
        }
        SesHelper::cal(QStringLiteral("assets/_standart/ses/olumlu.mp3"));
        if (Gezgin* gz = Gezgin::aktif())
            gz->push(new DosyaEkran, QVariant::fromValue(DosyaControllerArguments{{*dosya}, d.ogretmenler()}));
    } catch (const std::exception& e) {
        Bildirim::hata(QString::fromStdString(e.what()));
    }
}

// Expects rows whose headings were already skipped by the reader. Rows with no name are dropped,
// while a named row without lessons still gives a teacher with an empty timetable. Rows of all
// sheets go into one list, and equal names are not joined here.
QList<OgretmenEntity> OgretmenExcel::satirlardanOku(const QList<QList<QStringList>>& sayfalar, const OgretmenExcelAyar& ayar)
{
    QList<OgretmenEntity> ogretmenler;
    for (const QList<QStringList>& satirlar : sayfalar) {
        for (const QStringList& satir : satirlar) {
            if (ayar.ogretmenSutun < 0 || ayar.ogretmenSutun >= satir.size())
                continue; // no name cell
            OgretmenEntity o;
            o.adSoyad = satir.at(ayar.ogretmenSutun).trimmed();
            if (o.adSoyad.isEmpty())
                continue;
            // No lessons a day: no timetable can be placed.
            int gun = 0;
            int saat = 1;
            // Walks the row from the first lesson column, counting lessons and moving on to the
            // next day after the last one. With 8 lessons a day and column 3 as the start, column
            // 13 is ten steps on: day 1, lesson 3, just where sayfa puts it. A negative start
            // column is taken as 0.
            for (qsizetype i = std::max(0, ayar.dersSutun); ayar.gunlukDersSayisi > 0 && i < satir.size(); ++i) {
                if (saat == ayar.gunlukDersSayisi + 1) {
                    saat = 1;
                    ++gun;
                }
                // Columns after the seventh day are not timetable cells, such as notes beside the
                // table.
                if (gun > 6)
                    break;
                const QString sinif = sinifMetni(satir.at(i));
                if (!sinif.isEmpty()) {
                    OgretmenProgramEntity p;
                    p.gun = gun;
                    p.saat = saat;
                    p.sinifSube = sinif;
                    o.programlar.append(p);
                }
                // Counts free lessons too; otherwise a gap would shift all later lessons of the
                // row.
                ++saat;
            }
            ogretmenler.append(o);
        }
    }
    return ogretmenler;
}

// Compares stored and read teachers by name, then deletes, inserts and updates in one go. Refusing
// the deletion does not cancel the merge: the unmatched teachers stay, and the others are still
// added and updated.
bool OgretmenExcel::birlestir(const QList<OgretmenEntity>& okunan)
{
    const DilGenel& g = DilGenel::inst();
    auto& tablo = Veritabani::inst().ogretmen();
    const QList<OgretmenEntity> mevcutlar = tablo.listele();
    const ListeKiyaslama<OgretmenEntity> k(mevcutlar, okunan, [](const OgretmenEntity& a, const OgretmenEntity& b) {
        return a.adSoyad.toUpper() == b.adSoyad.toUpper();
    });
    // Asked before the transaction begins, so that it is not held open while the user makes up his
    // mind.
    bool sil = false;
    if (!k.silinecekler.isEmpty())
        sil = Dialoglar::goster({.baslik = g.uyari(), .mesaj = g.yeniListedeOlmayanlariSilmekIsterMisiniz(),
                                 .olumluYazi = g.sil(), .olumsuzYazi = g.iptal()});
    QList<OgretmenEntity> eklenecek = k.eklenecekler;
    QList<OgretmenEntity> guncellenecek;
    // Each match is a pair of positions, the first in the stored list and the second in the read
    // one. Starting from the stored teacher keeps his uid and everything the workbook does not
    // contain.
    for (const auto& [e, n] : k.eslesmeler) {
        OgretmenEntity o = mevcutlar.at(e);
        o.adSoyad = okunan.at(n).adSoyad;
        o.programlar = okunan.at(n).programlar;
        // The read entries belong to no teacher yet and must point to the stored one whose
        // timetable they replace.
        for (OgretmenProgramEntity& p : o.programlar)
            p.ogretmenUid = o.uid;
        guncellenecek.append(o);
    }
    try {
        IslemKapsami islem(tablo.veritabani());
        if (sil)
            tablo.silToplu(k.silinecekler);
        tablo.ekleToplu(eklenecek);
        tablo.guncelleToplu(guncellenecek);
        // Reached only when all three writes went through; an exception in any of them skips it.
        islem.tamam();
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromStdString(e.what()), QStringLiteral("OgretmenExcel->birlestir"));
        Bildirim::hata(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

// Files are chosen first, then the settings, and reading waits for both because the number of rows
// to skip is a setting. Every way out calls bitti once, so a caller may rely on it to end its
// waiting state.
void OgretmenExcel::iceAktar(std::function<void()> bitti)
{
    const QList<DosyaData> dosyalar = FileHelper::dosyaDataSecDialog(true);
    Gezgin* gz = Gezgin::aktif();
    if (dosyalar.isEmpty() || !gz) {
        Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
        bitti();
        return;
    }
    // The files and bitti are captured by value because the result can arrive after this function
    // has returned.
    gz->push(new OgretmenExcelAyarEkran, {}, [dosyalar, bitti](const QVariant& sonuc) {
        // The settings screen hands back false when it is cancelled, and the settings otherwise.
        if (!sonuc.canConvert<OgretmenExcelAyar>() || sonuc.typeId() == QMetaType::Bool) {
            Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
            bitti();
            return;
        }
        const OgretmenExcelAyar ayar = sonuc.value<OgretmenExcelAyar>();
        // Sheets of all files are gathered before a single merge. Merging file by file would treat
        // the teachers of the other files as missing and offer them for deletion.
        QList<QList<QStringList>> sayfalar;
        for (const DosyaData& dosya : dosyalar) {
            // A workbook that cannot be read stops the import with nothing changed.
            const auto okunan = ExcelOkuyucu::okuDosyaDatadan(dosya, std::max(0, ayar.ogretmenSatir));
            if (!okunan) {
                bitti();
                return;
            }
            for (const ExcelOkuyucu::Sayfa& s : *okunan)
                sayfalar.append(s.satirlar);
        }
        const QList<OgretmenEntity> ogretmenler = satirlardanOku(sayfalar, ayar);
        if (ogretmenler.isEmpty())
            Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
        else
            birlestir(ogretmenler);
        bitti();
    });
}
