// The first renders of a program run, side by side: the PDF library sets up
// its shared colour management at its first page, so this program renders
// nothing before them (the thread sanitizer checks this test for races).
#include "reports/papers/KagitCizici.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

TEST(KagitCizici, FirstRendersOfTheRunSideBySide)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("kagit.pdf"));
    {
        QPdfWriter yazici(yol);
        yazici.setResolution(72);
        QPainter p(&yazici);
        p.fillRect(QRect(40, 40, 200, 120), QColor(200, 30, 30));
        p.drawText(QRect(40, 300, 400, 80), Qt::AlignCenter, QStringLiteral("SAYFA 1"));
        yazici.newPage();
        p.drawText(QRect(40, 300, 400, 80), Qt::AlignCenter, QStringLiteral("SAYFA 2"));
    }

    constexpr int adet = 4;
    std::vector<QList<SayfaPdf>> sonuclar(adet);
    std::vector<std::string> hatalar(adet);
    std::latch basla(adet);
    std::vector<std::thread> isler;
    for (int i = 0; i < adet; ++i) {
        isler.emplace_back([&, i] {
            basla.arrive_and_wait();
            try {
                sonuclar[i] = KagitCizici::ciz(yol, 0.5);
            } catch (const std::exception& e) {
                hatalar[i] = e.what();
            }
        });
    }
    for (auto& is : isler)
        is.join();

    for (int i = 0; i < adet; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hatalar[i], std::string());
        ASSERT_EQ(sonuclar[i].size(), 2);
        for (int s = 0; s < 2; ++s)
            EXPECT_EQ(sonuclar[i][s].resim.veri, sonuclar[0][s].resim.veri);
    }
}
