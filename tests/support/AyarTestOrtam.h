#pragma once

#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"

#include <QDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& metin, std::ostream* os) { *os << '"' << metin.toStdString() << '"'; }

// Fresh boxes in the test's private application-support folder and a freshly
// initialised settings object for every test (the test main's listener puts
// both back after each test).
class AyarTestOrtam : public ::testing::Test
{
protected:
    void SetUp() override { ayarlariAc(nullptr); }
    // Initialises the settings object with the given app string table.
    void ayarlariAc(DilTablosu* dil)
    {
        GenelAyar::inst().init(dil, {QColor(Qt::white), QColor(0xEEEEEE)}, {QColor(Qt::white), QColor(0x222222)},
                               [this] { ++yenidenBaslatma; });
    }
    // Closes and opens every box again, as a restart of the program would.
    void yenidenAc()
    {
        GenelKutuServis::inst().kapat();
        GenelKutuServis::inst().init();
    }
    AyarServis& servis() { return GenelAyar::inst().ayarServis(); }

    int yenidenBaslatma = 0;
};
