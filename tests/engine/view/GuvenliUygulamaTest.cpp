#include "engine/channels/Kanallar.h"
#include "engine/core/HataSiniri.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "engine/view/GuvenliUygulama.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

// This program runs under the program's own application object (GUVENLI):
// what a handler throws is caught at the boundary, reported with its place,
// and the program goes on.

namespace {

struct Bildirilen
{
    QString yer;
    QString mesaj;
};

class GuvenliUygulamaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HataSiniri::setBildirici(
            [this](const QString& yer, std::exception_ptr hata) { bildirilenler.append({yer, HataSiniri::metin(hata)}); });
    }
    void TearDown() override { HataSiniri::setBildirici({}); }

    QList<Bildirilen> bildirilenler;
};

// A widget whose event handler throws, as the sheet's mouse handler did on
// a long name. (Qt's own mouse delivery between a handler and the boundary
// is built without unwinding clean-up, so an escape there leaks a few of its
// bytes; the test sends its own event to stay clear of that.)
class AtanWidget : public QWidget
{
public:
    static inline const QEvent::Type TUR = QEvent::Type(QEvent::User + 31);

protected:
    bool event(QEvent* olay) override
    {
        if (olay->type() == TUR)
            throw std::runtime_error("File name too long");
        return QWidget::event(olay);
    }
};

class Alici : public QObject
{
public:
    void yuva() { throw std::runtime_error("slot failed"); }
};

} // namespace

TEST_F(GuvenliUygulamaTest, ThrowFromEventHandlerAndSlotLeavesTheProgramAlive)
{
    ASSERT_NE(dynamic_cast<GuvenliUygulama*>(QCoreApplication::instance()), nullptr);

    AtanWidget widget;
    widget.show();
    QEvent olay(AtanWidget::TUR);
    QCoreApplication::sendEvent(&widget, &olay);
    QCoreApplication::postEvent(&widget, new QEvent(AtanWidget::TUR));
    QCoreApplication::sendPostedEvents(&widget, AtanWidget::TUR);
    ASSERT_EQ(bildirilenler.size(), 2);
    EXPECT_EQ(bildirilenler[0].yer, "GuvenliUygulama->notify");
    EXPECT_EQ(bildirilenler[0].mesaj, "File name too long");
    EXPECT_EQ(bildirilenler[1].mesaj, "File name too long");

    // A slot run by a queued call, one run by a signal, and a timer's
    // function: each reported once, the loop keeps running.
    Alici alici;
    QMetaObject::invokeMethod(&alici, &Alici::yuva, Qt::QueuedConnection);
    QTimer saat;
    saat.setSingleShot(true);
    QObject::connect(&saat, &QTimer::timeout, &alici, &Alici::yuva);
    saat.start(0);
    QTimer::singleShot(0, [] { throw 42; });
    bool sonra = false;
    QTimer::singleShot(5, [&sonra] { sonra = true; });
    for (int i = 0; i < 200 && !sonra; ++i)
        QTest::qWait(10);
    ASSERT_TRUE(sonra);
    ASSERT_EQ(bildirilenler.size(), 5);
    QStringList sonrakiler;
    for (qsizetype i = 2; i < bildirilenler.size(); ++i)
        sonrakiler << bildirilenler[i].mesaj;
    sonrakiler.sort();
    EXPECT_EQ(sonrakiler, (QStringList{"An unknown failure", "slot failed", "slot failed"}));

    // The widgets still work after it.
    bool tiklandi = false;
    QPushButton saglam;
    QObject::connect(&saglam, &QPushButton::clicked, [&tiklandi] { tiklandi = true; });
    saglam.show();
    QTest::mouseClick(&saglam, Qt::LeftButton);
    EXPECT_TRUE(tiklandi);
}

TEST_F(GuvenliUygulamaTest, ChannelAnswerAndNavigationCallbackAreBoundaries)
{
    Kanallar::inst().kaydet(QStringLiteral("test/atan"), [](const QString&, const QVariant&, KanalYanit yanit) {
        yanit(KanalSonuc::basari(QVariant()));
    });
    Kanallar::inst().cagir(QStringLiteral("test/atan"), QStringLiteral("m"), {},
                           [](const KanalSonuc&) { throw std::runtime_error("answer failed"); });
    ASSERT_EQ(bildirilenler.size(), 1);
    EXPECT_EQ(bildirilenler[0].yer, "Kanallar->cagir test/atan/m");
    EXPECT_EQ(bildirilenler[0].mesaj, "answer failed");
    Kanallar::inst().kaldir(QStringLiteral("test/atan"));

    Gezgin gezgin;
    gezgin.push(new Sayfa);
    gezgin.push(new Sayfa, {}, [](const QVariant&) { throw std::runtime_error("result failed"); });
    EXPECT_TRUE(gezgin.pop());
    EXPECT_EQ(gezgin.derinlik(), 1);
    ASSERT_EQ(bildirilenler.size(), 2);
    EXPECT_EQ(bildirilenler[1].yer, "Gezgin->pop");
}

TEST_F(GuvenliUygulamaTest, AFailingReportDoesNotEscapeEither)
{
    HataSiniri::setBildirici([](const QString&, std::exception_ptr) { throw std::runtime_error("toast failed"); });
    HataSiniri::koru(QStringLiteral("test"), [] { throw std::runtime_error("x"); });
    AtanWidget widget;
    QEvent olay(AtanWidget::TUR);
    QCoreApplication::sendEvent(&widget, &olay);
    SUCCEED();
}
