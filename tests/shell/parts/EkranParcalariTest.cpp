#include "shell/parts/EkranParcalari.h"

#include "engine/state/Gozlemci.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// A redraw clears a page of many children, among them one whose end takes a
// sibling with it; the page keeps only its non-visual helpers. The widgets
// leave the page at once and are deleted once control is back in the event
// loop: the redraw may run inside one of their signals.
TEST(SayfayiTemizleTest, TumCocuklarVeGozlemcilerGider)
{
    QWidget sayfa;
    auto* duzen = new QVBoxLayout(&sayfa);
    QList<QPointer<QObject>> gidecek;
    for (int i = 0; i < 6; ++i) {
        auto* etiket = new QLabel(QString::number(i), &sayfa);
        duzen->addWidget(etiket);
        gidecek << etiket << new Gozlemci(&sayfa, [] {});
    }
    auto* bagli = new QLabel(&sayfa);
    QPointer<QObject> kardes = new QLabel(&sayfa);
    QObject::connect(bagli, &QObject::destroyed, [kardes] { delete kardes.data(); });
    gidecek << bagli << kardes;
    QPointer<QObject> kalir = new QObject(&sayfa);

    EkranParcalari::sayfayiTemizle(&sayfa);
    EXPECT_EQ(sayfa.children().size(), 1) << "nothing old is left on the page";
    EXPECT_TRUE(bagli->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    for (const QPointer<QObject>& o : gidecek)
        EXPECT_TRUE(o.isNull());
    EXPECT_FALSE(kalir.isNull()) << "controllers and other helpers stay";
    EXPECT_EQ(sayfa.layout(), nullptr);
    EXPECT_EQ(sayfa.children().size(), 1);
}

} // namespace
