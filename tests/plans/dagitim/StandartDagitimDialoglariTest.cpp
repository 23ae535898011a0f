/*
 * Runs DagiticiServis with the standard dialogs against a scripted presenter and checks which
 * questions are asked, what they show and how each answer ends the run. A test first creates the
 * presenter, which registers itself globally, then fills a DagitimKurulum and calls dagit() on a
 * service built from it. Questions land in istekler while answers are taken from cevaplar. The
 * optional part makers are static state shared by the tests, so the fixture clears them after each
 * one.
 */
#include "DagitimKurulum.h"
#include "OturmaDenetleyici.h"
#include "foundation/ui/DialogSunucu.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "plans/dagitim/DagiticiServis.h"
#include "plans/dagitim/StandartDagitimDialoglari.h"

#include <QObject>

#include <gtest/gtest.h>

#include <deque>

namespace {

// The presenter of the standard dialogs: answers from a script, in order, and
// keeps what was shown.
class SenaryoSunucu : public DialogSunucu
{
public:
    // Registration lasts as long as the object, so a presenter has to be alive while dagit() runs,
    // and two must not overlap: the destructor of either one clears the registration.
    SenaryoSunucu() { DialogSunucu::kur(this); }
    ~SenaryoSunucu() override { DialogSunucu::kur(nullptr); }

    // Only reported through baglamVar(); mesajGoster does not look at it.
    bool baglam = true;
    std::deque<std::optional<bool>> cevaplar;
    QList<MesajDialogIstegi> istekler;

    bool baglamVar() const override { return baglam; }
    std::optional<bool> mesajGoster(const MesajDialogIstegi& istek) override
    {
        istekler.append(istek);
        // An exhausted script answers like a dialog closed without a choice.
        if (cevaplar.empty())
            return std::nullopt;
        const auto c = cevaplar.front();
        cevaplar.pop_front();
        return c;
    }
    void mesajKapat(std::optional<bool>) override {}
    std::optional<QString> adSor(AdDialogModel&) override { return std::nullopt; }
    std::optional<int> adetSor(AdedDialogModel&) override { return std::nullopt; }
    void toastGoster(const ToastIstegi&) override {}
    void toastlariKapat() override {}
    std::optional<QDate> tarihSec(const TarihIstegi&) override { return std::nullopt; }
};

class StandartDialoglar : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dagitimMetinleriniYukle(); }
    // The makers set by a test capture its local variables by reference, so they must not outlive
    // it. Tests that expect the details as message text also need them empty.
    void TearDown() override { StandartDagitimDialoglari::parcaYapicilariniKur({}, {}); }

    // Two seats one behind the other for one course: a front conflict.
    static void catismali(DagitimKurulum& k)
    {
        // Four seats for four students of one course: whoever sits where, each block has two of
        // them in a row, so the confirmation cannot be avoided.
        k.salonEkle(1, 9, "A", {2, 2});
        k.dersEkle(10, "Mat", 9, 4);
    }
};

TEST_F(StandartDialoglar, onayStandartDialoglaSorulur)
{
    struct Durum
    {
        std::optional<bool> cevap;
        bool beklenen;
    };
    for (const Durum& d : {Durum{true, true}, Durum{false, false}, Durum{std::nullopt, false}}) {
        SenaryoSunucu sunucu;
        // For nullopt the script stays empty, which makes the presenter return nullopt: closing
        // the dialog has to count as a refusal.
        if (d.cevap)
            sunucu.cevaplar.push_back(*d.cevap);
        DagitimKurulum k;
        catismali(k);
        DagiticiServis servis(k.dersDatalari(1), k.plan, k.salonlar);
        EXPECT_EQ(servis.dagit(), d.beklenen);
        EXPECT_EQ(int(servis.sonuc()),
                  int(d.beklenen ? DagiticiServis::Sonuc::tamam : DagiticiServis::Sonuc::onayReddedildi));
        ASSERT_EQ(sunucu.istekler.size(), 1);
        const auto& istek = sunucu.istekler[0];
        EXPECT_EQ(istek.baslik, "Warning");
        EXPECT_EQ(istek.olumsuzYazi, std::optional<QString>("Cancel"));
        EXPECT_EQ(istek.olumluYazi, std::optional<QString>("Continue"));
        // without screen parts the lines stand in the message
        EXPECT_TRUE(istek.mesaj.startsWith("Same course\n")) << istek.mesaj.toStdString();
        // The count comes from the service itself, so the test does not depend on one particular
        // seating.
        EXPECT_TRUE(istek.mesaj.contains(QString::number(servis.arkaArkayaSayisi()) + " behind"));
    }
}

TEST_F(StandartDialoglar, catismasizKosuSormaz)
{
    SenaryoSunucu sunucu;
    sunucu.baglam = false; // any dialog would fail
    DagitimKurulum k;
    k.salonEkle(1, 9, "A", {2, 2});
    // Two students of different courses on four seats can be placed without a conflict.
    k.dersEkle(10, "Mat", 9, 1);
    k.dersEkle(11, "Fiz", 9, 1);
    DagiticiServis servis(k.dersDatalari(1), k.plan, k.salonlar);
    EXPECT_TRUE(servis.dagit());
    EXPECT_TRUE(sunucu.istekler.isEmpty());
}

TEST_F(StandartDialoglar, sabitOgrencilerParcaylaSorulur)
{
    QList<const OgrenciEntity*> gosterilen;
    QList<OnaySatiri> satirlar;
    // Each maker receives the data at once and returns a factory for the screen part. The
    // presenter here stores the factories without running them, so the captured lists show what
    // was passed.
    StandartDagitimDialoglari::parcaYapicilariniKur(
        [&gosterilen](const QList<const OgrenciEntity*>& o) -> ParcaFabrikasi {
            gosterilen = o;
            return [] { return new QObject; };
        },
        [&satirlar](const QList<OnaySatiri>& s) -> ParcaFabrikasi {
            satirlar = s;
            return [] { return new QObject; };
        });

    SenaryoSunucu sunucu;
    // The first yes unfixes the student, the second accepts the conflicts.
    sunucu.cevaplar = {true, true};
    DagitimKurulum k;
    catismali(k);
    // Fixed and in class 11C, while the only hall belongs to 9A.
    OgrenciEntity* sinifsiz = k.ogrenciEkle(0, 0, true, 11, "C");
    // one more seat for the student whose class has no hall
    k.salonlar[0].bloklar[0].siraSayisi = 3;
    DagiticiServis servis(k.dersDatalari(1), k.plan, k.salonlar);
    EXPECT_TRUE(servis.dagit());

    ASSERT_EQ(sunucu.istekler.size(), 2);
    const auto& soru = sunucu.istekler[0];
    EXPECT_EQ(soru.baslik, "Warning");
    EXPECT_EQ(soru.mesaj, "No hall");
    EXPECT_EQ(soru.olumsuzYazi, std::optional<QString>("Cancel"));
    EXPECT_EQ(soru.olumluYazi, std::optional<QString>("Unfix"));
    EXPECT_EQ(soru.detaylar.size(), 1);
    EXPECT_EQ(gosterilen, QList<const OgrenciEntity*>{sinifsiz});
    // Agreeing to the question clears the flag on the student itself, not just for the dialog.
    EXPECT_FALSE(sinifsiz->isSinavlardaSabit());

    const auto& onay = sunucu.istekler[1];
    // With a part maker set, the conflict lines go to the part and the message stays empty.
    EXPECT_TRUE(onay.mesaj.isEmpty());
    EXPECT_EQ(onay.detaylar.size(), 1);
    ASSERT_FALSE(satirlar.isEmpty());
    EXPECT_EQ(satirlar[0].metin, "Same course");

    const auto denetim = oturmayiDenetle(k, k.plan.dagilimlar, true);
    EXPECT_TRUE(denetim.hatalar.isEmpty()) << denetim.hatalar.join('\n').toStdString();
}

TEST_F(StandartDialoglar, sabitSorusuReddiKosuyuDurdurur)
{
    SenaryoSunucu sunucu;
    sunucu.cevaplar = {false};
    DagitimKurulum k;
    catismali(k);
    OgrenciEntity* sinifsiz = k.ogrenciEkle(0, 0, true, 11, "C");
    DagiticiServis servis(k.dersDatalari(1), k.plan, k.salonlar);
    EXPECT_FALSE(servis.dagit());
    EXPECT_EQ(int(servis.sonuc()), int(DagiticiServis::Sonuc::sabitOgrenciReddedildi));
    // A single request shows that the run stopped before the conflict confirmation.
    ASSERT_EQ(sunucu.istekler.size(), 1);
    // without screen parts the students are listed under the message
    EXPECT_TRUE(sunucu.istekler[0].mesaj.startsWith("No hall\n"));
    EXPECT_TRUE(sunucu.istekler[0].mesaj.contains(sinifsiz->numaraAdSoyad()));
    // A refusal leaves the student fixed and the plan without seats.
    EXPECT_TRUE(sinifsiz->isSinavlardaSabit());
    EXPECT_TRUE(k.plan.dagilimlar.isEmpty());
}

TEST_F(StandartDialoglar, baglamYoksaHataVerir)
{
    SenaryoSunucu sunucu;
    sunucu.baglam = false;
    DagitimKurulum k;
    catismali(k);
    DagiticiServis servis(k.dersDatalari(1), k.plan, k.salonlar);
    // A missing context reaches the caller as an exception rather than passing for a refusal.
    EXPECT_THROW(servis.dagit(), BaglamYokHatasi);
}

} // namespace
