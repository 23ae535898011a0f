/*
 * Checks the log from writing to export: entries go in through LogHelper::ekle, land in the log
 * box of GenelKutuServis and come back either as records or as UTF-8 text and a file. The tests
 * share those two singletons, and the box has to be open before it is read. Entries written on
 * another thread appear only once the main thread has processed its events. The exact counts and
 * the anchored pattern also need a log that is empty when a test starts.
 */
#include "foundation/files/DosyaData.h"
#include "foundation/log/LogHelper.h"
#include "foundation/store/GenelKutuServis.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class LogHelperTest : public ::testing::Test
{
protected:
    void SetUp() override { GenelKutuServis::inst().init(); }
};

} // namespace

TEST_F(LogHelperTest, ExportTextOfEntries)
{
    LogHelper::inst().ekle(QStringLiteral("Disk dolu"), QStringLiteral("FileHelper->kopyala"));
    LogHelper::inst().ekle(QStringLiteral("Öğrenci kaydedilemedi — لا يمكن"));
    const QString metin = QString::fromUtf8(LogHelper::inst().getLoglarMetni());
    // An entry is time, space, place, space, message and a blank line. Without a place both spaces
    // remain, hence the two before the second message. The anchors ^ and $ rule out a third entry.
    const QRegularExpression bicim(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} FileHelper->kopyala Disk dolu\n\n"
        "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}  Öğrenci kaydedilemedi — لا يمكن\n\n$"));
    EXPECT_TRUE(bicim.match(metin).hasMatch()) << metin.toStdString();
}

TEST_F(LogHelperTest, EntriesKeepPlaceTimeAndStack)
{
    // Lower bound for the entry's time, with one millisecond of slack.
    const QDateTime once = QDateTime::currentDateTime().addMSecs(-1);
    LogHelper::inst().ekle(QStringLiteral("hata"), QStringLiteral("A->b"));
    const auto kayit = GenelKutuServis::inst().log.ilk();
    ASSERT_TRUE(kayit);
    EXPECT_EQ(kayit->konum, QStringLiteral("A->b"));
    EXPECT_EQ(kayit->zaman.timeSpec(), Qt::LocalTime);
    EXPECT_GE(kayit->zaman, once);
    EXPECT_TRUE(kayit->yigin.has_value());
    // Entries survive a restart in the order written.
    LogHelper::inst().ekle(QStringLiteral("ikinci"));
    // The record fetched above is still read after this close, to compare its time with the
    // reloaded one.
    GenelKutuServis::inst().kapat();
    GenelKutuServis::inst().init();
    const auto kayitlar = GenelKutuServis::inst().log.degerler();
    ASSERT_EQ(kayitlar.size(), 2);
    EXPECT_EQ(kayitlar[1]->mesaj, QStringLiteral("ikinci"));
    EXPECT_EQ(kayitlar[0]->zaman.toMSecsSinceEpoch(), kayit->zaman.toMSecsSinceEpoch());
}

TEST_F(LogHelperTest, EmptyLogExportsNothingAndClearingEmptiesIt)
{
    EXPECT_TRUE(LogHelper::inst().getLoglarMetni().isEmpty());
    LogHelper::inst().ekle(QStringLiteral("x"));
    GenelKutuServis::inst().log.temizle(); // what the sign-out does
    EXPECT_TRUE(LogHelper::inst().getLoglarMetni().isEmpty());
    // The extension comes without its dot, so the caller adds it.
    EXPECT_EQ(LogHelper::dosyaAdi() + QLatin1Char('.') + LogHelper::dosyaUzantisi(), QStringLiteral("Günlükler.log"));
}

TEST_F(LogHelperTest, LoggingNeverThrows)
{
    // With the box closed, writing swallows the failure while reading lets it through.
    GenelKutuServis::inst().kapat(); // as inside a background worker
    EXPECT_NO_THROW(LogHelper::inst().ekle(QStringLiteral("kayıp"), QStringLiteral("X->y")));
    EXPECT_ANY_THROW(LogHelper::inst().getLoglarMetni()); // the export reports it
}

TEST_F(LogHelperTest, EntriesFromWorkerThreadsReachTheBoxOnTheInterfaceThread)
{
    QThread* is = QThread::create([] {
        for (int i = 0; i < 20; ++i)
            LogHelper::inst().ekle(QStringLiteral("işçi %1").arg(i), QStringLiteral("Isci->calis"));
    });
    is->start();
    // Blocks this thread without running its event loop, so the 20 entries are still pending at
    // the next check.
    is->wait();
    delete is;
    EXPECT_TRUE(GenelKutuServis::inst().log.isBos()); // nothing touched the box off its thread
    QCoreApplication::processEvents();
    const auto kayitlar = GenelKutuServis::inst().log.degerler();
    // Stops the test here on a wrong count, before index 19 is read.
    ASSERT_EQ(kayitlar.size(), 20);
    EXPECT_EQ(kayitlar[19]->mesaj, QStringLiteral("işçi 19"));
}

TEST_F(LogHelperTest, ExportIsTheFileGunluklerLog)
{
    LogHelper::inst().ekle(QStringLiteral("Şube kaydı"), QStringLiteral("A->b"));
    const DosyaData dosya = LogHelper::inst().getLoglar();
    EXPECT_EQ(dosya.tamAd(), QStringLiteral("Günlükler.log"));
    ASSERT_TRUE(dosya.bytes.has_value());
    EXPECT_EQ(*dosya.bytes, LogHelper::inst().getLoglarMetni());
    EXPECT_TRUE(QString::fromUtf8(*dosya.bytes).endsWith(QStringLiteral(" A->b Şube kaydı\n\n")));
}
