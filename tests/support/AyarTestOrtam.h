#pragma once

#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"

#include <QDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& metin, std::ostream* os) { *os << '"' << metin.toStdString() << '"'; }

// Fresh boxes in the test's private application-support folder and a freshly
// initialised settings object for every test.
class AyarTestOrtam : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GenelKutuServis::inst().kapat();
        QDir(GenelKutuServis::kutuKlasoru()).removeRecursively();
        GenelAyar::inst().sifirla();
        GenelAyar::inst().init(nullptr, {QColor(Qt::white), QColor(0xEEEEEE)}, {QColor(Qt::white), QColor(0x222222)},
                               [this] { ++yenidenBaslatma; });
    }
    void TearDown() override
    {
        GenelAyar::inst().sifirla();
        GenelKutuServis::inst().kapat();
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
