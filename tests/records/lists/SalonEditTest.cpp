/*
 * Drives the hall form on two levels: the controller alone, through the calls its fields would
 * make, and the whole screen, through typed keys and clicks. Changes to the block count reshape
 * the record's block list and the capacity, and saving either stores the hall and closes with a
 * result or leaves a toast and stores nothing. The tests read the outcome from the shared
 * database, the toasts and the value handed to the close callback. Branch names get most of the
 * attention, since they are normalised before they are judged, compared and stored.
 */
#include "records/KayitTestOrtam.h"

#include "foundation/util/DilBicimi.h"
#include "languages/AdliSablon.h"
#include "languages/Dil.h"
#include "languages/DilBase.h"
#include "languages/DilGenel.h"
#include "records/halls/BlokWidget.h"
#include "records/liste/AlanKurallari.h"
#include "records/halls/SalonEditController.h"
#include "records/halls/SalonEditEkran.h"
#include "records/liste/EditBaslikCubugu.h"
#include "shell/parts/FormAlani.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class SalonEditTest : public KayitTestOrtam
{
protected:
    // Without an argument the form adds a new hall; with one it edits or clones the hall inside.
    // The close callback captures the fixture, so the controller must not outlive the test.
    std::unique_ptr<SalonEditController> controller(std::optional<SalonEditControllerArgument> arg = std::nullopt)
    {
        auto c = std::make_unique<SalonEditController>();
        // The argument has to be in place before yukle(), which fills the form from it.
        c->arguman = arg;
        c->kapat = [this](const QVariant& s) { sonuc = s; };
        c->yukle();
        return c;
    }
    static QString bloklar(const SalonEditController& c)
    {
        // Desk counts in block order, so "6,4" also proves which block kept its own count.
        QStringList l;
        for (const SalonBlokEntity& b : c.kayit.bloklar)
            l << QString::number(b.siraSayisi);
        return l.join(QLatin1Char(','));
    }
    // Stays invalid until the form closes, which lets a test tell a refused save from a finished
    // one.
    QVariant sonuc;
};

TEST_F(SalonEditTest, BlokSayisiDegisinceBloklarEslesir)
{
    auto c = controller();
    // Each new block starts with the default of 6 desks, so three blocks hold 18.
    c->blokSayisiDegisti(QStringLiteral("3"));
    EXPECT_EQ(bloklar(*c), QStringLiteral("6,6,6"));
    EXPECT_EQ(c->kapasite.sessizDeger(), 18);
    // Block indexes start at 0: this changes the second block. Growing to five then appends blocks
    // of 6 behind it, and shrinking to two cuts from the end, so the 4 survives both.
    c->blokSiraDegisti(1, QStringLiteral("4"));
    c->blokSayisiDegisti(QStringLiteral("5"));
    EXPECT_EQ(bloklar(*c), QStringLiteral("6,4,6,6,6")) << "kept blocks keep their desks";
    c->blokSayisiDegisti(QStringLiteral("2"));
    EXPECT_EQ(bloklar(*c), QStringLiteral("6,4"));
    // The common desk count overwrites the blocks' own counts, the 4 included.
    c->siraAdediDegisti(QStringLiteral("8"));
    EXPECT_EQ(bloklar(*c), QStringLiteral("8,8"));
    EXPECT_EQ(SalonAyar().varsayilanSiraAdedi(), 8) << "stored as the default";
    c->blokSayisiDegisti(QStringLiteral("0"));
    EXPECT_EQ(bloklar(*c), QString());
    EXPECT_EQ(c->kapasite.sessizDeger(), 0);
    // An emptied field counts as no blocks, the state a user passes through while retyping the
    // number.
    c->blokSayisiDegisti(QString());
    EXPECT_TRUE(c->kayit.bloklar.isEmpty());
}

TEST_F(SalonEditTest, UstSinirAsilincaMesajVeKayitYok)
{
    auto c = controller();
    c->sinifDegisti(QStringLiteral("9"));
    c->subeDegisti(QStringLiteral("A"));
    // The list is cut to the limit while the typed text stays over it. That is why the save below
    // is refused although the record itself holds a permitted number of blocks.
    c->blokSayisiDegisti(QStringLiteral("100000"));
    EXPECT_EQ(c->kayit.bloklar.size(), SalonEditController::enFazlaBlok) << "no hundred thousand blocks";
    const auto hata = SalonEditController::blokSayisiKurali(QStringLiteral("100000"));
    // The rule answers with no value when the text is fine, so it is asserted before the message
    // is read through it.
    ASSERT_TRUE(hata);
    EXPECT_TRUE(hata->startsWith(DilGenel::inst().itemGecersiz(Dil::inst().blokSayisi())));
    c->onEkle();
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().gerekliAlanlariDoldurunuz());
    EXPECT_EQ(Veritabani::inst().salon().kayitSayisi(), 0);
    // A block's own desk count is held to the bound with the message.
    c->blokSayisiDegisti(QStringLiteral("2"));
    // Here the excess is cut and reported by a toast at once, without waiting for a save.
    c->blokSiraDegisti(0, QStringLiteral("99999"));
    EXPECT_EQ(c->kayit.bloklar.first().siraSayisi, SalonEditController::enFazlaSira);
    EXPECT_EQ(sunucu.toastlar.last(), *SalonEditController::siraSayisiKurali(QStringLiteral("99999")));
    EXPECT_FALSE(SalonEditController::siraSayisiKurali(QStringLiteral("0"))) << "a block may have no desks";
}

TEST_F(SalonEditTest, KlonKonumVeBloklariAlirKaynakDegismez)
{
    auto kaynak = std::make_shared<SalonEntity>();
    kaynak->sinif = 9;
    kaynak->sube = QStringLiteral("A");
    kaynak->konum = QStringLiteral("Kat 2");
    for (int i : {5, 7}) {
        SalonBlokEntity b;
        // The block number is taken before the append, so the blocks get 0 and 1, as the "0:5" and
        // "1:7" rows show later.
        b.blokNo = kaynak->bloklar.size();
        b.siraSayisi = i;
        kaynak->bloklar.append(b);
    }
    ASSERT_TRUE(Veritabani::inst().salon().ekle(*kaynak));
    // The first member asks for a clone: the form opens in add mode, takes location and blocks
    // from the source, and leaves grade and branch empty because these two make up the hall's
    // name.
    auto c = controller(SalonEditControllerArgument{true, kaynak});
    EXPECT_FALSE(c->isDuzenleme.sessizDeger());
    EXPECT_TRUE(c->sinifAlani.sessizDeger().isEmpty());
    EXPECT_TRUE(c->subeAlani.sessizDeger().isEmpty());
    EXPECT_EQ(c->konumAlani.sessizDeger(), QStringLiteral("Kat 2"));
    EXPECT_EQ(bloklar(*c), QStringLiteral("5,7"));
    // Without a grade: invalid.
    c->subeDegisti(QStringLiteral("B"));
    c->onEkle();
    EXPECT_EQ(Veritabani::inst().salon().kayitSayisi(), 1);
    c->sinifDegisti(QStringLiteral("9"));
    c->onEkle();
    // The close value of an add is the list of inserted halls. Had the form not closed, the list
    // would be empty and the next line would stop the test.
    const auto eklenen = sonuc.value<QList<SalonEntity>>();
    ASSERT_EQ(eklenen.size(), 1) << "a clone closes after its insert";
    EXPECT_EQ(eklenen.first().ad(), QStringLiteral("9B"));
    // Both halls own block rows under their own uid. The source's rows are read again to show that
    // the clone copied them and did not take them over.
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || ':' || e FROM l WHERE c=%1 ORDER BY d").arg(kaynak->uid)),
              (QStringList{"0:5", "1:7"}));
    EXPECT_EQ(sqlite3(QStringLiteral("SELECT d || ':' || e FROM l WHERE c=%1 ORDER BY d").arg(eklenen.first().uid)),
              (QStringList{"0:5", "1:7"}));
}

TEST_F(SalonEditTest, BaskaSalonunAdiReddedilirKendiAdiKabul)
{
    // The toast is compared with an English sentence below, so the language is fixed first.
    DilGenel::inst().setDilFromJson(*DilBase::getDosyaIcerik(QStringLiteral("en"), DilType::genel));
    SalonEntity diger;
    diger.sinif = 10;
    diger.sube = QStringLiteral("A");
    ASSERT_TRUE(Veritabani::inst().salon().ekle(diger));
    auto s = std::make_shared<SalonEntity>();
    s->sinif = 9;
    s->sube = QStringLiteral("A");
    ASSERT_TRUE(Veritabani::inst().salon().ekle(*s));
    auto c = controller(SalonEditControllerArgument{false, s});
    // Grade 10 with the unchanged branch A gives 10A, which belongs to the other hall.
    c->sinifDegisti(QStringLiteral("10"));
    c->onGuncelle();
    // The hall's name as typed, not lower-cased by the sentence's capitalisation.
    EXPECT_EQ(sunucu.toastlar.last(), QStringLiteral("10A already exists."));
    EXPECT_FALSE(sonuc.isValid());
    // Back to 9A, which is stored already, but by this very hall, so the name check has to pass
    // over the edited record.
    c->sinifDegisti(QStringLiteral("9"));
    c->konumDegisti(QStringLiteral("Zemin"));
    c->onGuncelle();
    EXPECT_EQ(sonuc, QVariant(true));
    // The caller's shared entity receives the saved values, so a list that holds it needs no
    // reload to show them.
    EXPECT_EQ(s->konum, QStringLiteral("Zemin"));
}

TEST_F(SalonEditTest, EkrandaSiraResimleriVeKapasite)
{
    SalonEditEkran* e = nullptr;
    // A fatal failure inside ekranAc() leaves only that function, so it is checked here before the
    // pointer is used.
    ASSERT_NO_FATAL_FAILURE(ekranAc(e));
    // The field may already show a number, and typed keys would be added to it.
    e->blokSayisiAlani()->alan()->clear();
    QTest::keyClicks(e->blokSayisiAlani()->alan(), QStringLiteral("3"));
    EXPECT_EQ(e->blokAlanlari().size(), 3);
    // Three blocks of 6 desks each draw 18 pictures.
    EXPECT_EQ(e->siraResmiSayisi(), 18);
    // Each block column is a widget of its own class, with its field and pictures.
    const QList<BlokWidget*> bloklar = e->duzen()->findChildren<BlokWidget*>();
    ASSERT_EQ(bloklar.size(), 3);
    EXPECT_EQ(bloklar.at(2)->alan(), e->blokAlanlari().at(2));
    EXPECT_EQ(bloklar.at(2)->siraResmiSayisi(), 6);
    EXPECT_TRUE(e->kapasiteYazisi()->text().contains(QStringLiteral("18")));
    e->blokAlanlari().at(2)->clear();
    QTest::keyClicks(e->blokAlanlari().at(2), QStringLiteral("2"));
    // Two blocks of 6 and one of 2 make 14.
    EXPECT_EQ(e->siraResmiSayisi(), 14);
    // This pointer was fetched before the typing, so the block redraws its pictures in place. The
    // pointers are not used after the block count is typed anew below.
    EXPECT_EQ(bloklar.at(2)->siraResmiSayisi(), 2);
    e->blokSayisiAlani()->alan()->clear();
    QTest::keyClicks(e->blokSayisiAlani()->alan(), QStringLiteral("100000"));
    // The number is typed key by key and the form follows each step, so the limit is what keeps
    // the final drawing bounded.
    EXPECT_LE(e->siraResmiSayisi(), SalonEditController::enFazlaBlok * SalonEditController::enFazlaSira);
    EXPECT_TRUE(e->blokSayisiAlani()->hataYazisi()->isHidden()) << "nothing is said while typing";
    // The event is sent straight to the field, so the check does not depend on the test window
    // holding the real focus.
    QFocusEvent cikis(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e->blokSayisiAlani()->alan(), &cikis);
    EXPECT_FALSE(e->blokSayisiAlani()->hataYazisi()->isHidden()) << "said once the field is left";
    QTest::keyClicks(e->sinifAlani()->alan(), QStringLiteral("9"));
    // The blank reaches the field and is refused at the save, with a message at the branch.
    QTest::keyClicks(e->subeAlani()->alan(), QStringLiteral("a b"));
    e->baslikCubugu()->kaydetDugmesi()->click();
    EXPECT_EQ(e->subeAlani()->hataYazisi()->text(), DilGenel::inst().boslukBirakmayin());
    EXPECT_EQ(Veritabani::inst().salon().kayitSayisi(), 0);
}

// A hall of many blocks: the blocks scroll sideways in their own frame once
// they are wider than the window, and the fields at the form's end (branch,
// block count) stay inside the window with their messages.
TEST_F(SalonEditTest, CokBlokluSalondaAlanlarPenceredeKalir)
{
    SalonEditEkran* e = nullptr;
    ASSERT_NO_FATAL_FAILURE(ekranAc(e, QSize{1024, 700}));
    // Save with the branch empty: its message shows.
    e->baslikCubugu()->kaydetDugmesi()->click();
    QWidget* pencere = e->window();
    const struct
    {
        // Window width, typed block count, blocks expected after the limit, whether the count's
        // message shows, and whether the block frame has to scroll. Ten blocks fit at 1024 pixels
        // but not at 640.
        int genislik;
        const char* sayi;
        int bloklar;
        bool blokHatasi;
        bool kayar;
    } durumlar[] = {{1024, "10", 10, false, false},
                    {1024, "20", 20, false, true},
                    {1024, "100000", SalonEditController::enFazlaBlok, true, true},
                    {640, "10", 10, false, true}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.genislik) + " px, " + d.sayi);
        pencere->resize(d.genislik, 700);
        QLineEdit* blok = e->blokSayisiAlani()->alan();
        blok->setFocus();
        blok->clear();
        QTest::keyClicks(blok, QString::fromLatin1(d.sayi));
        QFocusEvent cikis(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(blok, &cikis);
        // Resizing and redrawing settle through the event loop, and positions read before that
        // would be the old ones.
        bekle(50);
        // A window does not shrink below its minimum size. If the blocks widened that minimum, the
        // 640 case would fail here.
        ASSERT_EQ(pencere->width(), d.genislik);
        ASSERT_EQ(e->blokAlanlari().size(), d.bloklar);
        QList<QWidget*> parcalar{e->subeAlani()->alan(), e->subeAlani()->hataYazisi(), blok};
        if (d.blokHatasi)
            parcalar << e->blokSayisiAlani()->hataYazisi();
        for (QWidget* p : parcalar) {
            ASSERT_TRUE(p->isVisible()) << p->objectName().toStdString();
            // Positions are mapped into the window's coordinates, since each part knows only its
            // place within its own parent.
            const QRect r(p->mapTo(pencere, QPoint(0, 0)), p->size());
            EXPECT_TRUE(pencere->rect().contains(r))
                << p->metaObject()->className() << " at " << r.x() << "," << r.y() << " " << r.width() << "x"
                << r.height();
        }
        auto* kaydirma = e->duzen()->findChild<QScrollArea*>();
        ASSERT_TRUE(kaydirma) << "the blocks have a frame of their own";
        // A maximum above 0 means that the blocks are wider than the frame showing them.
        EXPECT_EQ(kaydirma->horizontalScrollBar()->maximum() > 0, d.kayar);
        EXPECT_EQ(kaydirma->horizontalScrollBar()->isVisible(), d.kayar);
        // The right edge of the frame itself must lie inside the window; only its content may run
        // beyond.
        EXPECT_LE(kaydirma->mapTo(pencere, QPoint(kaydirma->width(), 0)).x(), pencere->width());
    }
}

} // namespace

// A branch with a decomposed letter names the hall of the composed one; a
// pasted tab is a blank, refused like one.
// I and İ are two branches in every language: a small i typed is İ, a
// small ı is I, and each is told apart from the hall of the other.
TEST_F(SalonEditTest, KucukSubeTurkceHarflerleBuyur)
{
    const struct
    {
        const char16_t* yazilan;
        const char16_t* alan; // the field and the stored branch
        bool kaydedilir;      // 10I is stored already
    } durumlar[] = {
        {u"i", u"\u0130", true},
        {u"\u0131", u"I", false},
        {u"I", u"I", false},
        {u"\u0130", u"\u0130", true},
    };
    // Upper-casing by the rules of English or German would turn i into I, so the same four inputs
    // run under three languages and must give the same branches.
    for (const char* dil : {"en", "tr", "de"}) {
        DilBicimi::setDil(QString::fromLatin1(dil));
        for (const auto& d : durumlar) {
            SCOPED_TRACE(std::string(dil) + " " + QString::fromUtf16(d.yazilan).toStdString());
            // Each case starts from an empty database holding 10I alone, so the count afterwards
            // is 2 for a saved hall and 1 for a refused one. A typed small ı becomes I, meets 10I
            // and is refused.
            ASSERT_TRUE(Veritabani::inst().tumVerileriSil());
            SalonEntity diger;
            diger.sinif = 10;
            diger.sube = QStringLiteral("I");
            ASSERT_TRUE(Veritabani::inst().salon().ekle(diger));
            auto c = controller();
            c->sinifDegisti(QStringLiteral("10"));
            c->subeDegisti(QString::fromUtf16(d.yazilan));
            c->blokSayisiDegisti(QStringLiteral("1"));
            EXPECT_EQ(c->subeAlani.sessizDeger().toStdString(), QString::fromUtf16(d.alan).toStdString());
            c->onEkle();
            EXPECT_EQ(Veritabani::inst().salon().kayitSayisi(), d.kaydedilir ? 2 : 1);
            if (d.kaydedilir) {
                EXPECT_EQ(sqlite3(QStringLiteral("SELECT d FROM k WHERE a<>%1").arg(diger.uid)),
                          QStringList{QString::fromUtf16(d.alan)});
            }
        }
    }
    // The language setting is static and would carry over into later tests.
    DilBicimi::setDil(QString());
}

TEST_F(SalonEditTest, SubeSaklandigiBicimdeDenetlenir)
{
    SalonEntity diger;
    diger.sinif = 9;
    diger.sube = QStringLiteral("\u00C7");
    ASSERT_TRUE(Veritabani::inst().salon().ekle(diger));
    auto c = controller();
    c->sinifDegisti(QStringLiteral("9"));
    // A plain C followed by a combining cedilla. Composed, it equals the stored branch; compared
    // as typed, it would pass as a second hall.
    c->subeDegisti(QStringLiteral("C\u0327"));
    c->blokSayisiDegisti(QStringLiteral("1"));
    c->onEkle();
    EXPECT_EQ(sunucu.toastlar.last(), adliSablon([](const QString& s) { return DilGenel::inst().itemZatenMevcut(s); }, QStringLiteral("9\u00C7")));
    EXPECT_EQ(Veritabani::inst().salon().kayitSayisi(), 1);
    // The branch rule itself refuses a tab or a line ending, even at the end of the text.
    EXPECT_EQ(AlanKurallari::sube(QStringLiteral("A\tB")), DilGenel::inst().boslukBirakmayin());
    EXPECT_EQ(AlanKurallari::sube(QStringLiteral("B\n")), DilGenel::inst().boslukBirakmayin());
    // A field judged as it would be stored: blanks or invisible characters
    // alone fill none; with a letter beside them it is filled.
    const struct
    {
        const char* ad;
        std::u16string_view metin;
        bool bos;
    } durumlar[] = {
        {"empty", u"", true},
        {"blanks", u" \t ", true},
        {"a zero-width space", u"\u200B", true},
        {"a soft hyphen, a word joiner and a byte-order mark", u"\u00AD\u2060\uFEFF", true},
        {"a left-to-right mark", u"\u200E", true},
        {"an isolate pair", u"\u2068\u2069", true},
        {"a letter with a mark", u"B\u200E", false},
        {"a zero-width joiner alone, which joins nothing", u"\u200D", true},
        {"a Hangul filler", u"\u3164", true},
        {"a Braille blank", u"\u2800", true},
        {"a Braille letter", u"\u2801", false},
    };
    for (const auto& d : durumlar) {
        const QString metin = QString::fromUtf16(d.metin.data(), d.metin.size());
        // The rule answers with a message for an empty field and with no value for a filled one.
        const std::optional<QString> bos = d.bos ? std::optional(DilGenel::inst().bosBirakmayiniz()) : std::nullopt;
        EXPECT_EQ(AlanKurallari::bos(metin), bos) << d.ad;
        if (d.bos) {
            // Emptiness is judged before inner blanks: a text of blanks alone gets the message for
            // an empty field, not the one for a blank in the branch.
            EXPECT_EQ(AlanKurallari::sube(metin), bos) << d.ad;
        }
    }
    EXPECT_EQ(AlanKurallari::sube(QStringLiteral("B\u200E")), std::nullopt);
    // A hall of an invisible branch is not stored as one of an empty branch.
    c->sinifDegisti(QStringLiteral("10"));
    c->subeDegisti(QStringLiteral("\u200B\u200E"));
    c->onEkle();
    EXPECT_EQ(sunucu.toastlar.last(), DilGenel::inst().gerekliAlanlariDoldurunuz());
    // Still the one hall stored at the start; neither refused save added a row.
    EXPECT_EQ(Veritabani::inst().salon().kayitSayisi(), 1);
}
