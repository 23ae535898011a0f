#pragma once

// The whole program as a user meets it: the engine's view in a window on the
// screen, the application's own start on its navigator, the welcome screen
// and its start-up steps, then the main screen; a small school in the data
// base (halls, students with their seating flags, courses, teachers and a
// plan). The dialogs go through the program's own presenter: a test closes
// them as a user would. Waits follow the program's state (what is on top,
// whether its checks ran), each with a generous deadline, never a set time:
// a busy machine makes them slower, not wrong.
#include "engine/state/ControllerKayit.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "engine/view/MotorGorunum.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/db/Veritabani.h"
#include "help/ekran/OgreticiAsistanWidget.h"
#include "shell/main/AnaController.h"
#include "shell/parts/KatmanDialog.h"
#include "shell/root/UygulamaBaslat.h"
#include "shell/tours/OgreticiKatmani.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// Answers every dialog that opens while it lives as a user answers a
// question he has no opinion on: Enter (its default answer), and when that
// leaves it open, its close. The answer is posted as the dialog opens, so it
// runs inside the dialog's own wait; no timer decides when.
class DialogCevaplayici
{
public:
    DialogCevaplayici()
    {
        _baglanti = QObject::connect(&KatmanBildirici::inst(), &KatmanBildirici::acildi, [](QWidget* d) { cevapla(d); });
        if (KatmanDialog* d = KatmanDialog::ust(); d && d->isVisible())
            cevapla(d);
    }
    ~DialogCevaplayici() { QObject::disconnect(_baglanti); }
    DialogCevaplayici(const DialogCevaplayici&) = delete;
    DialogCevaplayici& operator=(const DialogCevaplayici&) = delete;

    static void cevapla(QWidget* d)
    {
        QMetaObject::invokeMethod(
            d,
            [p = QPointer<QWidget>(d)] {
                if (!p || !p->isVisible())
                    return;
                QWidget* odak = QApplication::focusWidget();
                QTest::keyClick(odak && p->isAncestorOf(odak) ? odak : p.data(), Qt::Key_Return);
                QMetaObject::invokeMethod(
                    p,
                    [p] {
                        if (auto* k = qobject_cast<KatmanDialog*>(p.data()); k && k->isVisible())
                            k->kapat();
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

private:
    QMetaObject::Connection _baglanti;
};

class ProgramOrtam
{
public:
    // Starts the program in a window of `boyut` and waits for the main
    // screen; call through ASSERT_NO_FATAL_FAILURE.
    void baslat(QSize boyut = {1600, 1000})
    {
        // Nothing leaves this machine: the web services the program knows by
        // address answer from a closed local port.
        for (const char* anahtar : {"eokul.adres", "eokul.ikinciAdres", "eokul.mebbisAdres", "eokul.mobilAdres",
                                    "magaza.googlePlayAdresi", "magaza.appStoreAdresi"})
            Yapilandirma::inst().ayarla(QLatin1String(anahtar), QStringLiteral("http://127.0.0.1:9"));
        pencere = std::make_unique<QWidget>();
        // Not the program's own title: the start tests look for that window on
        // the same X server.
        pencere->setWindowTitle(QStringLiteral("Virelsa under test"));
        auto* y = new QVBoxLayout(pencere.get());
        y->setContentsMargins(0, 0, 0, 0);
        gorunum = new MotorGorunum(pencere.get());
        y->addWidget(gorunum);
        pencere->resize(boyut);
        pencere->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pencere.get()));
        gezgin = gorunum->gezgin();
        Gezgin::setAktif(gezgin);
        ASSERT_EQ(virelsaBaslat(), 0);
        ASSERT_TRUE(anaEkraniBekle()) << "the main screen did not come ready; on the stack: " << [this] {
            QStringList adlar;
            for (Sayfa* s : gezgin->sayfalar())
                adlar << (s ? s->ad() : QStringLiteral("-"));
            return adlar.join(QLatin1Char(' ')).toStdString();
        }();
        okulKur();
        QTest::qWait(50);
    }

    // The same with the window made the active one, so that keys reach it.
    void etkinBaslat()
    {
        ASSERT_NO_FATAL_FAILURE(baslat());
        pencere->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pencere.get()));
    }

    void kapat()
    {
        pencere.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The main screen on top with its first-run checks over and nothing
    // asked over it. A first start asks a question or two (the user's
    // profession, the how-to): the first answer is given, as a user would,
    // and the how-to screen is left by its back arrow.
    bool anaEkraniBekle(int ms = 60000)
    {
        DialogCevaplayici cevaplayici;
        QElapsedTimer sure;
        sure.start();
        while (sure.elapsed() < ms) {
            if (anaEkranHazir())
                return true;
            Sayfa* ust = gezgin ? gezgin->ust() : nullptr;
            const bool anaAltta = gezgin && gezgin->sayfalar().size() > 1 &&
                                  gezgin->sayfalar().first()->ad() == QLatin1String("AnaEkran");
            if (anaAltta && ust && ust->isVisible() && ust->isIlkKareCizildi()) {
                if (auto* geri = ust->findChild<QAbstractButton*>(QStringLiteral("geriDugmesi"));
                    geri && geri->isVisible() && geri->isEnabled()) {
                    QTest::mouseClick(geri, Qt::LeftButton, {}, geri->rect().center());
                    continue;
                }
                for (QPushButton* w : ust->findChildren<QPushButton*>()) {
                    if (w->isVisible() && w->isEnabled()) {
                        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
                        break;
                    }
                }
            }
            // Until the program's state changes, or a while to look again.
            const QList<Sayfa*> once = gezgin ? gezgin->sayfalar() : QList<Sayfa*>();
            (void)QTest::qWaitFor([&] { return anaEkranHazir() || (gezgin && gezgin->sayfalar() != once); }, 200);
        }
        return false;
    }

    // The main screen is on top, loaded, its first-run checks are over and
    // no dialog is open over it.
    bool anaEkranHazir() const
    {
        Sayfa* ust = gezgin ? gezgin->ust() : nullptr;
        if (!ust || ust->ad() != QLatin1String("AnaEkran") || !ust->isIlkKareCizildi())
            return false;
        if (KatmanDialog* d = KatmanDialog::ust(); d && d->isVisible())
            return false;
        const auto* c = ControllerKayit::inst().find<AnaController>();
        return c && c->ilkKontrollerBitti.sessizDeger();
    }

    // Whether a tour or the assistant's panel lies over the screen.
    bool katmanVar() const
    {
        for (OgreticiKatmani* k : pencere->findChildren<OgreticiKatmani*>())
            if (k->isVisible())
                return true;
        OgreticiAsistanKatmani* a = OgreticiAsistanKatmani::acik();
        return a && a->isVisible();
    }

    // The main screen ready for the keys: the first visit's tours are
    // skipped and the assistant's panel that their end opens is closed, as a
    // user would, each step waiting for the program to take it.
    bool sakinlesinceBekle(int ms = 60000)
    {
        QElapsedTimer sure;
        sure.start();
        if (!anaEkraniBekle(ms))
            return false;
        DialogCevaplayici cevaplayici;
        while (sure.elapsed() < ms) {
            if (anaEkranHazir() && !katmanVar())
                return true;
            for (OgreticiKatmani* k : pencere->findChildren<OgreticiKatmani*>())
                if (k->isVisible())
                    QMetaObject::invokeMethod(k, &OgreticiKatmani::atla, Qt::QueuedConnection);
            if (OgreticiAsistanKatmani* a = OgreticiAsistanKatmani::acik(); a && a->isVisible())
                QTest::keyClick(a, Qt::Key_Escape);
            (void)QTest::qWaitFor([this] { return anaEkranHazir() && !katmanVar(); }, 200);
        }
        return false;
    }

    // A first visit's tour dims the screen, and at its end the assistant's
    // panel may open: both are left, as a user would.
    void turlariAtla(int bekleme)
    {
        for (int i = 0; i < 5; ++i) {
            bool ortada = false;
            for (OgreticiKatmani* k : pencere->findChildren<OgreticiKatmani*>()) {
                if (k->isVisible()) {
                    QTimer::singleShot(0, k, &OgreticiKatmani::atla);
                    ortada = true;
                }
            }
            if (OgreticiAsistanKatmani* a = OgreticiAsistanKatmani::acik(); a && a->isVisible()) {
                QTest::keyClick(a, Qt::Key_Escape);
                ortada = true;
            }
            if (!ortada)
                break;
            QTest::qWait(bekleme);
        }
    }

    // Two halls, twelve students (two with a warning note, one kept in his
    // classroom), two courses, two teachers and a seated plan.
    void okulKur()
    {
        Veritabani& vt = Veritabani::inst();
        QList<SalonEntity> salonlar;
        for (const auto& [sinif, sube] : {std::pair{9, "A"}, std::pair{10, "B"}}) {
            SalonEntity s;
            s.sinif = sinif;
            s.sube = QString::fromLatin1(sube);
            for (int b = 0; b < 2; ++b) {
                SalonBlokEntity blok;
                blok.blokNo = b;
                blok.siraSayisi = 3;
                s.bloklar.append(blok);
            }
            ASSERT_TRUE(vt.salon().ekle(s));
            salonlar << s;
        }
        QList<OgrenciEntity> ogrenciler;
        for (int i = 0; i < 12; ++i) {
            OgrenciEntity o;
            o.numara = 100 + i;
            o.sinif = i < 6 ? 9 : 10;
            o.sube = i < 6 ? QStringLiteral("A") : QStringLiteral("B");
            o.adSoyad = QStringLiteral("Student %1").arg(100 + i);
            o.cinsiyet = i % 2;
            o.setIsUyariNotuEkle(i == 1 || i == 7);
            o.setIsSinavlardaSabit(i == 2);
            ASSERT_TRUE(vt.ogrenci().ekle(o));
            ogrenciler << o;
        }
        QList<DersEntity> dersler;
        for (const auto& [ad, sinif] : {std::pair{"Maths", 9}, std::pair{"Physics", 10}}) {
            DersEntity d;
            d.ad = QString::fromLatin1(ad);
            d.sinif = sinif;
            for (const OgrenciEntity& o : std::as_const(ogrenciler)) {
                if (o.sinif != sinif)
                    continue;
                DersOgrenciEntity bag;
                bag.ogrenciUid = o.uid;
                d.ogrenciler.append(bag);
            }
            ASSERT_TRUE(vt.ders().ekle(d));
            dersler << d;
        }
        QList<OgretmenEntity> ogretmenler;
        for (const char* ad : {"Teacher One", "Teacher Two"}) {
            OgretmenEntity t;
            t.adSoyad = QString::fromLatin1(ad);
            OgretmenProgramEntity p;
            p.gun = 0;
            p.saat = 1;
            p.sinifSube = QStringLiteral("9A");
            t.programlar.append(p);
            ASSERT_TRUE(vt.ogretmen().ekle(t));
            ogretmenler << t;
        }
        PlanEntity plan;
        plan.ad = QStringLiteral("Midterm");
        plan.tarih = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).toSecsSinceEpoch();
        plan.saat = plan.tarih;
        for (int i = 0; i < ogrenciler.size(); ++i) {
            PlanDagilimEntity d;
            d.ogrenciUid = ogrenciler.at(i).uid;
            d.dersUid = dersler.at(i < 6 ? 0 : 1).uid;
            d.salonUid = salonlar.at(i < 6 ? 0 : 1).uid;
            d.blok = (i % 6) / 3;
            d.sira = i % 3;
            plan.dagilimlar << d;
        }
        for (int i = 0; i < 2; ++i) {
            OgretmenGorevEntity g;
            g.ogretmenUid = ogretmenler.at(i).uid;
            g.salonUid = salonlar.at(i).uid;
            plan.gorevler << g;
        }
        ASSERT_TRUE(vt.plan().ekle(plan));
    }

    std::unique_ptr<QWidget> pencere;
    MotorGorunum* gorunum = nullptr;
    Gezgin* gezgin = nullptr;
};
