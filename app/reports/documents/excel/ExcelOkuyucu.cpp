#include "reports/documents/excel/ExcelOkuyucu.h"

#include "foundation/files/AcilmaSiniri.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "languages/DilGenel.h"
#include "reports/documents/RaporKayit.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>
#include <zip.h>

namespace {

using OkumaHatasi = ExcelOkuyucu::OkumaHatasi;

// Damage a spreadsheet program mends by saving the file again; `ayrinti`
// (English, for the log) says where.
[[noreturn]] void hasarli(const QString& ayrinti)
{
    const DilGenel& g = DilGenel::inst();
    throw OkumaHatasi(g.calismaKitabiHasarli(), g.kitabiExcelOlarakKaydedin(), ayrinti);
}

[[noreturn]] void sayfaHasarli(const QString& sayfa, const QString& ayrinti)
{
    const DilGenel& g = DilGenel::inst();
    throw OkumaHatasi(g.itemSayfasiHasarli(sayfa), g.kitabiExcelOlarakKaydedin(), ayrinti);
}

// The message for a file that is no workbook we can read; an unpacking bomb
// gets it too, since to the user it is just a file that does not read.
[[noreturn]] void okunamaz()
{
    const DilGenel& g = DilGenel::inst();
    throw OkumaHatasi(g.calismaKitabiOkunamadi(), g.kitabiExcelOlarakKaydedin());
}

// Not a zip, or a zip without a workbook part: another program's file (a
// LibreOffice .ods, a CSV, an old .xls).
[[noreturn]] void excelDegil()
{
    const DilGenel& g = DilGenel::inst();
    throw OkumaHatasi(g.dosyaExcelDegil(), g.kitabiExcelOlarakKaydedin());
}

// More cells than the reader takes: mostly a stray cell or format far
// beyond the list.
[[noreturn]] void cokBuyuk(const QString& sayfa, const QString& ayrinti)
{
    const DilGenel& g = DilGenel::inst();
    throw OkumaHatasi(g.itemSayfasiCokBuyuk(sayfa), g.kullanilmayanHucreleriSilin(), ayrinti);
}

// The entries of the workbook's zip container, read from memory.
class ZipArsiv
{
public:
    explicit ZipArsiv(const QByteArray& baytlar)
        : _baytlar(baytlar)
    {
        zip_error_t zhata;
        zip_error_init(&zhata);
        zip_source_t* kaynak = zip_source_buffer_create(_baytlar.constData(),
                                                        static_cast<zip_uint64_t>(_baytlar.size()), 0, &zhata);
        if (!kaynak)
            okunamaz();
        _zip = zip_open_from_source(kaynak, ZIP_RDONLY, &zhata);
        if (!_zip) {
            zip_source_free(kaynak);
            zip_error_fini(&zhata);
            excelDegil();
        }
        zip_error_fini(&zhata);
        // Before anything is unpacked: many names over one packed blob would
        // unpack it once per name. (The constructor throws: close first.)
        if (AcilmaSiniri::girislerOrtusuyor(_baytlar)) {
            zip_discard(_zip);
            _zip = nullptr;
            throw OkumaHatasi(DilGenel::inst().calismaKitabiParcalariOrtusuyor(),
                              DilGenel::inst().kitabiExcelOlarakKaydedin());
        }
    }
    ~ZipArsiv()
    {
        if (_zip)
            zip_discard(_zip);
    }

    // The entry's number, -1 when there is none of that name.
    zip_int64_t yer(const QString& ad) const { return zip_name_locate(_zip, ad.toUtf8().constData(), 0); }

    // The entry's bytes, read against the workbook's unpacking limit.
    std::optional<QByteArray> oku(const QString& ad)
    {
        const zip_int64_t index = yer(ad);
        if (index < 0)
            return std::nullopt;
        QByteArray veri;
        const auto sonuc = _sinir.oku(_zip, zip_uint64_t(index), _baytlar.size(), [&veri](const char* parca, qint64 n) {
            veri.append(parca, qsizetype(n));
            return true;
        });
        switch (sonuc) {
        case AcilmaSiniri::Sonuc::tamam:
            return veri;
        case AcilmaSiniri::Sonuc::sinirAsildi:
            okunamaz();
        case AcilmaSiniri::Sonuc::acilamadi:
            hasarli(QStringLiteral("The workbook entry %1 could not be opened.").arg(ad));
        case AcilmaSiniri::Sonuc::hasarli:
        case AcilmaSiniri::Sonuc::yazilamadi:
            break;
        }
        hasarli(QStringLiteral("The workbook entry %1 is damaged.").arg(ad));
    }

private:
    QByteArray _baytlar;
    zip_t* _zip = nullptr;
    // Sheets of a school's lists stay far below it; beyond it is an unpacking
    // bomb or damage, refused before it can hold the program or its memory.
    AcilmaSiniri _sinir = AcilmaSiniri::calismaKitabi();
};

void xmlKontrol(const QXmlStreamReader& xml, const QString& ad)
{
    if (xml.hasError())
        hasarli(QStringLiteral("The workbook part %1 is damaged: %2").arg(ad, xml.errorString()));
}

// "xl/worksheets/sheet1.xml" from a relationship target.
QString parcaYolu(const QString& hedef)
{
    if (hedef.startsWith(QLatin1Char('/')))
        return hedef.mid(1);
    QString yol = QStringLiteral("xl/") + hedef;
    // Resolve "../" steps.
    QStringList parcalar;
    for (const QString& p : yol.split(QLatin1Char('/'))) {
        if (p == QLatin1String(".."))
            { if (!parcalar.isEmpty()) parcalar.removeLast(); }
        else if (p != QLatin1String("."))
            parcalar.append(p);
    }
    return parcalar.join(QLatin1Char('/'));
}

// A cell's text as the spreadsheet shows it. Office Open XML writes a
// character XML cannot carry as _xHHHH_ (Excel so writes the carriage return
// of a pasted line ending), and a typed "_x" before four hex digits as _x005F_x.
// A character beyond the first plane comes as two escapes, one per half.
QString kacislariCoz(const QString& metin)
{
    if (!metin.contains(QLatin1String("_x")))
        return metin;
    static const QRegularExpression kacis(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString sonuc;
    qsizetype son = 0;
    bool kacisVar = false;
    for (auto it = kacis.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sonuc += QStringView(metin).mid(son, m.capturedStart() - son);
        sonuc += QChar(char16_t(m.capturedView(1).toUShort(nullptr, 16)));
        son = m.capturedEnd();
        kacisVar = true;
    }
    sonuc += QStringView(metin).mid(son);
    if (!kacisVar)
        return sonuc;
    // What no text holds goes: a NUL, U+FFFE and U+FFFF, and half of a pair
    // whose other half is missing, which would otherwise reach the data base
    // as a "?".
    QString temiz;
    temiz.reserve(sonuc.size());
    for (qsizetype i = 0; i < sonuc.size(); ++i) {
        const QChar c = sonuc.at(i);
        if (c.isHighSurrogate() && i + 1 < sonuc.size() && sonuc.at(i + 1).isLowSurrogate()) {
            temiz += c;
            temiz += sonuc.at(++i);
        } else if (!c.isSurrogate() && !c.isNull() && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF) {
            temiz += c;
        }
    }
    return temiz;
}

QStringList paylasilanMetinler(ZipArsiv& zip)
{
    QStringList metinler;
    const auto veri = zip.oku(QStringLiteral("xl/sharedStrings.xml"));
    if (!veri)
        return metinler;
    QXmlStreamReader xml(*veri);
    QString gecerli;
    bool siMetni = false;
    int rphDerinligi = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto ad = xml.name();
            if (ad == QLatin1String("si")) {
                gecerli.clear();
                siMetni = true;
            } else if (ad == QLatin1String("rPh")) {
                ++rphDerinligi; // phonetic hints are not part of the text
            } else if (ad == QLatin1String("t") && siMetni && rphDerinligi == 0) {
                gecerli += kacislariCoz(xml.readElementText());
            }
        } else if (xml.isEndElement()) {
            const auto ad = xml.name();
            if (ad == QLatin1String("si")) {
                metinler.append(gecerli);
                siMetni = false;
            } else if (ad == QLatin1String("rPh")) {
                --rphDerinligi;
            }
        }
    }
    xmlKontrol(xml, QStringLiteral("sharedStrings.xml"));
    return metinler;
}

bool tarihBicimiMi(int numFmtId, const QString& kod)
{
    static const QSet<int> yerlesik{14, 15, 16, 17, 18, 19, 20, 21, 22, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                    45, 46, 47, 50, 51, 52, 53, 54, 55, 56, 57, 58};
    if (kod.isEmpty())
        return yerlesik.contains(numFmtId);
    // Look for date or time letters outside quoted texts and [..] sections.
    bool tirnak = false;
    bool koseli = false;
    for (int i = 0; i < kod.size(); ++i) {
        const QChar c = kod[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('"')) {
            tirnak = !tirnak;
            continue;
        }
        if (tirnak)
            continue;
        if (c == QLatin1Char('['))
            koseli = true;
        else if (c == QLatin1Char(']'))
            koseli = false;
        else if (!koseli && QStringLiteral("ymdhsYMDHS").contains(c))
            return true;
    }
    // Elapsed-time formats such as [h]:mm.
    return kod.contains(QLatin1String("[h]"), Qt::CaseInsensitive)
        || kod.contains(QLatin1String("[m]"), Qt::CaseInsensitive)
        || kod.contains(QLatin1String("[s]"), Qt::CaseInsensitive);
}

// LibreOffice keeps the result of a formula that gives true or false as a
// number shown through a format of two words: "TRUE";"TRUE";"FALSE" (in the
// words of the language it ran in).
bool mantiksalBicimMi(const QString& kod)
{
    static const QRegularExpression bicim(QStringLiteral("^\"([^\"]*)\";\"\\1\";\"([^\"]*)\"$"));
    return bicim.match(kod).hasMatch();
}

// How a style shows a number.
struct StilBicimi
{
    bool tarih = false;     // as a date or a time
    bool mantiksal = false; // as true or false
};

// Per style index: how the style shows numbers.
QList<StilBicimi> stilBicimleri(ZipArsiv& zip)
{
    QList<StilBicimi> stiller;
    const auto veri = zip.oku(QStringLiteral("xl/styles.xml"));
    if (!veri)
        return stiller;
    QHash<int, QString> ozelBicimler;
    QXmlStreamReader xml(*veri);
    bool cellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto ad = xml.name();
            if (ad == QLatin1String("numFmt")) {
                ozelBicimler.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                                    xml.attributes().value(QLatin1String("formatCode")).toString());
            } else if (ad == QLatin1String("cellXfs")) {
                cellXfs = true;
            } else if (ad == QLatin1String("xf") && cellXfs) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                const QString kod = ozelBicimler.value(id);
                stiller.append({tarihBicimiMi(id, kod), mantiksalBicimMi(kod)});
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
            cellXfs = false;
        }
    }
    xmlKontrol(xml, QStringLiteral("styles.xml"));
    return stiller;
}

// Column 27 (0-based) and row 12 (1-based) -> "AB12".
QString hucreAdi(int sutun, int satir)
{
    QString ad;
    for (int n = sutun + 1; n > 0; n = (n - 1) / 26)
        ad.prepend(QChar(u'A' + (n - 1) % 26));
    return ad + QString::number(satir);
}

// "AB12" -> column 27 (0-based) and row 12 (1-based); -1 when malformed.
std::pair<int, int> hucreKonumu(QStringView ref)
{
    int sutun = 0;
    int i = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        sutun = sutun * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (sutun > 16384)
            return {-1, -1};
        ++i;
    }
    if (i == 0 || i == ref.size())
        return {-1, -1};
    bool ok = false;
    const int satir = ref.mid(i).toInt(&ok);
    if (!ok || satir < 1 || satir > 1048576)
        return {-1, -1};
    return {sutun - 1, satir};
}

QString ondalikMetni(double sayi)
{
    const double mutlak = std::fabs(sayi);
    QString metin;
    if (mutlak != 0 && (mutlak < 1e-6 || mutlak >= 1e21)) {
        metin = QString::number(sayi, 'e', QLocale::FloatingPointShortest);
        // 1e+21 rather than 1e+021 or 1e+21 with padding
        const int e = metin.indexOf(QLatin1Char('e'));
        QString us = metin.mid(e + 2);
        while (us.size() > 1 && us.startsWith(QLatin1Char('0')))
            us.remove(0, 1);
        metin = metin.left(e + 2) + us;
    } else {
        metin = QString::number(sayi, 'f', QLocale::FloatingPointShortest);
        if (!metin.contains(QLatin1Char('.')))
            metin += QStringLiteral(".0");
    }
    return metin;
}

QString sayiMetni(const QString& deger)
{
    bool ok = false;
    const double sayi = deger.toDouble(&ok);
    if (!ok)
        return deger;
    const bool usVar = deger.contains(QLatin1Char('e'), Qt::CaseInsensitive);
    const int nokta = deger.indexOf(QLatin1Char('.'));
    bool tam = !usVar && nokta < 0;
    if (!usVar && nokta >= 0) {
        tam = true;
        for (int i = nokta + 1; i < deger.size(); ++i)
            if (deger[i] != QLatin1Char('0'))
                tam = false;
    }
    if (tam && std::fabs(sayi) < 9.007199254740992e15)
        return QString::number(static_cast<qint64>(sayi));
    return ondalikMetni(sayi);
}

QString tarihMetni(const QString& deger)
{
    bool ok = false;
    const double sayi = deger.toDouble(&ok);
    if (!ok || !std::isfinite(sayi) || sayi < 0 || sayi > 2958466)
        return sayiMetni(deger);
    if (sayi < 1) {
        qint64 saniye = std::llround(sayi * 86400.0);
        if (saniye >= 86400)
            saniye = 86399;
        return QStringLiteral("%1:%2:%3")
            .arg(saniye / 3600, 2, 10, QLatin1Char('0'))
            .arg((saniye / 60) % 60, 2, 10, QLatin1Char('0'))
            .arg(saniye % 60, 2, 10, QLatin1Char('0'));
    }
    static const QDateTime baslangic(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    const qint64 ms = std::llround(sayi * 86400000.0);
    return baslangic.addMSecs(ms).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

struct Hucre
{
    QString tur;
    int stil = 0;
    QString deger;
    QString satirIci;
    bool degerVar = false;
    bool satirIciVar = false;
};

QString hucreMetni(const Hucre& h, const QStringList& paylasilan, const QList<StilBicimi>& bicimler,
                   ExcelOkuyucu::Tur& tur)
{
    tur = ExcelOkuyucu::Tur::deger;
    if (h.tur == QLatin1String("inlineStr"))
        return kacislariCoz(h.satirIci);
    if (h.tur == QLatin1String("s")) {
        bool ok = false;
        const int i = h.deger.toInt(&ok);
        if (!h.degerVar)
            return {};
        if (!ok || i < 0 || i >= paylasilan.size())
            hasarli(QStringLiteral("The workbook refers to a text it does not hold."));
        return paylasilan[i];
    }
    // A formula cell is what the spreadsheet shows: its stored result, read
    // by the result's type; without a stored result it reads as empty.
    if (!h.degerVar)
        return {};
    if (h.tur == QLatin1String("str"))
        return kacislariCoz(h.deger);
    if (h.tur == QLatin1String("e")) {
        tur = ExcelOkuyucu::Tur::hata;
        return h.deger;
    }
    if (h.tur == QLatin1String("b")) {
        tur = ExcelOkuyucu::Tur::mantiksal;
        return h.deger.trimmed() == QLatin1String("1") ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (h.tur == QLatin1String("d")) {
        QDateTime zaman = QDateTime::fromString(h.deger, Qt::ISODateWithMs);
        if (!zaman.isValid())
            return h.deger;
        zaman.setTimeSpec(Qt::UTC);
        return zaman.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    }
    const StilBicimi bicim = h.stil >= 0 && h.stil < bicimler.size() ? bicimler[h.stil] : StilBicimi{};
    if (bicim.mantiksal) {
        bool ok = false;
        const double sayi = h.deger.toDouble(&ok);
        if (ok) {
            tur = ExcelOkuyucu::Tur::mantiksal;
            return sayi != 0 ? QStringLiteral("true") : QStringLiteral("false");
        }
    }
    if (bicim.tarih)
        return tarihMetni(h.deger);
    return sayiMetni(h.deger);
}

// The most cells (empty ones included) the answer for a whole workbook may
// hold. Sane workbooks stay far below it; it keeps a stray cell at the far
// end of a sheet from making the reader build a grid of billions of texts.
constexpr qint64 kHucreSiniri = 5'000'000;

// A merged range as the sheet part names it ("D3:E3"), in sheet rows (from
// 1) and columns (from 0).
struct BirlesikAlan
{
    int ilkSatir, sonSatir, ilkSutun, sonSutun;
};

ExcelOkuyucu::Sayfa sayfaOku(const QByteArray& veri, const QString& ad, int atla, const QStringList& paylasilan,
                             const QList<StilBicimi>& bicimler, qint64& kalanHucre)
{
    // Only cells with a text are kept; empty and formatting-only cells just
    // widen the sheet.
    std::map<int, std::map<int, QString>> hucreler;
    // The cells that hold no value (a truth value, an error), by row and column.
    std::map<std::pair<int, int>, ExcelOkuyucu::Tur> turler;
    QList<BirlesikAlan> alanlar;
    qint64 tutulan = 0;
    int sonSatir = 0;
    int sonSutun = -1;
    int degerSonSatir = 0;
    int degerSonSutun = -1;
    QXmlStreamReader xml(veri);
    int satirNo = 0;
    int sutunNo = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto eleman = xml.name();
        if (eleman == QLatin1String("mergeCell")) {
            const auto ref = xml.attributes().value(QLatin1String("ref"));
            const qsizetype iki = ref.indexOf(QLatin1Char(':'));
            const auto [c1, r1] = hucreKonumu(iki < 0 ? ref : ref.left(iki));
            const auto [c2, r2] = iki < 0 ? std::pair{c1, r1} : hucreKonumu(ref.mid(iki + 1));
            if (c1 < 0 || c2 < 0)
                throw OkumaHatasi(DilGenel::inst().itemSayfasiHasarli(ad), DilGenel::inst().birlesikHucreleriAyirin(),
                                  QStringLiteral("The sheet %1 has a damaged merged range %2.").arg(ad, ref.toString()));
            alanlar.append({std::min(r1, r2), std::max(r1, r2), std::min(c1, c2), std::max(c1, c2)});
            continue;
        }
        if (eleman == QLatin1String("row")) {
            const auto r = xml.attributes().value(QLatin1String("r"));
            satirNo = r.isEmpty() ? satirNo + 1 : r.toInt();
            if (satirNo < 1 || satirNo > 1048576)
                sayfaHasarli(ad, QStringLiteral("The sheet %1 has a damaged row number.").arg(ad));
            sutunNo = -1;
        } else if (eleman == QLatin1String("c")) {
            Hucre h;
            const auto nitelik = xml.attributes();
            h.tur = nitelik.value(QLatin1String("t")).toString();
            h.stil = nitelik.value(QLatin1String("s")).toInt();
            const auto ref = nitelik.value(QLatin1String("r"));
            int sutun = sutunNo + 1;
            int satir = satirNo;
            if (!ref.isEmpty()) {
                const auto [c, r] = hucreKonumu(ref);
                if (c < 0)
                    sayfaHasarli(ad, QStringLiteral("The sheet %1 has a damaged cell reference %2.").arg(ad, ref.toString()));
                sutun = c;
                satir = r;
            }
            if (satir < 1)
                satir = 1;
            sutunNo = sutun;
            // Read the cell's children.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                    break;
                if (!xml.isStartElement())
                    continue;
                const auto cocuk = xml.name();
                if (cocuk == QLatin1String("v")) {
                    h.deger = xml.readElementText();
                    h.degerVar = true;
                } else if (cocuk == QLatin1String("f")) {
                    xml.skipCurrentElement(); // the stored result in <v> is what counts
                } else if (cocuk == QLatin1String("is")) {
                    h.satirIciVar = true;
                } else if (cocuk == QLatin1String("t") && h.satirIciVar) {
                    h.satirIci += xml.readElementText();
                } else if (cocuk == QLatin1String("rPh")) {
                    xml.skipCurrentElement();
                }
            }
            ExcelOkuyucu::Tur tur = ExcelOkuyucu::Tur::deger;
            QString metin = hucreMetni(h, paylasilan, bicimler, tur);
            sonSatir = std::max(sonSatir, satir);
            sonSutun = std::max(sonSutun, sutun);
            if (tur != ExcelOkuyucu::Tur::deger)
                turler[{satir, sutun}] = tur;
            else
                turler.erase({satir, sutun});
            if (!metin.isEmpty()) {
                QString& yer = hucreler[satir][sutun];
                if (yer.isNull() && ++tutulan > kalanHucre)
                    cokBuyuk(ad, QStringLiteral("The sheet %1 has too many cells to be read (more than %2).")
                                     .arg(ad).arg(kHucreSiniri));
                yer = std::move(metin);
                degerSonSatir = std::max(degerSonSatir, satir);
                degerSonSutun = std::max(degerSonSutun, sutun);
            } else if (const auto it = hucreler.find(satir); it != hucreler.end() && it->second.erase(sutun)) {
                --tutulan; // a repeated cell reference: the last one holds
            }
        }
    }
    if (xml.hasError())
        sayfaHasarli(ad, QStringLiteral("The sheet %1 is damaged: %2").arg(ad, xml.errorString()));

    // Rows and columns that only formatting reaches are answered as empty
    // texts, unless that would make an absurd grid (a styled cell at the far
    // end of the sheet): then the sheet ends at its last cell with a text.
    const auto hucreSayisi = [atla](int satirSon, int sutunSon) {
        const qint64 satirSayisi = std::max<qint64>(0, qint64(satirSon) - atla);
        return satirSayisi == 0 ? 0 : satirSayisi * (qint64(sutunSon) + 2); // a row costs about a cell
    };
    if (hucreSayisi(sonSatir, sonSutun) > kalanHucre) {
        sonSatir = degerSonSatir;
        sonSutun = degerSonSutun;
    }
    const qint64 gereken = hucreSayisi(sonSatir, sonSutun);
    if (gereken > kalanHucre)
        cokBuyuk(ad, QStringLiteral("The sheet %1 is too large to be read (%2 rows and %3 columns).")
                         .arg(ad).arg(std::max(0, sonSatir - atla)).arg(sonSutun + 1));
    kalanHucre -= gereken;

    ExcelOkuyucu::Sayfa sayfa;
    sayfa.ad = ad;
    QList<QStringList>& satirlar = sayfa.satirlar;
    satirlar.reserve(std::max(0, sonSatir - atla));
    for (qint64 r = qint64(atla) + 1; r <= sonSatir; ++r) {
        QStringList satir;
        satir.reserve(sonSutun + 1);
        const auto it = hucreler.find(int(r));
        for (int c = 0; c <= sonSutun; ++c) {
            if (it == hucreler.end()) {
                satir.append(QString());
                continue;
            }
            const auto h = it->second.find(c);
            satir.append(h == it->second.end() ? QString() : h->second);
        }
        satirlar.append(satir);
    }
    // The headings right above the data, for an import to check against
    // its settings; a row costs at most the columns of the grid.
    if (atla > 0) {
        if (const auto it = hucreler.find(atla); it != hucreler.end()) {
            for (const auto& [c, metin] : it->second) {
                if (c > sonSutun)
                    break;
                while (sayfa.baslikSatiri.size() < c)
                    sayfa.baslikSatiri.append(QString());
                sayfa.baslikSatiri.append(metin);
            }
        }
    }
    for (const auto& [yer, tur] : turler) {
        if (yer.first > atla && yer.first <= sonSatir && yer.second <= sonSutun)
            sayfa.turler.insert({qsizetype(yer.first) - atla - 1, yer.second}, tur);
    }
    for (const BirlesikAlan& a : alanlar) {
        if (a.sonSatir <= atla)
            continue;
        ExcelOkuyucu::Birlesim b;
        b.ilkSatir = qsizetype(a.ilkSatir) - atla - 1;
        b.sonSatir = qsizetype(a.sonSatir) - atla - 1;
        b.ilkSutun = a.ilkSutun;
        b.sonSutun = a.sonSutun;
        b.aralik = hucreAdi(a.ilkSutun, a.ilkSatir) + u':' + hucreAdi(a.sonSutun, a.sonSatir);
        if (const auto satir = hucreler.find(a.ilkSatir); satir != hucreler.end()) {
            if (const auto h = satir->second.find(a.ilkSutun); h != satir->second.end())
                b.metin = h->second;
        }
        if (const auto t = turler.find({a.ilkSatir, a.ilkSutun}); t != turler.end())
            b.tur = t->second;
        sayfa.birlesimler.append(b);
    }
    return sayfa;
}

} // namespace

ExcelOkuyucu::OkumaHatasi::OkumaHatasi(const QString& neden, const QString& tavsiye, const QString& ayrinti,
                                       const QString& baslik)
    : KullaniciHatasi(neden)
    , _neden(neden)
    , _tavsiye(tavsiye)
    , _ayrinti(ayrinti)
    , _baslik(baslik)
{
}

ExcelOkuyucu::Sayfa ExcelOkuyucu::Sayfa::birlesimleriYayilmis(const QList<Alan>& alanlar) const
{
    const qsizetype satirSayisi = satirlar.size();
    // The fields in column order, each cut to begin after the one before it,
    // so that no cell is walked twice.
    QList<Alan> sirali;
    for (const Alan& a : alanlar) {
        if (a.ilkSutun >= 0 && a.ilkSutun <= a.sonSutun)
            sirali.append(a);
    }
    std::sort(sirali.begin(), sirali.end(), [](const Alan& a, const Alan& b) { return a.ilkSutun < b.ilkSutun; });
    QList<Alan> ayrik;
    QList<qint64> oncekiSutunlar; // the columns read left of each field
    qint64 sutunSayisi = 0;
    for (Alan a : sirali) {
        if (!ayrik.isEmpty())
            a.ilkSutun = std::max(a.ilkSutun, ayrik.last().sonSutun + 1);
        if (a.ilkSutun > a.sonSutun)
            continue;
        ayrik.append(a);
        oncekiSutunlar.append(sutunSayisi);
        sutunSayisi += a.sonSutun - a.ilkSutun + 1;
    }
    // A range cut to the cells read of one field; whether it shows its
    // value there or hides them.
    struct Kesit
    {
        qsizetype birlesim;
        qsizetype r1, r2;
        int c1, c2;
        bool gosterir;
        qint64 ilkYer; // where its column c1 lies among the columns read
    };
    const auto ortusuyor = [this] {
        const DilGenel& g = DilGenel::inst();
        return OkumaHatasi(g.itemSayfasiBirlesimleriOrtusuyor(ad), g.birlesikHucreleriAyirin());
    };
    // The ranges of a sound workbook do not overlap and so cover each cell
    // read at most once: ranges that would cover more cells than are read
    // overlap, and are refused before any is walked. A range beside the
    // fields is passed over whatever rows it spans.
    qint64 kalan = qint64(satirSayisi) * sutunSayisi;
    std::vector<Kesit> kesitler;
    for (qsizetype i = 0; i < birlesimler.size(); ++i) {
        const Birlesim& b = birlesimler.at(i);
        const qsizetype r1 = std::max<qsizetype>(b.ilkSatir, 0);
        const qsizetype r2 = std::min(b.sonSatir, satirSayisi - 1);
        if (r1 > r2)
            continue;
        for (qsizetype j = 0; j < ayrik.size(); ++j) {
            const Alan& a = ayrik.at(j);
            const int c1 = std::max(b.ilkSutun, a.ilkSutun);
            const int c2 = std::min(b.sonSutun, a.sonSutun);
            if (c1 > c2)
                continue;
            kalan -= qint64(r2 - r1 + 1) * (c2 - c1 + 1);
            if (kalan < 0)
                throw ortusuyor();
            // Its value belongs to the field it is typed in, below the
            // headings; anywhere else it covers a value of its own.
            const bool gosterir = b.ilkSatir >= 0 && a.ilkSutun <= b.ilkSutun && b.ilkSutun <= a.sonSutun;
            kesitler.push_back({i, r1, r2, c1, c2, gosterir, oncekiSutunlar.at(j) + (c1 - a.ilkSutun)});
        }
    }
    Sayfa gorunen = *this;
    // Each cell read that a range covers, to find two ranges sharing one
    // however few cells they cover: the later one would otherwise show its
    // value over the earlier one's.
    std::vector<bool> kapli(kesitler.empty() ? 0 : std::size_t(satirSayisi * sutunSayisi), false);
    for (const Kesit& k : kesitler) {
        const Birlesim& b = birlesimler.at(k.birlesim);
        for (qsizetype r = k.r1; r <= k.r2; ++r) {
            const std::size_t satirYeri = std::size_t(r * sutunSayisi + k.ilkYer);
            for (int c = k.c1; c <= k.c2; ++c) {
                const std::size_t yer = satirYeri + std::size_t(c - k.c1);
                if (kapli[yer])
                    throw ortusuyor();
                kapli[yer] = true;
            }
            QStringList& satir = gorunen.satirlar[r];
            while (satir.size() <= k.c2)
                satir.append(QString());
            for (int c = k.c1; c <= k.c2; ++c) {
                const QString kendi = c < satirlar[r].size() ? satirlar[r][c] : QString();
                if (!k.gosterir) {
                    gorunen.gizliler.insert({r, c}, Gizli{b.aralik, kendi});
                    satir[c].clear();
                    gorunen.turler.remove({r, c});
                    continue;
                }
                // A covered cell may still keep a value of its own that the
                // range shows another over.
                const bool ilkHucre = r == b.ilkSatir && c == b.ilkSutun;
                if (!ilkHucre && !kendi.trimmed().isEmpty() && (kendi != b.metin || tur(r, c) != b.tur))
                    gorunen.ortuluDegerler.insert({r, c}, Gizli{b.aralik, kendi});
                gorunen.verenBirlesimler.insert({r, c}, k.birlesim);
                satir[c] = b.metin;
                if (b.tur == Tur::deger)
                    gorunen.turler.remove({r, c});
                else
                    gorunen.turler.insert({r, c}, b.tur);
            }
        }
    }
    return gorunen;
}

ExcelOkuyucu::Sonuc ExcelOkuyucu::oku(const QByteArray& baytlar, int atlanacakSatir)
{
    ZipArsiv zip(baytlar);
    const auto kitapXml = zip.oku(QStringLiteral("xl/workbook.xml"));
    if (!kitapXml)
        excelDegil();

    QHash<QString, QString> iliskiler;
    if (const auto rels = zip.oku(QStringLiteral("xl/_rels/workbook.xml.rels"))) {
        QXmlStreamReader xml(*rels);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship"))
                iliskiler.insert(xml.attributes().value(QLatin1String("Id")).toString(),
                                 xml.attributes().value(QLatin1String("Target")).toString());
        }
        xmlKontrol(xml, QStringLiteral("workbook.xml.rels"));
    }

    QList<std::pair<QString, QString>> sayfalar; // name, part path
    {
        QXmlStreamReader xml(*kitapXml);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
                const auto nitelik = xml.attributes();
                QString id;
                for (const auto& n : nitelik)
                    if (n.name() == QLatin1String("id"))
                        id = n.value().toString();
                const QString hedef = iliskiler.value(id);
                if (hedef.isEmpty())
                    hasarli(QStringLiteral("The workbook names a sheet it does not hold."));
                sayfalar.append({nitelik.value(QLatin1String("name")).toString(), parcaYolu(hedef)});
            }
        }
        xmlKontrol(xml, QStringLiteral("workbook.xml"));
    }

    const QStringList paylasilan = paylasilanMetinler(zip);
    const QList<StilBicimi> bicimler = stilBicimleri(zip);
    const int atla = std::max(0, atlanacakSatir);

    // A sheet part is read once: sheets that share one are no workbook a
    // spreadsheet program makes, and a small file could have the same large
    // part unpacked and parsed for every one of its sheets.
    QSet<zip_int64_t> okunanParcalar;
    for (const auto& [ad, yol] : sayfalar) {
        const zip_int64_t yer = zip.yer(yol);
        if (yer >= 0 && okunanParcalar.contains(yer))
            sayfaHasarli(ad, QStringLiteral("The workbook is damaged: the sheet %1 shares its part with another sheet.").arg(ad));
        okunanParcalar.insert(yer);
    }

    Sonuc sonuc;
    qint64 kalanHucre = kHucreSiniri;
    for (const auto& [ad, yol] : sayfalar) {
        const auto veri = zip.oku(yol);
        if (!veri)
            sayfaHasarli(ad, QStringLiteral("The sheet %1 is missing from the workbook.").arg(ad));
        sonuc.append(sayfaOku(*veri, ad, atla, paylasilan, bicimler, kalanHucre));
    }
    return sonuc;
}

std::optional<ExcelOkuyucu::Sonuc> ExcelOkuyucu::okuDosyaDatadan(const DosyaData& dosya, int atlanacakSatir)
{
    try {
        const auto baytlar = dosya.getUint8List();
        if (!baytlar)
            return std::nullopt;
        return oku(*baytlar, atlanacakSatir);
    } catch (const std::exception& e) {
        hataGoster(dosya.tamAd(), e, QStringLiteral("ExcelOkuyucu"));
    }
    return std::nullopt;
}

void ExcelOkuyucu::hataGoster(const QString& dosyaAdi, const std::exception& hata, const QString& yer)
{
    const DilGenel& g = DilGenel::inst();
    const auto* okuma = dynamic_cast<const OkumaHatasi*>(&hata);
    const QString neden = okuma ? okuma->neden() : g.calismaKitabiOkunamadi();
    const QString tavsiye = okuma ? okuma->tavsiye() : g.kitabiExcelOlarakKaydedin();
    const QString ayrinti = okuma ? okuma->ayrinti() : QString::fromUtf8(hata.what());
    const QString baslik = okuma && !okuma->baslik().isEmpty() ? okuma->baslik() : g.calismaKitabiOkunamiyor();
    const QString mesaj = dosyaAdi + u'\n' + neden;
    RaporKayit::logEkle(dosyaAdi + QStringLiteral(": ") + neden
                            + (ayrinti.isEmpty() ? QString() : QStringLiteral(" (") + ayrinti + u')'),
                        yer);
    // Read at leisure and closed only by its button, as the list of wrong
    // cells is: what to do outlasts a toast.
    try {
        Dialoglar::goster({.baslik = baslik, .mesaj = mesaj, .sonNot = tavsiye,
                           .olumluYazi = g.tamam(), .barrierDismissible = false});
    } catch (const std::exception& e) {
        RaporKayit::logEkle(QString::fromUtf8(e.what()), yer);
        Bildirim::uyari(mesaj + u'\n' + tavsiye);
    }
}
