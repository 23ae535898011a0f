/*
 * Follows a student through the edit form, from typed values to the stored row. Most tests call
 * the controller directly, and a few open the screen to check what typing and clicking add. An add
 * keeps the form open and collects copies that are handed over on closing, while an update closes
 * at once and writes the values back to the caller's object. The tests cover when a number counts
 * as taken, how course links follow the grade, and the form in which names and branches are saved.
 */
#include "records/KayitTestOrtam.h"

#include "foundation/util/DilBicimi.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/liste/EditBaslikCubugu.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/FormAlani.h"
#include "records/students/OgrenciEditController.h"
#include "records/students/OgrenciEditEkran.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Works on the database of the base fixture, where students and courses are stored before the
// controller loads.
class OgrenciEditTest : public KayitTestOrtam
{
protected:
    DersEntity ders(const QString& ad, qint64 sinif)
    {
        DersEntity d;
        d.ad = ad;
        d.sinif = sinif;
        // The insert fills in the uid, which the callers need from the returned copy for links and
        // queries.
        EXPECT_TRUE(Veritabani::inst().ders().ekle(d));
        return d;
    }
    OgrenciEntity ogrenci(const QString& ad, qint64 numara, qint64 sinif, QList<qint64> dersler = {})
    {
        OgrenciEntity o;
        o.adSoyad = ad;
        o.numara = numara;
        o.sinif = sinif;
        o.sube = QStringLiteral("A");
        // A link needs only the course's uid here; the student's side is left to the insert.
        for (qint64 d : dersler) {
            DersOgrenciEntity l;
            l.dersUid = d;
            o.dersler.append(l);
        }
        EXPECT_TRUE(Veritabani::inst().ogrenci().ekle(o));
        return o;
    }
    // With a student the form opens for editing that shared object, without one for adding.
    std::unique_ptr<OgrenciEditController> controller(std::shared_ptr<OgrenciEntity> o = nullptr)
    {
        auto c = std::make_unique<OgrenciEditController>();
        if (o)
            c->arguman = OgrenciEditControllerArgument{o};
        // The value of the last close stays in the fixture, so a test that uses a second
        // controller clears it first.
        c->kapat = [this](const QVariant& s) { sonuc = s; };
        c->yukle();
        return c;
    }
    QVariant sonuc;
};

TEST_F(OgrenciEditTest, AyniNumaraBaskaOgrencideyseDialogGosterir)
{
    const auto ali = ogrenci(QStringLiteral("Ali"), 10, 9);
    // The student is stored first and then copied into a shared object, so the object carries the
    // stored uid.
    auto veli = std::make_shared<OgrenciEntity>(ogrenci(QStringLiteral("Veli"), 11, 9));
    auto c = controller(veli);
    // Its own number passes: the update closes with true.
    c->adDegisti(QStringLiteral("Veli Can"));
    c->onGuncelle();
    EXPECT_EQ(sonuc, QVariant(true));
    EXPECT_EQ(veli->adSoyad, QStringLiteral("Veli Can")) << "the list's object takes the new values";
    // Another student's number: the dialog, nothing saved.
    sonuc = {};
    // The first controller has closed, so a fresh one loads the student again, now named Veli Can.
    auto c2 = controller(veli);
    c2->numaraDegisti(QStringLiteral("10"));
    c2->onGuncelle();
    EXPECT_FALSE(sonuc.isValid());
    EXPECT_EQ(sunucu.dialoglar.last(), DilGenel::inst().itemZatenMevcut(DilGenel::inst().ogrenciNumara()));
    // The stored number is still 11, so the refusal came before anything was written.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c FROM c WHERE a=%1").arg(veli->uid)), QStringList{"11"});
    Q_UNUSED(ali);
}

// Number 0 is no number: the form adds and changes any number of students
// without one, as the imports keep them; a number another student holds is
// still refused with the dialog and nothing saved.
TEST_F(OgrenciEditTest, NumarasizOgrencilerBirbirineTakilmaz)
{
    ogrenci(QStringLiteral("Ali"), 10, 9);
    ogrenci(QStringLiteral("Ayse"), 0, 9);
    // Shared by the two update rows below: the first renames him Can Kaya, and the second starts
    // from that name.
    auto can = std::make_shared<OgrenciEntity>(ogrenci(QStringLiteral("Can"), 0, 9));
    struct Durum
    {
        const char* ad;
        bool guncelle;
        QString numara;
        QString adSoyad;
        bool kaydedilir;
    };
    const QList<Durum> durumlar = {
        {"a new student without a number", false, "0", "Deniz", true},
        {"one more without a number", false, "0", "Ece", true},
        {"a student without a number changed", true, "0", "Can Kaya", true},
        {"a new student with a number taken", false, "10", "Fatma", false},
        {"a student given a number taken", true, "10", "Can Demir", false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Dialogs and the close value are cleared for each row, so that an earlier refusal or
        // update cannot answer for this one.
        sunucu.dialoglar.clear();
        sonuc = {};
        auto c = controller(d.guncelle ? can : nullptr);
        // Only a new student needs grade and branch; the edited one brings both along.
        if (!d.guncelle) {
            c->sinifDegisti(QStringLiteral("9"));
            c->subeDegisti(QStringLiteral("A"));
        }
        c->numaraDegisti(d.numara);
        c->adDegisti(d.adSoyad);
        if (d.guncelle)
            c->onGuncelle();
        else
            c->onEkle();
        // Each row uses a name of its own, so a lookup by name finds exactly what this row saved,
        // or nothing.
        const QStringList kayitli = sqlite3(QStringLiteral("SELECT c FROM c WHERE f='%1'").arg(d.adSoyad));
        if (d.kaydedilir) {
            EXPECT_TRUE(sunucu.dialoglar.isEmpty());
            EXPECT_EQ(kayitli, QStringList{d.numara});
            // An update closes with true. An add does not close, so its success is read from the
            // controller's list, which holds the one student just added.
            EXPECT_EQ(d.guncelle ? sonuc : QVariant(c->eklenenler.size()), d.guncelle ? QVariant(true) : QVariant(1));
        } else {
            EXPECT_EQ(sunucu.dialoglar, QStringList{DilGenel::inst().itemZatenMevcut(DilGenel::inst().ogrenciNumara())});
            EXPECT_TRUE(kayitli.isEmpty());
        }
    }
    // Ayse and Can began without a number, and Deniz and Ece joined them, which makes four.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT COUNT(*) FROM c WHERE c=0")), QStringList{"4"});
    // The refused change to Can Demir left the earlier name in place.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f FROM c WHERE a=%1").arg(can->uid)), QStringList{"Can Kaya"});
}

// Two students an import stored with one number (two schools, two
// classes) each keep it in the form: both are changed and saved; the number
// is refused only where it is taken anew.
TEST_F(OgrenciEditTest, AyniNumarayiPaylasanlarinHerBiriDuzenlenir)
{
    auto can = std::make_shared<OgrenciEntity>(ogrenci(QStringLiteral("Can"), 101, 9));
    auto ayse = std::make_shared<OgrenciEntity>(ogrenci(QStringLiteral("Ayşe"), 101, 10));
    auto ali = std::make_shared<OgrenciEntity>(ogrenci(QStringLiteral("Ali"), 102, 9));
    // Ayşe and Can share 101, so each one's save meets the other's row with the same number and
    // must still pass, because the number was not changed.
    for (const auto& [o, ad] : {std::pair{ayse, QStringLiteral("Ayşe Kaya")}, std::pair{can, QStringLiteral("Can Ak")}}) {
        SCOPED_TRACE(ad.toStdString());
        sonuc = {};
        sunucu.dialoglar.clear();
        auto c = controller(o);
        c->adDegisti(ad);
        c->onGuncelle();
        EXPECT_TRUE(sunucu.dialoglar.isEmpty());
        EXPECT_EQ(sonuc, QVariant(true));
        EXPECT_EQ(sqlite3(QStringLiteral("SELECT c || ' ' || f FROM c WHERE a=%1").arg(o->uid)),
                  QStringList{QStringLiteral("101 ") + ad});
    }
    sonuc = {};
    auto c = controller(ali);
    // Ali held 102 until now. For him 101 is a new number, so sharing it is refused although two
    // students already do.
    c->numaraDegisti(QStringLiteral("101"));
    c->onGuncelle();
    EXPECT_EQ(sunucu.dialoglar, QStringList{DilGenel::inst().itemZatenMevcut(DilGenel::inst().ogrenciNumara())});
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c FROM c WHERE a=%1").arg(ali->uid)), QStringList{"102"});
}

TEST_F(OgrenciEditTest, SinifDegisinceEskiDersBaglantilariDuser)
{
    const auto mat9 = ders(QStringLiteral("Matematik"), 9);
    const auto fiz9 = ders(QStringLiteral("Fizik"), 9);
    const auto kim10 = ders(QStringLiteral("Kimya"), 10);
    // Linked to Matematik only; Fizik is the unselected course of the same grade.
    auto o = std::make_shared<OgrenciEntity>(ogrenci(QStringLiteral("Ali"), 10, 9, {mat9.uid}));
    auto c = controller(o);
    ASSERT_EQ(c->gruplar.size(), 1);
    QStringList dersler;
    // A star marks a selected course. The courses come sorted by name, although Matematik was
    // stored first.
    for (const SecimItem& i : c->gruplar.first()->itemler)
        dersler << i.metin + (i.secili ? QStringLiteral("*") : QString());
    EXPECT_EQ(dersler, (QStringList{"Fizik", "Matematik*"}));
    EXPECT_EQ(c->secilenAdet.sessizDeger(), 1);
    // A grade without courses: no groups.
    c->sinifDegisti(QStringLiteral("11"));
    // The group list follows the grade at once, and the selection is dropped with it.
    EXPECT_TRUE(c->gruplar.isEmpty());
    EXPECT_EQ(c->secilenAdet.sessizDeger(), 0);
    c->sinifDegisti(QStringLiteral("10"));
    ASSERT_EQ(c->gruplar.size(), 1);
    // The flag is set directly on the item, which tells the controller nothing, so
    // onSecimDegisti() has to follow, as it would after a click.
    c->gruplar.first()->itemler[0].secili = true;
    c->onSecimDegisti();
    c->onGuncelle();
    // Only the link to the grade 10 course is left. The Matematik link the student came with is
    // gone from the database, not just from the form.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT c FROM b WHERE d=%1").arg(o->uid)), QStringList{QString::number(kim10.uid)});
    Q_UNUSED(fiz9);
}

TEST_F(OgrenciEditTest, EklemeEkraniAcikKalirVeKopyalariVerir)
{
    auto c = controller();
    // The fields are emptied after each add, so every pass fills in grade, branch, number and name
    // again.
    for (int i = 1; i <= 3; ++i) {
        c->sinifDegisti(QStringLiteral("9"));
        c->subeDegisti(QStringLiteral("b"));
        c->numaraDegisti(QString::number(100 + i));
        c->adDegisti(QStringLiteral("Ogrenci %1").arg(i));
        c->onEkle();
        EXPECT_TRUE(c->adAlani.sessizDeger().isEmpty()) << "the fields empty for the next student";
    }
    c->onKapat();
    // The copies are handed over together on closing, not one by one, and they carry their stored
    // uids.
    const auto eklenen = sonuc.value<QList<OgrenciEntity>>();
    ASSERT_EQ(eklenen.size(), 3);
    for (const OgrenciEntity& o : eklenen)
        EXPECT_GT(o.uid, 0);
    // The branch was typed as a small b and stored as B.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || e || ':' || c FROM c ORDER BY c")), (QStringList{"9B:101", "9B:102", "9B:103"}));
    // Closing an add screen without adding hands back an empty list.
    sonuc = {};
    // Closing at once after loading is the same path with nothing collected.
    auto bos = controller();
    bos->onKapat();
    EXPECT_TRUE(sonuc.value<QList<OgrenciEntity>>().isEmpty());
}

// I and İ are two branches in every language: the form upper-cases a small
// i to İ and a small ı to I, and keeps capitals as typed.
TEST_F(OgrenciEditTest, KucukSubeTurkceHarflerleBuyur)
{
    const struct
    {
        const char16_t* yazilan;
        const char16_t* sube;
    } durumlar[] = {{u"i", u"\u0130"}, {u"\u0131", u"I"}, {u"I", u"I"}, {u"\u0130", u"\u0130"}};
    // The number rises by one for each of the 3 * 4 = 12 students. The database is not emptied
    // between them, so the number has to be unique, both to pass the check and to find the row
    // again.
    int numara = 100;
    for (const char* dil : {"en", "tr", "de"}) {
        DilBicimi::setDil(QString::fromLatin1(dil));
        for (const auto& d : durumlar) {
            SCOPED_TRACE(std::string(dil) + " " + QString::fromUtf16(d.yazilan).toStdString());
            auto c = controller();
            c->sinifDegisti(QStringLiteral("9"));
            c->subeDegisti(QString::fromUtf16(d.yazilan));
            // Compared as UTF-8 text, so that a failure prints readable letters.
            EXPECT_EQ(c->subeAlani.sessizDeger().toStdString(), QString::fromUtf16(d.sube).toStdString());
            c->numaraDegisti(QString::number(++numara));
            c->adDegisti(QStringLiteral("Ogrenci"));
            c->onEkle();
            EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || e FROM c WHERE c=%1").arg(numara)),
                      QStringList{QStringLiteral("9") + QString::fromUtf16(d.sube)});
        }
        // Typed into the screen's field, as the user types it.
        gezginAc();
        // A plain page lies below the screen, so the pop at the end has something to return to.
        gezgin->push(new Sayfa);
        auto* e = new OgrenciEditEkran;
        gezgin->push(e);
        // The screen loads in its own time, and keys typed before that could be overwritten by the
        // loaded values.
        ASSERT_TRUE(QTest::qWaitFor([e] { return e->controller()->isYuklendi(); }, 10000));
        QTest::keyClicks(e->subeAlani()->alan(), QStringLiteral("i"));
        EXPECT_EQ(e->subeAlani()->alan()->text().toStdString(), QStringLiteral("\u0130").toStdString());
        // The field and the record must agree; upper-casing only the shown text would store
        // something else.
        EXPECT_EQ(e->controller()->kayit.sube.toStdString(), QStringLiteral("\u0130").toStdString());
        gezgin->pop();
        bekle(5);
    }
    // The language is static state and would otherwise stay German for the tests that follow.
    DilBicimi::setDil(QString());
}

TEST_F(OgrenciEditTest, KaydetmedenKapatmaYanlisVerir)
{
    auto o = std::make_shared<OgrenciEntity>(ogrenci(QStringLiteral("Ali"), 10, 9));
    auto c = controller(o);
    c->adDegisti(QStringLiteral("Baska"));
    c->onKapat();
    EXPECT_EQ(sonuc, QVariant(false));
    // The form works on its own copy until the save, so giving up leaves the caller's object
    // untouched.
    EXPECT_EQ(o->adSoyad, QStringLiteral("Ali"));
}

TEST_F(OgrenciEditTest, EkranHataliGirdiyiMesajlariylaReddeder)
{
    OgrenciEditEkran* e = nullptr;
    ASSERT_NO_FATAL_FAILURE(ekranAc(e));
    EXPECT_EQ(e->baslikCubugu()->baslik()->text(), DilGenel::inst().yeniItem(Dil::inst().ogrenci()));
    const DilGenel& g = DilGenel::inst();
    struct Durum
    {
        const char* sube;
        // The message expected for this branch. Each of the four faults has its own wording or
        // names its own character.
        QString mesaj;
    };
    const Durum durumlar[] = {
        {"", g.bosBirakmayiniz()},
        {"A B", g.boslukBirakmayin()},
        {"A/B", g.itemKullanmayin(QStringLiteral("/"))},
        {"A\\B", g.itemKullanmayin(QStringLiteral("\\"))},
    };
    QTest::keyClicks(e->sinifAlani()->alan(), QStringLiteral("9x"));
    // The field drops the letter while it is being typed, so no message is needed for it.
    EXPECT_EQ(e->sinifAlani()->alan()->text(), QStringLiteral("9")) << "digits only";
    // Grade, number and name are filled once and stay, which leaves the branch as the only reason
    // for each refusal below.
    QTest::keyClicks(e->numaraAlani()->alan(), QStringLiteral("55"));
    QTest::keyClicks(e->adAlani()->alan(), QStringLiteral("Ali"));
    for (const Durum& d : durumlar) {
        // The previous row's text is still in the field, because a refused save does not empty it.
        e->subeAlani()->alan()->clear();
        QTest::keyClicks(e->subeAlani()->alan(), QString::fromUtf8(d.sube));
        e->baslikCubugu()->kaydetDugmesi()->click();
        EXPECT_EQ(e->subeAlani()->hataYazisi()->text(), d.mesaj) << d.sube;
        EXPECT_EQ(sunucu.toastlar.last(), g.gerekliAlanlariDoldurunuz());
    }
    // Four clicks on save have stored nothing.
    EXPECT_EQ(Veritabani::inst().ogrenci().kayitSayisi(), 0);
    e->subeAlani()->alan()->clear();
    QTest::keyClicks(e->subeAlani()->alan(), QStringLiteral("c"));
    EXPECT_EQ(e->subeAlani()->alan()->text(), QStringLiteral("C")) << "upper-cased as typed";
    e->baslikCubugu()->kaydetDugmesi()->click();
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || e || ':' || f FROM c")), QStringList{"9C:Ali"});
    // An update would have closed the screen here; an add leaves it on top for the next student.
    EXPECT_EQ(gezgin->ust(), e) << "the add screen stays open";
}

// Clicking either switch, in add and in edit mode, changes the record and
// keeps the switch: its change redraws the form while the switch is inside
// its own signal (with accessibility on, as a screen reader has it, the
// switch reports its new state after the redraw).
TEST_F(OgrenciEditTest, AnahtarlarTiklanincaFormdaKalir)
{
    // The handler asks each event for its object, as a screen reader would. If the redraw had
    // deleted the switch inside its own signal, the event would point to a dead widget.
    QAccessible::installUpdateHandler([](QAccessibleEvent* olay) { (void)olay->object(); });
    QAccessible::setActive(true);
    gezginAc();
    gezgin->push(new Sayfa);
    auto duzenlenen = std::make_shared<OgrenciEntity>(ogrenci(QStringLiteral("Ali"), 10, 9));
    for (const bool duzenleme : {false, true}) {
        SCOPED_TRACE(duzenleme ? "edit" : "add");
        auto* e = new OgrenciEditEkran;
        // An empty argument opens the form for adding, a student inside the argument opens it for
        // editing.
        gezgin->push(e, duzenleme ? QVariant::fromValue(OgrenciEditControllerArgument{duzenlenen}) : QVariant());
        ASSERT_TRUE(QTest::qWaitFor([e] { return e->controller()->isYuklendi(); }, 10000));
        for (const char* ad : {"uyariNotu", "sabit"}) {
            // Both switches start off, so the first click turns them on and the second off again.
            for (const bool beklenen : {true, false}) {
                auto* anahtar = e->findChild<SwitchAyarWidget*>(QLatin1String(ad));
                ASSERT_NE(anahtar, nullptr) << ad;
                QTest::mouseClick(anahtar->anahtar(), Qt::LeftButton);
                bekle(5);
                // The switch is looked up anew after the redraw. The same pointer shows that the
                // widget was kept, not replaced by one of the same name.
                auto* sonra = e->findChild<SwitchAyarWidget*>(QLatin1String(ad));
                EXPECT_EQ(sonra, anahtar) << ad << ": the switch is kept, not drawn anew";
                EXPECT_EQ(anahtar->deger(), beklenen) << ad;
                const OgrenciEntity& k = e->controller()->kayit;
                // The record must follow the switch, and the name decides which of its two flags
                // is read.
                EXPECT_EQ(QByteArray(ad) == "uyariNotu" ? k.isUyariNotuEkle() : k.isSinavlardaSabit(), beklenen) << ad;
            }
        }
        gezgin->pop();
        bekle(5);
    }
    // Accessibility and its handler belong to the whole process, so both are undone for later
    // tests.
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

} // namespace

// A name pasted with a line ending or decomposed letters, and a branch with
// a decomposed letter, are saved composed and on one line.
TEST_F(OgrenciEditTest, AdVeSubeSaklandigiBicimdeKaydedilir)
{
    auto c = controller();
    // Number, grade and branch are valid from here on, so the first save can fail only over the
    // name.
    c->numaraDegisti(QStringLiteral("7"));
    c->sinifDegisti(QStringLiteral("9"));
    c->subeDegisti(QStringLiteral("c\u0327"));
    c->adDegisti(QStringLiteral("\u200E"));
    c->onEkle();
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().gerekliAlanlariDoldurunuz()) << "a mark alone is no name";
    EXPECT_TRUE(c->eklenenler.isEmpty());
    // The refused save kept the other fields, so only the name is set again. The line ending of
    // two characters becomes one blank and the trailing mark disappears.
    c->adDegisti(QStringLiteral("S\u0327u\u0308kran\r\nC\u0327elik\u200E"));
    c->onEkle();
    ASSERT_EQ(c->eklenenler.size(), 1);
    EXPECT_EQ(c->eklenenler.first().adSoyad, QStringLiteral("\u015E\u00FCkran \u00C7elik"));
    // sqlite3 counts characters: the composed forms.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT f || ':' || length(f) || ':' || d || e || ':' || length(e) FROM c")),
              QStringList{QStringLiteral("\u015E\u00FCkran \u00C7elik:12:9\u00C7:1")});
}
