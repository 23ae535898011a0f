#pragma once

#include "support/AyarTestOrtam.h"
#include "SeatingFixture.h"

#include "foundation/db/Veritabani.h"
#include "foundation/util/UniqIdHelper.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QTemporaryDir>

#include <stdexcept>
#include <string>
#include <type_traits>

// Settings boxes, the English texts and an exam data base of its own for
// every test; the seating fixture's records can be written into it.
class RaporVeriOrtam : public AyarTestOrtam
{
protected:
    void SetUp() override
    {
        AyarTestOrtam::SetUp();
        SeatingFixture::dilYukle();
        UniqIdHelper::setCihazNo(12345678);
        Veritabani::inst().init(klasor.filePath(QStringLiteral("virelsa1.db")));
    }

    // Writes halls, students, courses, teachers and the plan with its seats
    // and duties; the plan's seats get increasing ids in list order.
    static void yaz(SeatingFixture& f)
    {
        Veritabani& vt = Veritabani::inst();
        for (SalonEntity& s : f.salonlar)
            vt.salon().ekle(s);
        for (OgrenciEntity& o : f.ogrenciler)
            vt.ogrenci().ekle(o);
        for (DersEntity& d : f.dersler)
            vt.ders().ekle(d);
        for (OgretmenEntity& t : f.ogretmenler)
            vt.ogretmen().ekle(t);
        vt.plan().ekle(f.plan);
    }

    // The bound of a wait: a run of these tests answers within a few seconds
    // even on two busy cores; only a run that hangs reaches it, and then
    // fails its own test, not the whole program.
    static constexpr int kBeklemeSiniriMs = 60000;

    template <class T>
    static T bekle(QFuture<T> gelecek, int sinirMs = kBeklemeSiniriMs)
    {
        const QDeadlineTimer sinir(sinirMs);
        while (!gelecek.isFinished() && !sinir.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!gelecek.isFinished())
            throw std::runtime_error("the run did not answer within " + std::to_string(sinirMs) + " ms");
        if constexpr (!std::is_void_v<T>)
            return gelecek.result();
    }

    QTemporaryDir klasor;
};
