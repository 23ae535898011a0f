/*
 * Runs BilgiAliciController from start to finish against two local fake HTTP servers, with its
 * dialogs replaced by hooks that answer at once. A test fills in the classes or the register,
 * kur() sets the servers up, and baslat() starts the run; tests that need a special reply put it
 * in between those two steps. The controller files schools, students and courses into the shared
 * sonuc, which the tests read afterwards together with the recorded requests, the toasts and the
 * displayed items. The static parsing functions are tested directly, without a server.
 */
#include "SahteEokul.h"

#include "eokul/web/BilgiAliciController.h"
#include "eokul/web/WebSayfaHatasi.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Test environment for one run: the fake servers it inherits, a controller, and the state the
// hooks read or record. The flags and handlers must be set before the run starts, as the hooks
// look them up when they are called.
struct AliciOrtam : SahteEokul
{
    KayitliSunucu sunucu;
    std::unique_ptr<BilgiAliciController> c = std::make_unique<BilgiAliciController>();
    EokulSonucDataPtr sonuc = std::make_shared<EokulSonucData>();
    std::shared_ptr<EokulTalepData> talep = std::make_shared<EokulTalepData>(EokulTalepData::uygulamaIcin(6));
    bool foto = false, cinsiyet = false, ders = false;
    // Has three outcomes: no value means the screen was not closed, false means closed without a
    // result to use, true means closed with one.
    std::optional<bool> kapandi;
    QList<std::shared_ptr<Esitlenebilir>> gosterilen;
    int girisYontemi = 0;
    std::function<void(int)> girisEkrani;

    AliciOrtam()
    {
        // Runs begin with a session cookie already in place; a test for the signed-out case
        // overwrites it.
        setOturum(QStringLiteral("ASP.NET_SessionId=abc"));
        c->sonucData = sonuc;
        c->talepData = talep;
        // Hands over the same shared objects the test holds, so everything the controller files is
        // visible through sonuc without asking the controller.
        c->kancalar.arguman = [this] { return std::optional<BilgiAliciControllerArgument>({sonuc, talep}); };
        c->kancalar.girisYontemiSor = [this] { return girisYontemi; };
        // Returns a finished future, so the controller goes on as if the sign-in screen had been
        // opened and closed. The optional girisEkrani callback stands for what the user does
        // there, such as getting a new session.
        c->kancalar.girisEkraniAc = [this](int y) {
            if (girisEkrani)
                girisEkrani(y);
            return QtFuture::makeReadyFuture();
        };
        c->kancalar.ekBilgileriSor = [this](const std::shared_ptr<EokulAlinacakData>& a, const EokulTalepData&) {
            // Only switches options on: an option that is already set stays set, even if the
            // test's own flag is false.
            a->isFotograf = a->isFotograf || foto;
            a->isCinsiyet = a->isCinsiyet || cinsiyet;
            a->isDers = a->isDers || ders;
            return QtFuture::makeReadyFuture();
        };
        // Records the outcome and then closes the controller, since no real screen is there to do
        // it.
        c->kancalar.ekraniKapat = [this](bool s) {
            kapandi = s;
            c->kapat();
        };
        // Mirrors the list on the screen: it grows with each item and is emptied with it, so at
        // the end it holds only what was shown since the last clearing. The controller is also the
        // context object, so the connections end with it.
        QObject::connect(c.get(), &BilgiAliciController::ogeEklendi, c.get(),
                         [this](const std::shared_ptr<Esitlenebilir>& o) { gosterilen << o; });
        QObject::connect(c.get(), &BilgiAliciController::listeTemizlendi, c.get(), [this] { gosterilen.clear(); });
    }
    // For tests that use the standard pages as they are. A test that replaces a page has to call
    // kur() and baslat() itself, with the replacement in between.
    void calistirRun()
    {
        kur();
        bekleBitsin(baslat(c->baslat()));
    }
    // Gives a null pointer when there is no such school, which is normal after an early failure.
    // The ogrenci() helper below does not check for that and needs a school to exist.
    OkulDataPtr okul(int i = 0) const { return sonuc->okullar.value(i); }
    OgrenciDataPtr ogrenci(qint64 no, int okulSira = 0) const { return okul(okulSira)->getOgrenciDataFromNumara(no); }
    // Looks only at the first server and keeps the recorded order, so an index into the result
    // means a step of the run. Requests to the second host are read from ikinci instead.
    QList<SahteHttpSunucu::Istek> postlar(const QByteArray& yol) const
    {
        QList<SahteHttpSunucu::Istek> l;
        for (const auto& i : eokul.istekler)
            if (i.yontem == "POST" && i.yol == yol)
                l << i;
        return l;
    }
    int getSayisi(const QByteArray& yol) const
    {
        int n = 0;
        for (const auto& i : eokul.istekler)
            n += i.yontem == "GET" && i.yol == yol;
        return n;
    }
};

// A missing photo gives -1, while bytes that are no readable image give 0, because a null QImage
// has no width.
int resimEni(const std::optional<QByteArray>& b)
{
    return b ? QImage::fromData(*b).width() : -1;
}

} // namespace

TEST(BilgiAliciTest, ClassTextsGiveGradeAndBranch)
{
    struct Durum
    {
        QString metin;
        qint64 sinif;
        std::optional<QString> sube;
    };
    // The branch is what follows the slash, without "Şubesi" and without the part in brackets; "11
    // A" has no slash and so has no branch, though its grade is still read. A text without a
    // leading number gives grade 0.
    for (const Durum& d : QList<Durum>{{QStringLiteral("9. Sınıf/A (Sayısal)"), 9, QStringLiteral("A")},
                                       {QStringLiteral("10/B Şubesi (Yok)"), 10, QStringLiteral("B")},
                                       {QStringLiteral("11 A"), 11, std::nullopt},
                                       {QStringLiteral("5. Sınıf / C Şubesi"), 5, QStringLiteral("C")},
                                       {QStringLiteral("Hazırlık/"), 0, QString()}}) {
        EXPECT_EQ(BilgiAliciController::_getSinif(d.metin), d.sinif) << d.metin.toStdString();
        EXPECT_EQ(BilgiAliciController::_getSube(d.metin), d.sube) << d.metin.toStdString();
    }
    // Only the non-ASCII letters and the space are percent-encoded, as UTF-8: "Ş" becomes %C5%9E.
    // The separators : / ? & = stay as they are, or the link would no longer split into the same
    // parts.
    EXPECT_EQ(BilgiAliciController::linkKodla(QStringLiteral("https://e/a.aspx?ad=Şükrü Öz&x=ı")),
              "https://e/a.aspx?ad=%C5%9E%C3%BCkr%C3%BC%20%C3%96z&x=%C4%B1");
}

TEST(BilgiAliciTest, RegisterRowsAreReadAtAnyDepth)
{
    // The second Table sits one level deeper and must still be found. Its OGR_NO lies inside
    // another element, not directly in the row, so 99 must not be taken as the student's number.
    // The spaces around the 1 are trimmed.
    const auto satirlar = BilgiAliciController::kayitlariOku(QStringLiteral(
        "<r><NewDataSet><Table><TCKIMLIKNO> 1 </TCKIMLIKNO><OGR_NO>7</OGR_NO><SINIFI>9/A</SINIFI></Table>"
        "<x><Table><OGR_ADI>Ali</OGR_ADI><Ek><OGR_NO>99</OGR_NO></Ek></Table></x></NewDataSet></r>").toUtf8());
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0].ogrenci->tcKimlikNo, std::optional<QString>(QStringLiteral("1")));
    EXPECT_EQ(satirlar[0].ogrenci->numara, std::optional<qint64>(7));
    EXPECT_EQ(satirlar[0].sinifMetni, std::optional<QString>(QStringLiteral("9/A")));
    EXPECT_EQ(satirlar[1].ogrenci->numara, std::nullopt);
    EXPECT_EQ(satirlar[1].sinifMetni, std::nullopt);
    // A row whose number is no number is left out alone, and counted.
    int atlanan = -1;
    // A row without an OGR_NO element was kept above with no number; here the element exists but
    // holds "x" or nothing, and such a row is dropped. The counter starts at -1 to show that the
    // function sets it.
    const auto kalan = BilgiAliciController::kayitlariOku(
        "<N><Table><OGR_NO>x</OGR_NO></Table><Table><OGR_NO>8</OGR_NO></Table><Table><OGR_NO></OGR_NO></Table></N>", &atlanan);
    ASSERT_EQ(kalan.size(), 1);
    EXPECT_EQ(kalan[0].ogrenci->numara, std::optional<qint64>(8));
    EXPECT_EQ(atlanan, 2);
    // A reply that is cut off or empty throws instead of returning the rows read so far, so half a
    // register is not taken for a whole one.
    EXPECT_THROW(BilgiAliciController::kayitlariOku("<Table><OGR_NO>1</OGR"), WebSayfaHatasi);
    EXPECT_THROW(BilgiAliciController::kayitlariOku(""), WebSayfaHatasi);
}

TEST(BilgiAliciTest, DeeplyNestedRegisterIsRefusedNotCrashed)
{
    // A hostile reply nested 100,000 deep: inside a row's field and outside
    // any row. Either is refused with a clear error instead of overflowing
    // the stack.
    const int n = 100000;
    const QByteArray ac = QByteArray("<a>").repeated(n);
    const QByteArray kapa = QByteArray("</a>").repeated(n);
    for (const QByteArray& xml : {"<Table><OGR_ADI>" + ac + "x" + kapa + "</OGR_ADI></Table>", ac + kapa}) {
        // EXPECT_THROW could not look at the message. The text must mention the nesting, which
        // shows that the depth limit stopped the reading and not some other XML error.
        try {
            BilgiAliciController::kayitlariOku(xml);
            ADD_FAILURE() << "a register nested " << n << " deep was read";
        } catch (const WebSayfaHatasi& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("nested"))) << e.what();
        }
    }
    // Moderate nesting inside a field still gives the field's whole text.
    const auto satirlar = BilgiAliciController::kayitlariOku(
        "<Table><OGR_ADI>" + QByteArray("<b>").repeated(50) + "Ay&amp;se" + QByteArray("</b>").repeated(50)
        + " Nur</OGR_ADI></Table>");
    // The field's text comes in pieces: inside 50 inner elements, around an entity, and after the
    // inner elements close. All must be joined in order, giving "Ay&se Nur".
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0].ogrenci->ad, std::optional<QString>(QStringLiteral("Ay&se Nur")));
}

TEST(BilgiAliciTest, HighSchoolRegisterPhotosGendersAndCourses)
{
    AliciOrtam o;
    o.lise = true;
    o.foto = o.cinsiyet = o.ders = true;
    // The last value of a row sets the size of the photo the fake server sends: 300 is above the
    // limit and gets shrunk, 100 is small enough to stay, 0 means no photo.
    o.kayit = {{101, QStringLiteral("Ali Veli"), QStringLiteral("11111111111"), QStringLiteral("9. Sınıf/A (Sayısal)"), QStringLiteral("ERKEK"), 300},
               {102, QStringLiteral("Ayşe Nur Kaya"), QStringLiteral("22222222222"), QStringLiteral("10/B Şubesi (Yok)"), QStringLiteral("KIZ"), 100},
               {0, QStringLiteral("Can Su"), QStringLiteral("33333333333"), QStringLiteral("11 A"), QStringLiteral("BELİRSİZ"), 0}};
    o.liseSiniflari = {{QStringLiteral("901"), QStringLiteral("9. Sınıf / A Şubesi"), {QStringLiteral("Matematik"), QStringLiteral("Fizik")},
                        {{101, QStringLiteral("Ali Veli"), {}, {}, {}, 0}, {102, QStringLiteral("Ayşe Nur Kaya"), {}, {}, {}, 0}}}};
    o.calistirRun();

    ASSERT_EQ(o.kapandi, std::optional<bool>(true));
    ASSERT_EQ(o.sonuc->okullar.size(), 1);
    EXPECT_EQ(o.okul()->ad, "Deneme Lisesi (Anadolu Lisesi)");
    ASSERT_EQ(o.okul()->ogrenciler.size(), 2);   // the one without number is shown, not filed
    const OgrenciDataPtr ali = o.ogrenci(101);
    EXPECT_EQ(ali->ad, std::optional<QString>(QStringLiteral("Ali")));
    EXPECT_EQ(ali->sinif, std::optional<qint64>(9));
    // The bracket text is added to the branch here, although _getSube alone drops it: "A
    // (Sayısal)" becomes "A-Sayısal". "(Yok)" adds nothing, so the other student's branch is plain
    // "B".
    EXPECT_EQ(ali->sube, std::optional<QString>(QStringLiteral("A-Sayısal")));
    EXPECT_EQ(ali->cinsiyet, std::optional<qint64>(1));
    // The 300 wide photo comes back 120 wide and begins with the JPEG signature, so shrinking also
    // re-encodes it. The 100 wide one below keeps its width and is still a PNG.
    EXPECT_EQ(resimEni(ali->fotograf), 120);
    EXPECT_TRUE(ali->fotograf->startsWith("\xff\xd8"));
    const OgrenciDataPtr ayse = o.ogrenci(102);
    EXPECT_EQ(ayse->ad, std::optional<QString>(QStringLiteral("Ayşe Nur")));
    EXPECT_EQ(ayse->sube, std::optional<QString>(QStringLiteral("B")));
    EXPECT_EQ(ayse->cinsiyet, std::optional<qint64>(2));
    EXPECT_EQ(resimEni(ayse->fotograf), 100);
    EXPECT_TRUE(ayse->fotograf->startsWith("\x89PNG"));
    // Courses come from the grade-entry pages with their students.
    ASSERT_EQ(o.okul()->dersler.size(), 2);
    // The course takes its branch from the class text of the entry page, "9. Sınıf / A Şubesi",
    // not from the register.
    EXPECT_EQ(o.okul()->dersler[0]->ad, "Matematik");
    EXPECT_EQ(o.okul()->dersler[0]->sube, "A");
    EXPECT_EQ(o.okul()->dersler[0]->ogrenciler.size(), 2);
    // The register went to the second host with the session and the type key.
    ASSERT_EQ(o.ikinci.istekler.size(), 1);
    // The cookie was set for the first host, and the register request to the second host has to
    // carry it too.
    EXPECT_EQ(o.ikinci.istekler[0].basliklar.value("cookie"), "ASP.NET_SessionId=abc");
    EXPECT_TRUE(o.ikinci.istekler[0].govde.contains("\"OkulAltTur\""));
    EXPECT_TRUE(o.ikinci.istekler[0].govde.contains("\"3\",\"0\"]"));
    // The gender search named the student and the school year of the page.
    const auto aramalar = o.postlar("/OrtaOgretim/OGR/OOG01001.aspx");
    // One search per register row, including the student without a number who was not filed.
    ASSERT_EQ(aramalar.size(), 3);
    // The search key joins the identity number and the school number with an @.
    EXPECT_EQ(SahteEokul::alan(aramalar[0], QStringLiteral("hdnSecimKnt")), "11111111111@101");
    EXPECT_EQ(SahteEokul::alan(aramalar[0], QStringLiteral("hdnDonem")), "52");
    // ASP.NET expects a page's hidden state to be posted back, so this value must come from the
    // page that was loaded before.
    EXPECT_EQ(SahteEokul::alan(aramalar[0], QStringLiteral("__VIEWSTATE")), "vs");
    // The search is posted to the first server, but its Origin header names the second one.
    EXPECT_EQ(aramalar[0].basliklar.value("origin"), o.ikinci.adres().toString().toUtf8());
    EXPECT_EQ(o.c->durum.sessizDeger(), DurumType::basladi);
    EXPECT_FALSE(o.sonuc->isIptal);
}

TEST(BilgiAliciTest, PrimaryWalkWithCoursesPhotosAndTheGenderPass)
{
    AliciOrtam o;
    o.ilk = true;
    o.foto = o.cinsiyet = o.ders = true;
    // This path has no register: students are read from the grade-entry page of each class. The
    // names arrive as one text, so the last word becomes the surname, and the single word "Ece"
    // leaves it missing.
    o.ilkSiniflari = {
        {QStringLiteral("5A"), QStringLiteral("5. Sınıf / A Şubesi"), {QStringLiteral("Türkçe"), QStringLiteral("Matematik")},
         {{12, QStringLiteral("Şükrü Öz"), {}, {}, QStringLiteral("ERKEK"), 300}, {13, QStringLiteral("Ayşe Nur Kaya"), {}, {}, QStringLiteral("KIZ"), 0}}},
        {QStringLiteral("6B"), QStringLiteral("6. Sınıf / B Şubesi"), {QStringLiteral("Fen")}, {{20, QStringLiteral("Ece"), {}, {}, QStringLiteral("KIZ"), 50}}}};
    o.calistirRun();

    ASSERT_EQ(o.kapandi, std::optional<bool>(true));
    ASSERT_EQ(o.sonuc->okullar.size(), 1);
    EXPECT_EQ(o.okul()->ad, "Deneme Ortaokulu");
    ASSERT_EQ(o.okul()->ogrenciler.size(), 3);
    const OgrenciDataPtr sukru = o.ogrenci(12);
    EXPECT_EQ(sukru->ad, std::optional<QString>(QStringLiteral("Şükrü")));
    EXPECT_EQ(sukru->soyad, std::optional<QString>(QStringLiteral("Öz")));
    EXPECT_EQ(sukru->sinif, std::optional<qint64>(5));
    EXPECT_EQ(sukru->sube, std::optional<QString>(QStringLiteral("A")));
    EXPECT_EQ(sukru->cinsiyet, std::optional<qint64>(1));
    EXPECT_EQ(resimEni(sukru->fotograf), 120);
    // Size 0 leaves the photo without a value, not with an empty one.
    EXPECT_FALSE(o.ogrenci(13)->fotograf.has_value());
    EXPECT_EQ(o.ogrenci(13)->cinsiyet, std::optional<qint64>(2));
    EXPECT_EQ(o.ogrenci(20)->soyad, std::nullopt);
    EXPECT_EQ(o.ogrenci(20)->sube, std::optional<QString>(QStringLiteral("B")));
    EXPECT_EQ(o.ogrenci(20)->cinsiyet, std::optional<qint64>(2));
    EXPECT_EQ(resimEni(o.ogrenci(20)->fotograf), 50);
    // Every course of every class, each with its students; the footer row
    // ends each table, so the courses are filed but not shown.
    ASSERT_EQ(o.okul()->dersler.size(), 3);
    // Courses are filed in page order, class by class: two for 5A, then one for 6B.
    EXPECT_EQ(o.okul()->dersler[1]->ad, "Matematik");
    EXPECT_EQ(o.okul()->dersler[1]->ogrenciler.size(), 2);
    // The gender pass showed each student once more, and nothing else.
    EXPECT_EQ(o.gosterilen.size(), 3);
    // The detail link was encoded, and course forms leave out the report code.
    bool kodlu = false;
    // The recorded path is still in its encoded form, so this sees what was really sent for
    // "Şükrü".
    for (const auto& i : o.eokul.istekler)
        kodlu = kodlu || i.yol.contains("ad=%C5%9E%C3%BCkr%C3%BC");
    EXPECT_TRUE(kodlu);
    const auto postlar = o.postlar("/ilkOgretim/OKL/IOK10007.aspx");
    // One post to choose each of the two classes, plus one for each of the three courses. The
    // first post has no course yet and sends -1; the next one lists a course.
    ASSERT_EQ(postlar.size(), 2 + 3);
    EXPECT_EQ(SahteEokul::alan(postlar[0], QStringLiteral("ddlDersler")), "-1");
    EXPECT_EQ(SahteEokul::alan(postlar[0], QStringLiteral("RaporEkranKodu")), "R");
    EXPECT_EQ(SahteEokul::alan(postlar[1], QStringLiteral("btnListele")), "Listele");
    EXPECT_FALSE(SahteEokul::form(postlar[1]).contains(QStringLiteral("RaporEkranKodu")));
    EXPECT_EQ(SahteEokul::alan(postlar[1], QStringLiteral("hdnDonem")), "52");
}

TEST(BilgiAliciTest, PrimaryWithoutCoursesReadsOneTablePerClass)
{
    AliciOrtam o;
    o.ilk = true;
    o.altbilgiSatiri = false;
    o.ilkSiniflari = {
        {QStringLiteral("5A"), QStringLiteral("5. Sınıf / A Şubesi"), {QStringLiteral("Türkçe"), QStringLiteral("Matematik")},
         {{12, QStringLiteral("Şükrü Öz"), {}, {}, {}, 0}, {13, QStringLiteral("Ayşe Kaya"), {}, {}, {}, 0}}},
        {QStringLiteral("6B"), QStringLiteral("6. Sınıf / B Şubesi"), {QStringLiteral("Fen")}, {{20, QStringLiteral("Ece Er"), {}, {}, {}, 0}}}};
    // Only the number is set, so the choice of students works by number and not by name or class.
    // The other tests leave this list empty, which takes everyone.
    auto secilen = std::make_shared<OgrenciData>();
    secilen->numara = 13;
    o.c->alinacakData->ogrenciler = {secilen};
    o.calistirRun();
    ASSERT_EQ(o.kapandi, std::optional<bool>(true));
    // 5A has two courses, but its students are the same in both, so without the course option one
    // table per class is enough: 2 x 2 posts instead of the 5 of the full walk.
    EXPECT_EQ(o.postlar("/ilkOgretim/OKL/IOK10007.aspx").size(), 4);   // two posts per class
    EXPECT_TRUE(o.okul()->dersler.isEmpty());
    ASSERT_EQ(o.okul()->ogrenciler.size(), 1);   // only the chosen student
    EXPECT_EQ(o.okul()->ogrenciler[0]->numara, std::optional<qint64>(13));
    // Students who were not chosen are not shown either, so the screen matches what was filed.
    EXPECT_EQ(o.gosterilen.size(), 1);
}

TEST(BilgiAliciTest, DetailWarningSkipsPlainRowsAndCoursesWithoutTables)
{
    AliciOrtam o;
    o.ilk = true;
    o.ders = true;
    o.detayUyari = true;   // header and footer rows are plain: skipped, so the course is shown
    o.ilkSiniflari = {{QStringLiteral("5A"), QStringLiteral("5. Sınıf / A Şubesi"), {QStringLiteral("Türkçe")},
                       {{12, QStringLiteral("Ali Öz"), {}, {}, {}, 0}, {13, QStringLiteral("Can Er"), {}, {}, {}, 0}}}};
    o.calistirRun();
    ASSERT_EQ(o.kapandi, std::optional<bool>(true));
    EXPECT_EQ(o.okul()->ogrenciler.size(), 2);
    ASSERT_EQ(o.okul()->dersler.size(), 1);
    EXPECT_EQ(o.okul()->dersler[0]->ogrenciler.size(), 2);
    int dersKarti = 0;
    // Shown items can be students or courses, so the cast picks out the courses.
    for (const auto& g : o.gosterilen)
        dersKarti += dynamic_cast<EokulDersData*>(g.get()) != nullptr;
    EXPECT_EQ(dersKarti, 1);

    // A high-school course page without a table: the course is filed, empty.
    AliciOrtam l;
    l.lise = true;
    l.ders = true;
    l.liseSiniflari = {{QStringLiteral("901"), QStringLiteral("9. Sınıf / A Şubesi"), {QStringLiteral("Din")}, {}}};
    l.kur();
    // The course page is replaced after kur() has set the standard one. The first post carries no
    // course and gets the normal page with the course list; the post that names a course gets only
    // the drop-down, without a student table.
    l.eokul.yol("POST", "/OrtaOgretim/OKL/OOK07003.aspx", [&l](const SahteHttpSunucu::Istek& i) {
        if (SahteEokul::alan(i, QStringLiteral("ddlDersler")).isEmpty())
            return l.notSayfasi(i, l.liseSiniflari, QStringLiteral("Us_SinifSube1$ddlSinifSube"), QString());
        return EokulTestOrtam::html(SahteEokul::sayfa(SahteEokul::secim(QStringLiteral("ddlDersler"), {{QStringLiteral("1"), QStringLiteral("Din")}})));
    });
    bekleBitsin(baslat(l.c->baslat()));
    ASSERT_EQ(l.kapandi, std::optional<bool>(true));
    ASSERT_EQ(l.okul()->dersler.size(), 1);
    EXPECT_TRUE(l.okul()->dersler[0]->ogrenciler.isEmpty());
}

TEST(BilgiAliciTest, FailuresStopTheRunAndHandBackWhatWasFiledAsIncomplete)
{
    struct Durum
    {
        const char* ad;
        std::function<void(AliciOrtam&)> kur;
        QString kod;
        qsizetype ogrenciSayisi;
    };
    // Each case breaks one step and gives the expected error code and the number of students filed
    // by then. Status 203 is a success code in HTTP, yet it stops the run just as 500 does. A
    // failing search page gives code 5, the other steps code 1.
    const QList<Durum> durumlar = {
        {"session page 203", [](AliciOrtam& o) { o.eokul.yol("GET", "/ilkOgretim/OGR/IOG00001.aspx", EokulTestOrtam::html("x", 203)); }, QStringLiteral("1"), 0},
        {"search page 203", [](AliciOrtam& o) { o.eokul.yol("GET", "/ilkOgretim/OGR/IOG01001.aspx", EokulTestOrtam::html("x", 203)); }, QStringLiteral("5"), 0},
        {"session page 500", [](AliciOrtam& o) { o.eokul.yol("GET", "/ilkOgretim/OGR/IOG00001.aspx", EokulTestOrtam::html("x", 500)); }, QStringLiteral("1"), 0},
        {"empty page", [](AliciOrtam& o) { o.eokul.yol("GET", "/ilkOgretim/OKL/IOK10007.aspx", EokulTestOrtam::html("")); }, QStringLiteral("1"), 0},
        {"lost connection", [](AliciOrtam& o) {
             // The server shuts down while it answers, so the connection is lost in the middle of
             // the run.
             o.eokul.yol("GET", "/ilkOgretim/OKL/IOK00001.aspx", [&o](const auto&) {
                 o.eokul.kapat();
                 return EokulTestOrtam::html("son");
             });
         }, QStringLiteral("1"), 0},
        {"second class fails", [](AliciOrtam& o) {
             // The handler outlives the function that installs it, so the counter is shared by the
             // handler and not a local variable.
             auto sayi = std::make_shared<int>(0);
             o.eokul.yol("POST", "/ilkOgretim/OKL/IOK10007.aspx", [&o, sayi](const SahteHttpSunucu::Istek& i) {
                 // Posts 1 and 2 belong to the first class, so the third is the first post of the
                 // second class. By then one student is filed, which is the 1 expected for this
                 // case.
                 if (++*sayi == 3)
                     return EokulTestOrtam::html("x", 500);
                 return o.notSayfasi(i, o.ilkSiniflari, QStringLiteral("ddlSinifiSubesi"), QStringLiteral("../../ilkOgretim/OKL/"));
             });
         }, QStringLiteral("1"), 1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        AliciOrtam o;
        o.ilk = true;
        o.ilkSiniflari = {{QStringLiteral("5A"), QStringLiteral("5. Sınıf / A Şubesi"), {QStringLiteral("Türkçe")},
                           {{12, QStringLiteral("Şükrü Öz"), {}, {}, {}, 0}}},
                          {QStringLiteral("5B"), QStringLiteral("5. Sınıf / B Şubesi"), {QStringLiteral("Türkçe")},
                           {{14, QStringLiteral("Can Öz"), {}, {}, {}, 0}}}};
        o.kur();
        // Comes after kur(), so that the broken page takes the place of the standard one.
        d.kur(o);
        bekleBitsin(baslat(o.c->baslat()));
        // Handed back, not cancelled, and marked as only a part of the school.
        EXPECT_EQ(o.kapandi, std::optional<bool>(true));
        EXPECT_FALSE(o.sonuc->isIptal);
        EXPECT_TRUE(o.sonuc->isEksik);
        // If the run stops before a school is known, okul() is null and counts as no students.
        EXPECT_EQ(o.okul() ? o.okul()->ogrenciler.size() : 0, d.ogrenciSayisi);
        EXPECT_FALSE(o.c->isIslemYapiliyor.sessizDeger());
        // The text on the screen and the end of the toast must carry the same code, so that a user
        // can report either one.
        EXPECT_EQ(o.c->hataMesaji.sessizDeger(), EokulBaseController::hataOnEki + d.kod);
        // The user is told that it stopped, and why.
        ASSERT_FALSE(o.sunucu.toastlar.isEmpty());
        EXPECT_TRUE(o.sunucu.toastlar.last().contains(QStringLiteral("yarıda kaldı")));
        EXPECT_TRUE(o.sunucu.toastlar.last().endsWith(EokulBaseController::hataOnEki + d.kod));
    }
}

TEST(BilgiAliciTest, AClassPageWithoutTheCourseListGoesOnWithTheNextClass)
{
    AliciOrtam o;
    o.ilk = true;
    o.ilkSiniflari = {{QStringLiteral("5A"), QStringLiteral("5. Sınıf / A Şubesi"), {QStringLiteral("Türkçe")}, {{12, QStringLiteral("Ali Öz"), {}, {}, {}, 0}}},
                      {QStringLiteral("5B"), QStringLiteral("5. Sınıf / B Şubesi"), {QStringLiteral("Türkçe")}, {{14, QStringLiteral("Can Öz"), {}, {}, {}, 0}}}};
    o.kur();
    o.eokul.yol("POST", "/ilkOgretim/OKL/IOK10007.aspx", [&o](const SahteHttpSunucu::Istek& i) {
        // This page arrives with a normal status but has no course list. That is not an error like
        // the 500 above: the class is passed over, and the result is not marked as incomplete.
        if (SahteEokul::alan(i, QStringLiteral("ddlSinifiSubesi")) == QStringLiteral("5A"))
            return EokulTestOrtam::html("<p>bakım</p>");
        return o.notSayfasi(i, o.ilkSiniflari, QStringLiteral("ddlSinifiSubesi"), QStringLiteral("../../ilkOgretim/OKL/"));
    });
    bekleBitsin(baslat(o.c->baslat()));
    ASSERT_EQ(o.kapandi, std::optional<bool>(true));
    EXPECT_FALSE(o.sonuc->isEksik);
    EXPECT_NE(o.c->durum.sessizDeger(), DurumType::hata);
    ASSERT_EQ(o.okul()->ogrenciler.size(), 1);
    EXPECT_EQ(o.okul()->ogrenciler[0]->numara, std::optional<qint64>(14));
}

TEST(BilgiAliciTest, ARegisterRowWithoutANumberIsSkippedAlone)
{
    AliciOrtam o;
    o.lise = true;
    o.kayit = {{101, QStringLiteral("Ali Veli"), QStringLiteral("11111111111"), QStringLiteral("9/A"), {}, 0},
               {102, QStringLiteral("Ayşe Kaya"), QStringLiteral("22222222222"), QStringLiteral("9/A"), {}, 0}};
    o.kur();
    // Replaces the register reply with three rows, the middle one numbered "12a". The number has
    // to be valid as a whole, so it is not read as 12.
    o.ikinci.yol("POST", "/OrtaOgretim/OGR/OOG01001.aspx/GetKayitlar", [](const auto&) {
        const QString x = QStringLiteral(
            "<NewDataSet><Table><OGR_ADI>Ali</OGR_ADI><OGR_SOYADI>Veli</OGR_SOYADI><OGR_NO>101</OGR_NO><SINIFI>9/A</SINIFI></Table>"
            "<Table><OGR_ADI>Bozuk</OGR_ADI><OGR_SOYADI>Satır</OGR_SOYADI><OGR_NO>12a</OGR_NO><SINIFI>9/A</SINIFI></Table>"
            "<Table><OGR_ADI>Ayşe</OGR_ADI><OGR_SOYADI>Kaya</OGR_SOYADI><OGR_NO>102</OGR_NO><SINIFI>9/A</SINIFI></Table></NewDataSet>");
        return SahteHttpSunucu::Yanit{200, x.toUtf8(), "text/xml; charset=utf-8"};
    });
    bekleBitsin(baslat(o.c->baslat()));
    ASSERT_EQ(o.kapandi, std::optional<bool>(true));
    EXPECT_FALSE(o.sonuc->isEksik);
    ASSERT_EQ(o.okul()->ogrenciler.size(), 2);
    EXPECT_TRUE(o.ogrenci(101));
    EXPECT_TRUE(o.ogrenci(102));
    // The count from the parser reaches the controller. A skipped row alone does not make the
    // result incomplete.
    EXPECT_EQ(o.c->atlananSayisi, 1);
}

TEST(BilgiAliciTest, TheEndOfTheSessionSignsOut)
{
    AliciOrtam o;
    o.ilk = true;
    o.ilkSiniflari = {{QStringLiteral("5A"), QStringLiteral("5. Sınıf / A Şubesi"), {QStringLiteral("Türkçe")}, {{12, QStringLiteral("Ali Öz"), {}, {}, {}, 0}}},
                      {QStringLiteral("5B"), QStringLiteral("5. Sınıf / B Şubesi"), {QStringLiteral("Türkçe")}, {{14, QStringLiteral("Can Öz"), {}, {}, {}, 0}}}};
    // With 2 here the first class is still read, as its two posts get normal pages; the session
    // ends when the second class is asked for.
    o.hataSayfasi.insert("/ilkOgretim/OKL/IOK10007.aspx", 2);
    o.calistirRun();
    // Unlike after other failures, the screen stays open, so the user can sign in and try again.
    EXPECT_FALSE(o.kapandi.has_value());
    EXPECT_EQ(o.c->durum.sessizDeger(), DurumType::hata);
    EXPECT_FALSE(o.c->isIslemYapiliyor.sessizDeger());
    // Both the cookie and the school types found at sign-in are dropped, so a new attempt cannot
    // build on the old session.
    EXPECT_EQ(o.oturum(), "");
    EXPECT_TRUE(o.c->girisBilgileri.okulTypeListe.isEmpty());
    EXPECT_TRUE(o.sunucu.toastlar.contains(QStringLiteral("Oturum sonlandı giriş yapıp tekrar deneyin")));
    EXPECT_EQ(o.okul()->ogrenciler.size(), 1);
    // What came before is only a part of the school.
    EXPECT_TRUE(o.sonuc->isEksik);
}

TEST(BilgiAliciTest, CancelWhileWaitingClosesAtOnceAndFilesNothingMore)
{
    AliciOrtam o;
    o.ilk = true;
    o.ilkSiniflari = {{QStringLiteral("5A"), QStringLiteral("5. Sınıf / A Şubesi"), {QStringLiteral("Türkçe")}, {{12, QStringLiteral("Ali Öz"), {}, {}, {}, 0}}},
                      {QStringLiteral("5B"), QStringLiteral("5. Sınıf / B Şubesi"), {QStringLiteral("Türkçe")}, {{14, QStringLiteral("Can Öz"), {}, {}, {}, 0}}}};
    o.kur();
    int postSayisi = 0;
    o.eokul.yol("POST", "/ilkOgretim/OKL/IOK10007.aspx", [&](const SahteHttpSunucu::Istek& i) {
        // The third post is the first one for the second class. The zero timer delays the cancel
        // until this handler has returned, so it arrives while the controller waits for the reply.
        if (++postSayisi == 3)
            QTimer::singleShot(0, o.c.get(), [&o] { o.c->iptalEt(); });
        return o.notSayfasi(i, o.ilkSiniflari, QStringLiteral("ddlSinifiSubesi"), QStringLiteral("../../ilkOgretim/OKL/"));
    });
    // Kept in a variable to check that a cancelled run still finishes its future; otherwise a
    // caller waiting for it would hang.
    QFuture<void> f = baslat(o.c->baslat());
    bekleBitsin(f);
    EXPECT_TRUE(f.isFinished());
    // Closed with false, in contrast to a failed run, which closes with true and hands its part
    // over. The student filed before the cancel stays in the result.
    EXPECT_EQ(o.kapandi, std::optional<bool>(false));
    EXPECT_TRUE(o.sonuc->isIptal);
    EXPECT_EQ(o.okul()->ogrenciler.size(), 1);
    EXPECT_TRUE(o.sunucu.toastlar.contains(QStringLiteral("İşlem bitirildi")));
    // No post followed the one during which the run was cancelled.
    EXPECT_EQ(postSayisi, 3);
}

TEST(BilgiAliciTest, SignInCheckAsksForAMethodWhenSignedOut)
{
    {
        AliciOrtam o;
        o.ilk = true;
        o.setOturum(QString());
        o.girisYontemi = 4;
        // The method number from girisYontemiSor must reach the sign-in screen unchanged. Setting
        // a new cookie plays the part of a successful sign-in.
        o.girisEkrani = [&o](int y) {
            EXPECT_EQ(y, 4);
            o.setOturum(QStringLiteral("ASP.NET_SessionId=yeni"));
        };
        o.kur();
        // The marker is sent only for the new cookie, so the check passes only if the controller
        // asks again after the sign-in, with the new session.
        o.eokul.yol("GET", "/Main.aspx", [&o](const SahteHttpSunucu::Istek& i) {
            return EokulTestOrtam::html(i.basliklar.value("cookie") == "ASP.NET_SessionId=yeni" ? "<p id=mdlIOO>" : "<p>");
        });
        EXPECT_TRUE(calistir(o.c->girisKontrol()));
        // The check alone does not start a run, so the state is back at not started.
        EXPECT_EQ(o.c->durum.sessizDeger(), DurumType::baslamadi);
        EXPECT_TRUE(o.sunucu.toastlar.contains(QStringLiteral("E-okula giriş yapıldı")));
    }
    {
        AliciOrtam o;
        // Here girisYontemi stays 0 and no sign-in follows, so the run ends as not signed in. The
        // busy flag is released and the screen stays open for another try.
        o.setOturum(QString());
        o.kur();
        bekleBitsin(baslat(o.c->baslat()));
        EXPECT_EQ(o.c->durum.sessizDeger(), DurumType::girisYapilmadi);
        EXPECT_FALSE(o.c->isIslemYapiliyor.sessizDeger());
        EXPECT_FALSE(o.kapandi.has_value());
    }
    {
        AliciOrtam o;
        // Without an argument there is nothing to work on, so yukle() reports it and closes the
        // screen with false.
        o.c->kancalar.arguman = [] { return std::optional<BilgiAliciControllerArgument>(); };
        o.c->yukle();
        EXPECT_EQ(o.kapandi, std::optional<bool>(false));
        EXPECT_TRUE(o.sunucu.toastlar.contains(QStringLiteral("Parametre eksik")));
    }
}
