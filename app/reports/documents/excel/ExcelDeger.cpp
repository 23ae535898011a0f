/*
 * Decides whether a field's text enters the workbook as an integer, a real or a text. Only number
 * fields reach the parser, which tries the whole-number pattern, then the decimal one, and falls
 * back to text when a check fails. The cell's number format is then derived from the resulting
 * kind.
 */
#include "reports/documents/excel/ExcelDeger.h"

#include <QRegularExpression>
#include <cmath>

namespace {
// Digits a double holds exactly.
constexpr int kEnFazlaBasamak = 15;

// "0" alone passes, so "0.5" with its integer part "0" can still be a number; "007" cannot.
bool basindaSifirVar(QStringView rakamlar)
{
    return rakamlar.size() > 1 && rakamlar.front() == QLatin1Char('0');
}
} // namespace

ExcelDeger ExcelDeger::coz(const QString& metin)
{
    static const QRegularExpression tamDesen(QStringLiteral("^[+-]?([0-9]+)$"));
    static const QRegularExpression ondalikDesen(
        QStringLiteral("^[+-]?([0-9]*)(\\.[0-9]*)?([eE][+-]?[0-9]+)?$"));

    ExcelDeger deger;
    const auto tam = tamDesen.match(metin);
    if (tam.hasMatch()) {
        const QString rakamlar = tam.captured(1);
        // A double no longer holds every 16-digit number, so a longer one keeps its digits as
        // text.
        if (basindaSifirVar(rakamlar) || rakamlar.size() > kEnFazlaBasamak)
            return deger;
        bool ok = false;
        const qint64 sayi = metin.toLongLong(&ok);
        if (!ok)
            return deger;
        deger.tur = Tur::tamSayi;
        deger.tamSayi = sayi;
        return deger;
    }

    const auto ondalik = ondalikDesen.match(metin);
    if (!ondalik.hasMatch())
        return deger;
    const QString tamKisim = ondalik.captured(1);
    // The capture includes the point: "." has size 1 and is refused below, ".5" has size 2 and
    // goes on.
    const QString kesir = ondalik.captured(2);
    // A lone sign, a lone point or an exponent without digits is no number.
    if (tamKisim.isEmpty() && kesir.size() <= 1)
        return deger;
    if (basindaSifirVar(tamKisim))
        return deger;
    bool ok = false;
    const double sayi = metin.toDouble(&ok);
    // "1e999" fits the pattern but overflows a double, so it stays text.
    if (!ok || !std::isfinite(sayi))
        return deger;
    deger.tur = Tur::ondalik;
    deger.ondalik = sayi;
    return deger;
}

ExcelDeger ExcelDeger::alandan(const QString& metin, bool isSayiAlani)
{
    return isSayiAlani ? coz(metin) : ExcelDeger{};
}

int ExcelDeger::numaraBicimi() const
{
    switch (tur) {
    case Tur::tamSayi: return 1;
    case Tur::ondalik: return 2;
    case Tur::metin: return 0;
    }
    return 0;
}
