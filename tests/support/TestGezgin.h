#pragma once

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSize>
#include <QTest>

// A navigator of `boyut`, made the active one and shown on screen; with
// `ilkSayfa` it holds a first page for the screens to be popped back to. Call
// it through ASSERT_NO_FATAL_FAILURE: a window that never shows fails the test.
inline void gezginiGoster(Gezgin*& gezgin, QSize boyut, bool ilkSayfa = false)
{
    gezgin = new Gezgin;
    Gezgin::setAktif(gezgin);
    gezgin->resize(boyut);
    gezgin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gezgin));
    if (ilkSayfa)
        gezgin->push(new Sayfa);
}

// Deletes the navigator with its pages and what they left to delete later.
inline void gezginiKapat(Gezgin*& gezgin)
{
    delete gezgin;
    gezgin = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
