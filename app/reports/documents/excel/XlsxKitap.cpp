/*
 * Builds an xlsx file with libxlsxwriter inside a private temporary folder and hands it back as
 * bytes. Callers get a sheet from sayfa, write cells through yaz, yazDeger or birlestir, and
 * finish with kapat, which encodes the file and reads it into memory. Positions are checked before
 * they reach the library, and styles are turned into library formats through a cache. Sheet and
 * format pointers belong to the workbook, so none may be used after kapat. Failures are reported
 * as std::runtime_error.
 */
#include "reports/documents/excel/XlsxKitap.h"

#include <QFile>
#include <stdexcept>
#include <xlsxwriter.h>

namespace {
// Excel's sheet limits. Positions are zero-based, so the last row is 1048575 and the last column
// 16383.
constexpr int kEnFazlaSatir = 1048576;
constexpr int kEnFazlaSutun = 16384;
constexpr int kAdUzunlugu = 31;

lxw_color_t lxwRenk(quint32 argb)
{
    // Drops the alpha byte, since the library takes plain RGB: 0xFF336699 becomes 0x336699.
    return argb & 0xFFFFFF;
}

std::string utf8(const QString& metin)
{
    return metin.toUtf8().toStdString();
}

QString kirp(const QString& ad, int uzunluk)
{
    if (ad.size() <= uzunluk)
        return ad;
    QString kisa = ad.left(uzunluk);
    // A cut between the two halves of a surrogate pair would leave an invalid character, so the
    // orphaned half goes too and the result is one unit shorter.
    if (kisa.back().isHighSurrogate())
        kisa.chop(1);
    return kisa;
}
} // namespace

XlsxKitap::XlsxKitap()
{
    if (!_klasor.isValid())
        throw std::runtime_error("XlsxKitap: no temporary folder for the workbook");
    _yol = _klasor.filePath(QStringLiteral("kitap.xlsx"));
    lxw_workbook_options secenekler{};
    // Kept in a named local because tmpdir is a bare pointer, which must stay valid through the
    // workbook_new_opt call.
    const QByteArray gecici = _klasor.path().toLocal8Bit();
    secenekler.tmpdir = const_cast<char*>(gecici.constData());
    _kitap = workbook_new_opt(_yol.toLocal8Bit().constData(), &secenekler);
    if (!_kitap)
        throw std::runtime_error("XlsxKitap: the workbook could not be created");
}

XlsxKitap::~XlsxKitap()
{
    // Reached with a live workbook only when kapat did not close it, for example after an
    // exception. Closing frees the library's memory; the folder still exists here because members
    // are destroyed after this body.
    if (_kitap)
        workbook_close(_kitap);
}

QString XlsxKitap::gecerliSayfaAdi(const QString& ad)
{
    QString sonuc;
    sonuc.reserve(ad.size());
    for (const QChar c : ad) {
        static const QString yasak = QStringLiteral("[]:*?/\\");
        sonuc += (yasak.contains(c) || c.unicode() < 0x20) ? QLatin1Char('_') : c;
    }
    // The cut comes before the apostrophe checks, as it can expose a new last character: a
    // 40-character name whose 31st is an apostrophe would otherwise end in one.
    sonuc = kirp(sonuc, kAdUzunlugu);
    if (sonuc.startsWith(QLatin1Char('\'')))
        sonuc[0] = QLatin1Char('_');
    if (sonuc.endsWith(QLatin1Char('\'')))
        sonuc[sonuc.size() - 1] = QLatin1Char('_');
    if (sonuc.trimmed().isEmpty())
        sonuc = QStringLiteral("Sheet");
    return sonuc;
}

lxw_worksheet* XlsxKitap::sayfa(const QString& ad)
{
    // Looked up by the name as asked for, before any cleaning, so repeating a request returns the
    // same sheet instead of a numbered copy.
    if (auto it = _sayfalar.constFind(ad); it != _sayfalar.constEnd())
        return it.value();

    const QString temel = gecerliSayfaAdi(ad);
    auto kullanildi = [this](const QString& aday) {
        // Excel ignores case when comparing sheet names, so "Ad" and "AD" collide here.
        for (const auto& [s, var] : _adlar)
            if (var.compare(aday, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString aday = temel;
    // "A/B" and "A:B" both clean to "A_B", so the second becomes "A_B (2)". Each try cuts the
    // original stem rather than the last candidate, so suffixes do not pile up; " (2)" leaves 27
    // characters for the stem.
    for (int n = 2; kullanildi(aday); ++n) {
        const QString ek = QStringLiteral(" (%1)").arg(n);
        aday = kirp(temel, kAdUzunlugu - ek.size()) + ek;
    }
    lxw_worksheet* yeni = workbook_add_worksheet(_kitap, utf8(aday).c_str());
    if (!yeni)
        throw std::runtime_error("XlsxKitap: the sheet could not be added: " + utf8(aday));
    _sayfalar.insert(ad, yeni);
    _adlar.append({yeni, aday});
    return yeni;
}

QString XlsxKitap::sayfaAdi(lxw_worksheet* sayfa) const
{
    for (const auto& [s, ad] : _adlar)
        if (s == sayfa)
            return ad;
    // A sheet that this workbook did not create yields an empty name.
    return {};
}

lxw_format* XlsxKitap::_bicim(const ExcelStil& stil)
{
    // Equal styles share one format, so a style used by thousands of cells is added to the
    // workbook once. The search is linear and relies on ExcelStil's member-by-member equality.
    for (const auto& [s, f] : _bicimler)
        if (s == stil)
            return f;
    lxw_format* f = workbook_add_format(_kitap);
    if (stil.kalin)
        format_set_bold(f);
    if (stil.yaziBoyutu)
        format_set_font_size(f, *stil.yaziBoyutu);
    if (stil.yaziRenk)
        format_set_font_color(f, lxwRenk(*stil.yaziRenk));
    if (stil.dolguRenk) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, lxwRenk(*stil.dolguRenk));
    }
    switch (stil.yatay) {
    case ExcelStil::Yatay::sol: format_set_align(f, LXW_ALIGN_LEFT); break;
    case ExcelStil::Yatay::orta: format_set_align(f, LXW_ALIGN_CENTER); break;
    case ExcelStil::Yatay::sag: format_set_align(f, LXW_ALIGN_RIGHT); break;
    case ExcelStil::Yatay::yok: break;
    }
    switch (stil.dikey) {
    case ExcelStil::Dikey::ust: format_set_align(f, LXW_ALIGN_VERTICAL_TOP); break;
    case ExcelStil::Dikey::orta: format_set_align(f, LXW_ALIGN_VERTICAL_CENTER); break;
    case ExcelStil::Dikey::alt: format_set_align(f, LXW_ALIGN_VERTICAL_BOTTOM); break;
    case ExcelStil::Dikey::yok: break;
    }
    // The index is narrowed to eight bits, so it must lie between 0 and 255.
    if (stil.numaraBicimi)
        format_set_num_format_index(f, static_cast<uint8_t>(*stil.numaraBicimi));
    _bicimler.append({stil, f});
    return f;
}

void XlsxKitap::_konumKontrol(int satir, int sutun)
{
    // Must run before the casts to lxw_col_t, which is 16 bits wide: column 65536 would wrap to 0
    // and silently overwrite the first column.
    if (satir < 0 || sutun < 0 || satir >= kEnFazlaSatir || sutun >= kEnFazlaSutun)
        throw std::runtime_error("XlsxKitap: cell position out of range (row " + std::to_string(satir)
                                 + ", column " + std::to_string(sutun) + ")");
}

void XlsxKitap::yaz(lxw_worksheet* sayfa, int satir, int sutun, const QString& metin,
                    const std::optional<ExcelStil>& stil)
{
    yazDeger(sayfa, satir, sutun, metin, ExcelDeger{}, stil);
}

void XlsxKitap::yazDeger(lxw_worksheet* sayfa, int satir, int sutun, const QString& metin,
                         const ExcelDeger& deger, const std::optional<ExcelStil>& stil)
{
    _konumKontrol(satir, sutun);
    lxw_format* f = stil ? _bicim(*stil) : nullptr;
    lxw_error hata = LXW_NO_ERROR;
    switch (deger.tur) {
    case ExcelDeger::Tur::tamSayi:
        // Excel stores numbers as doubles, so integers stay exact up to 2^53.
        hata = worksheet_write_number(sayfa, satir, static_cast<lxw_col_t>(sutun),
                                      static_cast<double>(deger.tamSayi), f);
        break;
    case ExcelDeger::Tur::ondalik:
        hata = worksheet_write_number(sayfa, satir, static_cast<lxw_col_t>(sutun), deger.ondalik, f);
        break;
    case ExcelDeger::Tur::metin:
        // The library skips a blank cell that has no format, so an empty text without a style
        // leaves nothing in the sheet and is not an error.
        if (metin.isEmpty())
            hata = worksheet_write_blank(sayfa, satir, static_cast<lxw_col_t>(sutun), f);
        else
            hata = worksheet_write_string(sayfa, satir, static_cast<lxw_col_t>(sutun),
                                          utf8(metin).c_str(), f);
        break;
    }
    if (hata != LXW_NO_ERROR && hata != LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
        throw std::runtime_error(std::string("XlsxKitap: cell not written: ") + lxw_strerror(hata));
    if (hata == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
        throw std::runtime_error("XlsxKitap: a cell text is longer than Excel allows (32767 characters)");
}

void XlsxKitap::birlestir(lxw_worksheet* sayfa, int satir, int ilkSutun, int sonSutun,
                          const QString& metin, const ExcelDeger& deger, const std::optional<ExcelStil>& stil)
{
    _konumKontrol(satir, ilkSutun);
    // Both ends are checked because both are narrowed below. They must also differ: the library
    // refuses to merge a single cell, which ends in the exception.
    _konumKontrol(satir, sonSutun);
    lxw_format* f = stil ? _bicim(*stil) : nullptr;
    // The merge writes the first cell as text; the value is written again below
    // so that a number field keeps its kind.
    const lxw_error hata = worksheet_merge_range(sayfa, satir, static_cast<lxw_col_t>(ilkSutun), satir,
                                                 static_cast<lxw_col_t>(sonSutun), "", f);
    if (hata != LXW_NO_ERROR)
        throw std::runtime_error(std::string("XlsxKitap: cells not merged: ") + lxw_strerror(hata));
    // Has to follow the merge, which would otherwise overwrite the value with its empty text. The
    // same style is passed again so that the first cell keeps its format.
    yazDeger(sayfa, satir, ilkSutun, metin, deger, stil);
}

void XlsxKitap::sutunGenisligi(lxw_worksheet* sayfa, int sutun, double genislik)
{
    _konumKontrol(0, sutun);
    worksheet_set_column(sayfa, static_cast<lxw_col_t>(sutun), static_cast<lxw_col_t>(sutun), genislik, nullptr);
}

QByteArray XlsxKitap::kapat()
{
    if (_adlar.isEmpty())
        sayfa(QStringLiteral("Sheet1"));
    const lxw_error hata = workbook_close(_kitap);
    // workbook_close frees the workbook even when it reports an error, so the pointer is cleared
    // before the result is examined. Otherwise the destructor would close it a second time.
    _kitap = nullptr;
    if (hata != LXW_NO_ERROR)
        throw std::runtime_error(std::string("XlsxKitap: the workbook could not be encoded: ") + lxw_strerror(hata));
    QFile dosya(_yol);
    if (!dosya.open(QIODevice::ReadOnly))
        throw std::runtime_error("XlsxKitap: the encoded workbook could not be read back");
    QByteArray baytlar = dosya.readAll();
    if (baytlar.isEmpty())
        throw std::runtime_error("XlsxKitap: the encoded workbook is empty");
    return baytlar;
}
