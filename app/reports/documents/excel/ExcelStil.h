#pragma once

#include <QtGlobal>
#include <optional>

// A cell style of the workbook writers. Only what is set reaches the cell.
struct ExcelStil
{
    enum class Yatay { yok, sol, orta, sag };
    enum class Dikey { yok, ust, orta, alt };

    bool kalin = false;
    std::optional<double> yaziBoyutu;
    std::optional<quint32> yaziRenk;   // ARGB
    std::optional<quint32> dolguRenk;  // ARGB
    Yatay yatay = Yatay::yok;
    Dikey dikey = Dikey::yok;
    std::optional<int> numaraBicimi;   // built-in format index

    // Same settings with another number format.
    ExcelStil numaraBicimiyle(int bicim) const
    {
        ExcelStil s = *this;
        s.numaraBicimi = bicim;
        return s;
    }

    bool operator==(const ExcelStil&) const = default;
};
