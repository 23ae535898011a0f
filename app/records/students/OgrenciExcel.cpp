/*
 * Writes students to a workbook with one table per class, and reads workbooks back into the
 * student table. Export groups and sorts the students, has a worker make the file and opens the
 * file screen. Import runs in three steps: choose and read the files, turn rows into students,
 * then merge them with the stored ones by student number. The two directions share a fixed column
 * order, and zero stands for a missing grade, number or gender on both sides.
 */
#include "records/students/OgrenciExcel.h"

#include "engine/state/Gezgin.h"
#include "foundation/db/Veritabani.h"
#include "foundation/files/FileHelper.h"
#include "foundation/log/LogHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/SesHelper.h"
#include "foundation/util/ListeExtension.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/documents/DokumanData.h"
#include "reports/documents/excel/ExcelOkuyucu.h"
#include "reports/documents/workers/ArkaplanExcel.h"
#include "shell/files/DosyaController.h"
#include "shell/files/DosyaEkran.h"
#include "shell/parts/Tema.h"

#include <QSet>

#include <cmath>

namespace {

bool turkce()
{
    // Before the settings are initialised this answers false without asking for the language, so
    // the letters M and F are used.
    return GenelAyar::inst().isInit() && GenelAyar::inst().isTurkce();
}

QString sinifAnahtari(const OgrenciEntity& o)
{
    return QString::number(o.sinif) + o.sube;
}

qint64 tamSayi(const QString& metin)
{
    bool tamam = false;
    const double d = metin.trimmed().toDouble(&tamam);
    if (!tamam || !std::isfinite(d) || std::abs(d) > 9e15)
        return 0;
    return qint64(std::trunc(d));
}

} // namespace

const DokumanTema& OgrenciExcel::tema()
{
    static const DokumanTema t{0xFF4E38B0, 0xFFFFFFFF, 0xFFD8E6F9, 0xFFA8E6C7, 0xFFF4F4F4, 0xFF303D5C, 0xFF0B1B40};
    return t;
}

QString OgrenciExcel::erkekHarfi()
{
    return turkce() ? QStringLiteral("E") : QStringLiteral("M");
}

QString OgrenciExcel::kizHarfi()
{
    return turkce() ? QStringLiteral("K") : QStringLiteral("F");
}

// Only the first letter counts, in either case: erkek and Male give 1, kız and female give 2.
// Anything else, an empty cell included, gives 0 for not stated.
qint64 OgrenciExcel::cinsiyetOku(const QString& metin)
{
    // A workbook written in one language reads in the other: E and M are
    // boys, K and F girls, whatever the interface language.
    const QString harf = metin.left(1).toUpper();
    if (harf == u"E" || harf == u"M")
        return 1;
    if (harf == u"K" || harf == u"F")
        return 2;
    return 0;
}

std::optional<DosyaData> OgrenciExcel::_exceleKaydet(const QList<OgrenciEntity>& ogrenciler, const QString& dosyaAdi)
{
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    QStringList anahtarlar;
    QHash<QString, QList<OgrenciEntity>> gruplar;
    for (const OgrenciEntity& o : ogrenciler) {
        const QString a = sinifAnahtari(o);
        // The hash has no order of its own, so each class key is also noted once in a list, which
        // is then sorted and sets the order of the tables.
        if (!gruplar.contains(a))
            anahtarlar.append(a);
        gruplar[a].append(o);
    }
    ListeExtension::sirala(anahtarlar, [](const QString& a, const QString& b) { return SiralamaHelper::compareTo(a, b); });
    // The column order is a contract with satirlardanOku, which reads by position: 1 grade, 2
    // branch, 3 number, 4 name, 5 gender. Column 0 is the running number and is not read back.
    const QStringList baslik{g.sira(),
                             d.sinif(),
                             d.sube(),
                             g.ogrenciNumara(),
                             g.adSoyad(),
                             g.cinsiyet() + QStringLiteral(" (") + g.kiz() + QLatin1Char(':') + kizHarfi() + QStringLiteral(" , ")
                                 + g.erkek() + QLatin1Char(':') + erkekHarfi() + QLatin1Char(')')};
    QList<TabloData> tablolar;
    for (const QString& a : anahtarlar) {
        QList<OgrenciEntity> liste = gruplar.value(a);
        ListeExtension::sirala(liste, [](const OgrenciEntity& x, const OgrenciEntity& y) {
            // Gives 1, 0 or -1, as for 7 against 5: 1 minus 0. Subtracting the 64-bit numbers
            // instead could overflow or lose its sign when cut down to int.
            return (x.numara > y.numara) - (x.numara < y.numara);
        });
        TabloData t;
        t.baslikEkle(d.sinif(), a);
        t.hizalamalar = {HizalamaType::orta, HizalamaType::orta, HizalamaType::orta, HizalamaType::orta, HizalamaType::sol,
                         HizalamaType::sol};
        t.satirlar.append(baslik);
        int sira = 0;
        for (const OgrenciEntity& o : liste) {
            const QString cinsiyet = o.cinsiyet == 1 ? erkekHarfi() : o.cinsiyet == 2 ? kizHarfi() : QString();
            // The running number starts at 1 again in each class. A zero grade or number is
            // written as an empty cell, which tamSayi turns back into 0 on import.
            t.satirlar.append({SayiExtension::toStringDil(++sira), o.sinif == 0 ? QString() : SayiExtension::toStringDil(o.sinif),
                               o.sube, o.numara == 0 ? QString() : SayiExtension::toStringDil(o.numara), o.adSoyad, cinsiyet});
        }
        tablolar.append(t);
    }
    const DokumanData dokuman(g.sayfa(), 0, 0, std::nullopt, Tema::sagdanSola(), 0, tablolar, tema());
    ArkaplanExcel isci;
    QFuture<ArkaplanIsci::Cevap> f = isci.getFile(dokuman);
    // The work is done by the worker, but the caller is held here until the answer is in; an empty
    // answer means that no file was made.
    f.waitForFinished();
    const ArkaplanIsci::Cevap bytes = f.result();
    if (!bytes)
        return std::nullopt;
    return DosyaData::fromByteArray(dosyaAdi, *bytes, QStringLiteral("xlsx"));
}

void OgrenciExcel::exceleAktar(const std::optional<QList<OgrenciEntity>>& ogrenciler)
{
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    try {
        // A missing list and an empty one mean different things: without a list a blank template
        // is written, while an empty list is refused with a warning.
        if (ogrenciler && ogrenciler->isEmpty()) {
            Bildirim::uyari(g.itemBulunmuyor(d.ogrenci()));
            return;
        }
        QList<OgrenciEntity> liste;
        QString ad = d.ogrenciler();
        if (ogrenciler) {
            liste = *ogrenciler;
        } else {
            // The template is made of 1000 default students. They all have the same class key, so
            // they form a single table with rows numbered 1 to 1000.
            liste.resize(1000);
            ad = ListeExtension::toDizDil({d.ogrenci(), g.bosSablon()});
        }
        const auto dosya = _exceleKaydet(liste, ad);
        if (!dosya) {
            Bildirim::uyari(g.islemGerceklestirilemedi());
            return;
        }
        SesHelper::cal(QStringLiteral("assets/_standart/ses/olumlu.mp3"));
        if (Gezgin* gz = Gezgin::aktif())
            gz->push(new DosyaEkran, QVariant::fromValue(DosyaControllerArguments{{*dosya}, d.ogrenciler()}));
    } catch (const std::exception& e) {
        Bildirim::hata(QString::fromStdString(e.what()));
    }
}

// Turns rows into students without touching the table or the screen. Rows from all sheets go into
// one list in reading order, and that order matters later: birlestir takes the first row of a
// repeated number.
QList<OgrenciEntity> OgrenciExcel::satirlardanOku(const QList<QList<QStringList>>& sayfalar)
{
    QList<OgrenciEntity> ogrenciler;
    for (const QList<QStringList>& satirlar : sayfalar) {
        for (const QStringList& satir : satirlar) {
            if (satir.size() < 5)
                continue; // no name column: nothing to read
            OgrenciEntity o;
            o.sinif = tamSayi(satir.at(1));
            // Slashes are taken out of the branch, so /A is read as A and joins the same class as
            // a plain A.
            o.sube = QString(satir.at(2)).remove(QLatin1Char('\\')).remove(QLatin1Char('/'));
            o.numara = tamSayi(satir.at(3));
            o.adSoyad = satir.at(4);
            // The gender column may be absent: a row of five cells is still a student, with the
            // gender left at its default.
            if (satir.size() >= 6)
                o.cinsiyet = cinsiyetOku(satir.at(5));
            // A row without a name is dropped even if its other cells are filled, as with the
            // unused numbered rows of a template.
            if (o.adSoyad.trimmed().isEmpty())
                continue;
            ogrenciler.append(o);
        }
    }
    return ogrenciler;
}

// No value means that the user cancelled or that reading failed; an empty list means that the
// files were read but held no students. The caller stays silent for the first and warns for the
// second.
std::optional<QList<OgrenciEntity>> OgrenciExcel::exceldenAl()
{
    const DilGenel& g = DilGenel::inst();
    if (!Dialoglar::goster({.baslik = g.uyari(), .mesaj = g.uygulamaExcelSablonunuSecin(), .olumluYazi = g.tamam(),
                            .olumsuzYazi = g.iptal()}))
        return std::nullopt;
    const QList<DosyaData> dosyalar = FileHelper::dosyaDataSecDialog(true);
    if (dosyalar.isEmpty())
        return std::nullopt;
    QList<QList<QStringList>> sayfalar;
    for (const DosyaData& dosya : dosyalar) {
        // A workbook that cannot be read stops the import: the reader has
        // told why, and nothing of the earlier files is merged either.
        const auto okunan = ExcelOkuyucu::okuDosyaDatadan(dosya, 2);
        if (!okunan)
            return std::nullopt;
        for (const ExcelOkuyucu::Sayfa& s : *okunan)
            sayfalar.append(s.satirlar);
    }
    try {
        return satirlardanOku(sayfalar);
    } catch (const std::exception& e) {
        Bildirim::hata(QString::fromStdString(e.what()));
        return std::nullopt;
    }
}

// Sorts the stored and the read students into three lists: to update, to add and to offer for
// deletion. With 5, 7 and one unnumbered student stored, and 5, 9 and one unnumbered row read, 5
// is updated, 9 and the unnumbered row are added, and 7 and the unnumbered stored student are
// offered for deletion.
bool OgrenciExcel::birlestir(const QList<OgrenciEntity>& okunan)
{
    const DilGenel& g = DilGenel::inst();
    auto& tablo = Veritabani::inst().ogrenci();
    const QList<OgrenciEntity> mevcutlar = tablo.listeleHizli();
    // The pairing of ListeKiyaslama (same id, else same number) by hash, as a
    // school's lists are long. A row without a number never pairs by number,
    // or every stored student without one would take the first such row's name.
    QHash<qint64, qsizetype> ilkNumara;
    // Walks backwards because insert overwrites: with number 12 in rows 3 and 8, row 8 goes in
    // first and row 3 replaces it, so the first row in the file wins.
    for (qsizetype i = okunan.size() - 1; i >= 0; --i) {
        if (okunan.at(i).numara != 0)
            ilkNumara.insert(okunan.at(i).numara, i);
    }
    QSet<qint64> mevcutNumaralar;
    QList<OgrenciEntity> silinecek;
    QList<OgrenciEntity> guncellenecek;
    for (const OgrenciEntity& m : mevcutlar) {
        if (m.numara != 0)
            mevcutNumaralar.insert(m.numara);
        const qsizetype n = m.numara != 0 ? ilkNumara.value(m.numara, -1) : -1;
        if (n < 0) {
            silinecek.append(m);
            continue;
        }
        // Starts from the stored student, so the uid and whatever else it holds stay; only the
        // five values that a workbook row carries are taken over.
        OgrenciEntity o = m;
        const OgrenciEntity& y = okunan.at(n);
        o.sinif = y.sinif;
        o.sube = y.sube;
        o.numara = y.numara;
        o.adSoyad = y.adSoyad;
        o.cinsiyet = y.cinsiyet;
        guncellenecek.append(o);
    }
    QList<OgrenciEntity> eklenecek;
    for (const OgrenciEntity& y : okunan) {
        // A row whose number is already stored is not added, not even a repeated one that was
        // passed over for the update. A new number that occurs twice in the file is added twice.
        if (y.numara == 0 || !mevcutNumaralar.contains(y.numara))
            eklenecek.append(y);
    }
    bool sil = false;
    // Asked before the transaction begins, so that it does not stay open while the user thinks.
    // Declining keeps the stored students, and the additions and updates still go ahead.
    if (!silinecek.isEmpty())
        sil = Dialoglar::goster({.baslik = g.uyari(), .mesaj = g.yeniListedeOlmayanlariSilmekIsterMisiniz(),
                                 .olumluYazi = g.sil(), .olumsuzYazi = g.iptal()});
    try {
        IslemKapsami islem(tablo.veritabani());
        if (sil)
            tablo.silToplu(silinecek);
        tablo.ekleToplu(eklenecek);
        tablo.guncelleToplu(guncellenecek);
        // Reached only when the deletion, the additions and the updates have all run without an
        // exception; a new write belongs above this line.
        islem.tamam();
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromStdString(e.what()), QStringLiteral("OgrenciExcel->birlestir"));
        Bildirim::hata(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

void OgrenciExcel::iceAktar()
{
    const auto okunan = exceldenAl();
    if (!okunan)
        return;
    if (okunan->isEmpty()) {
        Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
        return;
    }
    // The result is not needed here, since birlestir logs and reports a failure itself.
    birlestir(*okunan);
}
