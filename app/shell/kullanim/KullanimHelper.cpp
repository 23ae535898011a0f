/*
 * Builds the getting-started checklist from live answers: the functions in one shared
 * KullanimOrtami tell whether a table has rows, whether the interface is Turkish and how digits
 * are written. setOrtam has to run before getListe or isGoster for real answers; until then the
 * tables count as empty, the language as not Turkish, and digits stay plain.
 */
#include "shell/kullanim/KullanimHelper.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/db/DersDbTablo.h"
#include "foundation/db/OgrenciDbTablo.h"
#include "foundation/db/PlanDagilimDbTablo.h"
#include "foundation/db/PlanDbTablo.h"
#include "foundation/db/SalonDbTablo.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <QRegularExpression>

namespace {

// The one environment that the functions here share, created at first use and returned by
// reference so that setOrtam can replace it.
KullanimOrtami& ortamNesnesi()
{
    static KullanimOrtami ortam;
    return ortam;
}

// An unbound function counts as "no data" instead of being called, which would throw.
bool veriVar(const QString& tablo)
{
    const auto& f = ortamNesnesi().isVeriMevcut;
    return f && f(tablo);
}

GerceklesmeDurumType tabloDurumu(const QString& tablo)
{
    return veriVar(tablo) ? GerceklesmeDurumType::yapildi : GerceklesmeDurumType::yapilmadi;
}

// Step 3 becomes "3)", and the whole text then goes through the numeral function if one is bound.
QString etiket(int sira)
{
    const QString metin = QString::number(sira) + QStringLiteral(")");
    const auto& f = ortamNesnesi().toStringDil;
    return f ? f(metin) : metin;
}

// The how-to videos are addresses of the build, kept in the configuration.
QString video(const char* anahtar)
{
    // "salon" reads the key kullanim.video.salon.
    return Yapilandirma::inst().metin(QStringLiteral("kullanim.video.") + QLatin1String(anahtar));
}

KullanimData alt(const QString& ad, int ogreticiId)
{
    KullanimData veri;
    veri.ad = ad;
    veri.ogreticiId = ogreticiId;
    return veri;
}

} // namespace

void KullanimHelper::setOrtam(KullanimOrtami ortam)
{
    // Replaces the whole set: a function left empty in the new one is unbound, even if it was
    // bound before.
    ortamNesnesi() = std::move(ortam);
}

const KullanimOrtami& KullanimHelper::ortam()
{
    return ortamNesnesi();
}

// The shared text helpers, so that the guide's titles follow the language's case rules.
QString KullanimHelper::cumleninIlkHarfiniBuyut(const QString& metin)
{
    return StringExtension::cumleninIlkHarfiniBuyut(metin);
}

QString KullanimHelper::kelimelerinIlkHarfiniBuyut(const QString& metin)
{
    return StringExtension::kelimelerinIlkHarfiniBuyut(metin);
}

// States are read anew at each call, so a list already handed out does not change when records are
// added.
QList<KullanimData> KullanimHelper::getListe()
{
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    const bool turkce = ortamNesnesi().isTurkce && ortamNesnesi().isTurkce();
    // Every step and way in sentence case, as the rest of the program; the
    // ways keep the tables' own letters ("Excel" stays a name).
    const QString eokul = QStringLiteral("E-Okuldan ekle");
    const QString excel = g.exceldenEkle();
    const QString manuel = g.manuelEkle();

    QList<KullanimData> liste;
    auto ekle = [&](int sira, const QString& ad, GerceklesmeDurumType durum, int ogreticiId, const char* videoAnahtari,
                    QList<KullanimData> altlar) {
        KullanimData veri;
        // Ids match the entries of a downloaded how-to list, which take our states.
        veri.id = sira;
        veri.siraAd = etiket(sira);
        veri.ad = ad;
        veri.durum = durum;
        veri.ogreticiId = ogreticiId;
        if (videoAnahtari)
            veri.videoUrl = video(videoAnahtari);
        veri.altGruplar = std::move(altlar);
        liste.append(veri);
    };

    ekle(1, cumleninIlkHarfiniBuyut(g.itemOlustur(d.salon())), tabloDurumu(SalonDbTablo::tablo), 170, "salon", {});

    QList<KullanimData> ogrenciAlt;
    // The e-Okul way is added for Turkish only and leads to tour 199 under both students and
    // courses.
    if (turkce)
        ogrenciAlt << alt(eokul, 199);
    ogrenciAlt << alt(excel, 191) << alt(manuel, 190);
    // A step with several ways passes tour 0 and no video; the tour ids sit on its ways.
    ekle(2, cumleninIlkHarfiniBuyut(g.itemEkle(d.ogrenci())), tabloDurumu(OgrenciDbTablo::tablo), 0, nullptr, ogrenciAlt);

    QList<KullanimData> dersAlt;
    if (turkce)
        dersAlt << alt(eokul, 199);
    dersAlt << alt(manuel, 189);
    ekle(3, cumleninIlkHarfiniBuyut(g.itemEkle(d.ders())), tabloDurumu(DersDbTablo::tablo), 0, nullptr, dersAlt);

    // No table is asked for teachers or for the reports below, so neither is marked done here.
    ekle(4, cumleninIlkHarfiniBuyut(g.itemEkle(d.ogretmen())), GerceklesmeDurumType::bilinmiyor, 0, nullptr,
         {alt(excel, 197), alt(manuel, 195)});
    ekle(5, cumleninIlkHarfiniBuyut(g.itemOlustur(d.plan())), tabloDurumu(PlanDbTablo::tablo), 194, "plan", {});
    ekle(6, g.raporlariGoruntule(), GerceklesmeDurumType::bilinmiyor, 200, "rapor", {});
    return liste;
}

// Looks at the seat table, while step 5 looks at the plan table: with a plan saved but no seats,
// step 5 is done and this still returns true.
bool KullanimHelper::isGoster()
{
    return !veriVar(PlanDagilimDbTablo::tablo);
}
