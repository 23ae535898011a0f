/*
 * Keeps the exam papers of one plan: reads them from the plan's folders, lets the user add, change
 * and delete them, and starts the production of the hall files. init loads seats, students and
 * courses, then initKagitlar builds planKagitlari from disk. The user actions change files first
 * and then have the folders read again, which replaces the records, so a record fetched earlier is
 * no longer the listed one. Choices and the special paper's editor go through the callbacks set
 * with setArayuz. The queries about students, classes and missing papers work on the loaded lists.
 */
#include "reports/papers/SinavKagitlariServis.h"

#include "foundation/db/Veritabani.h"
#include "foundation/files/DosyaHatasi.h"
#include "foundation/files/FileHelper.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/util/SayiExtension.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "foundation/util/UniqIdHelper.h"
#include "languages/AdliSablon.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/papers/KagitCizici.h"
#include "reports/papers/KagitUretimi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {
// One set of callbacks serves every instance of the service. It is built on first use and its
// members may be empty, so callers test a callback before they run it.
SinavKagitlariServis::Arayuz& arayuz()
{
    static SinavKagitlariServis::Arayuz a;
    return a;
}

const QString kPdf = QStringLiteral("pdf");

// A folder of a new paper that did not exist before: the numbers restart
// from the data base's ids, not from the folders, so after the clock was set
// back a number may name another paper's folder, which is never taken.
QString yeniAltKlasor(const QString& ust)
{
    const QDir dizin(ust);
    // mkdir fails for a name already there, so a true result proves that the folder is new. A
    // taken name moves on to the next id, at most 1000 times; a failure with nothing at that name,
    // such as a missing write permission, would only repeat and is thrown at once.
    for (int deneme = 0; deneme < 1000; ++deneme) {
        const QString ad = QString::number(UniqIdHelper::getUniqueInt());
        // errno is cleared here and copied right after the call, since the checks that follow may
        // change it; a 0 then means that the system gave no reason.
        errno = 0;
        if (dizin.mkdir(ad))
            return dizin.filePath(ad) + QLatin1Char('/');
        const int kod = errno;
        // A link to nowhere does not "exist", yet it holds the name.
        const QFileInfo yer(dizin.filePath(ad));
        if (!yer.exists() && !FileHelper::isLink(yer))
            throw DosyaHatasi(QStringLiteral("Cannot create the folder %1: %2")
                                  .arg(dizin.filePath(ad), kod != 0 ? QString::fromLocal8Bit(std::strerror(kod))
                                                                    : QStringLiteral("no reason given")),
                              kod, kod != 0);
    }
    throw DosyaHatasi(QStringLiteral("No free folder name in %1").arg(ust));
}

// Entries of a folder in name order, so that every machine deals the same
// versions in the same order. A link is no paper and no version: it may
// point at the user's own files, which a delete must never reach.
QFileInfoList girdiler(const QString& klasor, QDir::Filters filtre)
{
    QFileInfoList liste = QDir(klasor).entryInfoList(filtre | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    liste.removeIf([](const QFileInfo& bilgi) { return FileHelper::isLink(bilgi); });
    return liste;
}

// The suffix is compared with case, so a.pdf counts and a.PDF does not; _dosyalariEkle gives its
// copies exactly this ending.
bool isPdf(const QFileInfo& bilgi)
{
    return bilgi.isFile() && bilgi.suffix() == kPdf;
}

QString sinifAdi(const OgrenciEntity& o)
{
    return QString::number(o.sinif) + o.sube;
}

// A finished future for the paths that end without waiting, so that callers can chain on each
// return alike.
QFuture<void> bitti()
{
    return QtFuture::makeReadyFuture();
}
} // namespace

void SinavKagitlariServis::setArayuz(Arayuz a)
{
    arayuz() = std::move(a);
}

SinavKagitlariServis::SinavKagitlariServis(int isParcacigi)
    : _pdfIscisi(std::make_unique<ArkaplanPdf>(isParcacigi))
{
}

SinavKagitlariServis::~SinavKagitlariServis() = default;

// Must run before the queries and the paper actions, which work on the lists loaded here. The plan
// is set first because getDersKlasor builds its paths from plan.uid.
void SinavKagitlariServis::init(const PlanEntity& yeniPlan)
{
    plan = yeniPlan;
    dagilimlar.clear();
    dersler.clear();
    Veritabani& vt = Veritabani::inst();
    dagilimlar = vt.planDagilim().listeleFromPlan(plan.uid);
    // Only courses with a seat in the plan are kept; the set holds a course once however many
    // seats it has.
    QSet<qint64> dersIdleri;
    for (const PlanDagilimEntity& d : dagilimlar)
        dersIdleri.insert(d.dersUid);
    ogrenciler = vt.ogrenci().listele(false);
    for (const DersEntity& d : vt.ders().listele(false))
        if (dersIdleri.contains(d.uid))
            dersler.append(d);
    // By grade, then by name; the records in planKagitlari follow this course order.
    std::stable_sort(dersler.begin(), dersler.end(), [](const DersEntity& a, const DersEntity& b) {
        if (a.sinif != b.sinif)
            return a.sinif < b.sinif;
        return a.ad < b.ad;
    });
    initKagitlar();
}

// Drops the records and builds new ones from the folders. A version starts with its path and no
// pages, so it has to be rendered again before isCiftYon can find two pages. Whoever still holds a
// DersKagitlariPtr keeps the old record alive, but changes to it no longer reach the list.
void SinavKagitlariServis::initKagitlar()
{
    planKagitlari.kagitlar.clear();
    for (const DersEntity& ders : dersler) {
        auto genel = std::make_shared<DersKagitlari>();
        genel->ders = ders;
        // The general record goes in before the folder is read, because _ozelKlasorOku appends to
        // the same list and getGenelDersKagitlari returns the first record of a course. Its
        // versions are added afterwards through the shared pointer.
        planKagitlari.kagitlar.append(genel);
        const QString klasor = getDersKlasor(ders.uid);
        for (const QFileInfo& bilgi : girdiler(klasor, QDir::Files | QDir::Dirs)) {
            if (isPdf(bilgi))
                genel->kagitlar.append(KagitPdf{bilgi.absoluteFilePath(), {}});
            else if (bilgi.isDir())
                _ozelKlasorOku(bilgi.absoluteFilePath(), ders);
        }
    }
}

void SinavKagitlariServis::_ozelKlasorOku(const QString& klasor, const DersEntity& ders)
{
    DersOzelKagit ozel;
    ozel.klasorYol = klasor;
    if (QFileInfo(ozel.dosyaYol()).isFile()) {
        ozel.oku();
    } else {
        // An empty folder holds no paper. One with files but no data file
        // (left by an older version) is listed under its folder name, so
        // that the user can open or delete it.
        if (QDir(klasor).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            return;
        // Reached when the folder holds anything at all, even a single hidden or system entry.
        ozel.ad = QFileInfo(klasor).fileName();
    }
    auto kayit = std::make_shared<DersKagitlari>();
    kayit->ders = ders;
    kayit->dersOzelKagit = ozel;
    // Only files are asked for, so folders inside a special paper's folder are not searched.
    for (const QFileInfo& bilgi : girdiler(klasor, QDir::Files))
        if (isPdf(bilgi))
            kayit->kagitlar.append(KagitPdf{bilgi.absoluteFilePath(), {}});
    // The record is appended even without a PDF, so that a new special paper is listed before its
    // first file arrives.
    planKagitlari.kagitlar.append(kayit);
}

// For plan 7 and course 12 the path ends in 7/12. With isOzelDersKlasor each call makes another
// numbered folder below it, so it is asked for once per new paper, and a DosyaHatasi is thrown
// when none can be made.
QString SinavKagitlariServis::getDersKlasor(qint64 dersId, bool isOzelDersKlasor) const
{
    const QString dersKlasor = FileHelper::getKlasor(FileHelper::sinavKagitlari + QLatin1Char('/')
                                                     + QString::number(plan.uid) + QLatin1Char('/')
                                                     + QString::number(dersId));
    // A new paper's folder is one that did not exist: the ids count on from
    // the data base's newest, and a clock set back can hand out the name of
    // another paper's folder, which is never taken over.
    return isOzelDersKlasor ? yeniAltKlasor(dersKlasor) : dersKlasor;
}

// This folder lies beside the course folders of the plan. Those are named by number, so it is
// never one of them and initKagitlar does not read what it holds as papers.
QString SinavKagitlariServis::getYazilmisKagitlarKlasor() const
{
    return FileHelper::getKlasor(FileHelper::sinavKagitlari + QLatin1Char('/') + QString::number(plan.uid)
                                 + QStringLiteral("/kagitlar"));
}

// A special record takes new files into its own folder. For a general one the user chooses: 1 puts
// them into the course folder, 2 and 3 first create a special paper, for classes or for students.
// A null record, a cancel or an absent callback ends in a finished future.
QFuture<void> SinavKagitlariServis::kagitEkle(const DersKagitlariPtr& kayit)
{
    if (!kayit)
        return bitti();
    const QString dersKlasor = getDersKlasor(kayit->ders.uid);
    if (kayit->dersOzelKagit)
        return _dosyalariEkle(kayit->dersOzelKagit->klasorYol);

    std::optional<int> secim;
    if (arayuz().secimYap)
        secim = arayuz().secimYap(DilGenel::inst().itemSec(Dil::inst().sinavKagitlari()),
                                  {{1, DilGenel::inst().genel()},
                                   {2, Dil::inst().sinifaOzel()},
                                   {3, Dil::inst().ogrenciyeOzel()}},
                                  DilGenel::inst().iptal());
    if (!secim || (*secim != 1 && *secim != 2 && *secim != 3))
        return bitti();
    if (*secim == 1)
        return _dosyalariEkle(dersKlasor);

    if (!arayuz().ozelKagitDuzenle)
        return bitti();
    DersOzelKagit yeni;
    yeni.isSinif = *secim == 2;
    // The continuation works on copies, since the record behind kayit may have been replaced by
    // the time the dialog is answered.
    const DersEntity ders = kayit->ders;
    // The context object makes the continuation run on the application object's thread. It returns
    // a future of its own, so unwrap() flattens the nested result into one future that finishes
    // only after the files have been dealt with.
    return arayuz()
        .ozelKagitDuzenle(yeni, ders, *this)
        .then(QCoreApplication::instance(),
              [this, yeni, ders](std::optional<DersOzelKagit> cevap) mutable {
                  if (!cevap)
                      return bitti();
                  yeni.setKopya(*cevap);
                  try {
                      // The folder is made only after the dialog was confirmed, so a cancel leaves
                      // none behind. It has to exist before kaydet() stores the paper's data.
                      yeni.klasorYol = getDersKlasor(ders.uid, true);
                      yeni.kaydet();
                  } catch (const std::exception& e) {
                      HataMetni::goster(e, QStringLiteral("SinavKagitlariServis->kagitEkle"));
                      // The folder was made just now for this paper, and a
                      // refused data file leaves nothing in it: only the
                      // empty folder goes, never anything that was there.
                      if (!yeni.klasorYol.isEmpty() && !QDir().rmdir(yeni.klasorYol))
                          LogHelper::inst().ekle(QStringLiteral("Cannot remove the folder %1").arg(yeni.klasorYol),
                                                 QStringLiteral("SinavKagitlariServis->kagitEkle"));
                      initKagitlar();
                      return bitti();
                  }
                  // The new paper is read in before any file is chosen, so it is listed even if
                  // the file step ends early.
                  initKagitlar();
                  return _dosyalariEkle(yeni.klasorYol);
              })
        .unwrap();
}

// Checks and copies the chosen files one at a time, in the order of the selection; the first one
// refused ends the work. The target is either a course folder or a special paper's folder.
QFuture<void> SinavKagitlariServis::_dosyalariEkle(const QString& hedefKlasor)
{
    const auto uyar = [] {
        Dialoglar::goster({.baslik = DilGenel::inst().uyari(),
                           .mesaj = Dil::inst().sinavKagidiNasilOlmaliUyari(),
                           .olumluYazi = DilGenel::inst().tamam()});
    };
    // The note on what a paper should look like comes once per service object before the first
    // selection, and again when a file of another type is picked.
    if (!_isUyariGosterildi) {
        _isUyariGosterildi = true;
        uyar();
    }
    const QStringList secilenler = FileHelper::dosyaSecDialog(DosyaType::custom, true, {kPdf});
    for (const QString& yol : secilenler) {
        const QFileInfo bilgi(yol);
        // Only the last suffix is cut: deneme.v2.pdf gives deneme.v2, so the copy keeps its full
        // name.
        const QString taban = bilgi.completeBaseName();
        const QString uzanti = DosyaData::getDosyaUzantiNoktasiz(yol);
        if (uzanti != kPdf) {
            uyar();
            return bitti();
        }
        // An uploaded file is untrusted: one the rasteriser cannot open would
        // only fail later, at print time.
        QString neden;
        if (!KagitCizici::acilabilir(yol, &neden)) {
            LogHelper::inst().ekle(neden, QStringLiteral("SinavKagitlariServis->kagitEkle"));
            Dialoglar::goster({.baslik = DilGenel::inst().uyari(),
                               .mesaj = Dil::inst().itemPdfAcilamadi(bilgi.fileName()),
                               .olumluYazi = DilGenel::inst().tamam()});
            return bitti();
        }
        try {
            FileHelper::kopyala(yol, QDir(hedefKlasor).filePath(taban + QLatin1Char('.') + uzanti));
        } catch (const std::exception& e) {
            // A full disk asks for space; the paper is named.
            Bildirim::hata(HataMetni::logla(e, QStringLiteral("SinavKagitlariServis->kagitEkle"), true)
                           + QStringLiteral(" (") + bilgi.fileName() + QLatin1Char(')'));
            // Leaves the loop rather than the method, so that papers copied before the failure are
            // still read in below.
            break;
        }
    }
    initKagitlar();
    return bitti();
}

// The shared question before a delete, with the name in double quotes; kagitSil and onOzelDersSil
// touch nothing unless it returns true.
bool SinavKagitlariServis::_silOnayi(const QString& ad) const
{
    return Dialoglar::goster({.baslik = DilGenel::inst().uyari(),
                              .mesaj = adliSablon([](const QString& s) { return DilGenel::inst().itemSilinecek(s); },
                                                    QLatin1Char('"') + ad + QLatin1Char('"'))
                                       + QStringLiteral(". ")
                                       + DilGenel::inst().devamEtmekIstediginizdenEminMisiniz(),
                              .olumluYazi = DilGenel::inst().sil(),
                              .olumsuzYazi = DilGenel::inst().iptal()});
}

// The list is read again after a failure too, so it shows what is really on disk. The argument may
// be an element of the lists that initKagitlar clears, so it must not be used after that call.
void SinavKagitlariServis::kagitSil(const KagitPdf& kagit)
{
    if (!_silOnayi(kagit.ad()))
        return;
    try {
        FileHelper::silDosya(kagit.yol);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("SinavKagitlariServis->kagitSil"));
        Bildirim::hata(DilGenel::inst().islemGerceklestirilemedi());
    }
    initKagitlar();
}

// Deletes a whole special paper by its folder. A general record is refused, since it has no folder
// of its own: its versions lie in the course folder, next to the folders of the special papers.
void SinavKagitlariServis::onOzelDersSil(const DersKagitlariPtr& kayit)
{
    if (!kayit || !kayit->dersOzelKagit) {
        Bildirim::hata(Dil::inst().dersOzelKagitTanimliDegil());
        return;
    }
    if (!_silOnayi(kayit->dersOzelKagit->ad))
        return;
    try {
        FileHelper::klasoruBosalt(kayit->dersOzelKagit->klasorYol, false);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("SinavKagitlariServis->onOzelDersSil"));
        Bildirim::hata(DilGenel::inst().islemGerceklestirilemedi());
    }
    initKagitlar();
}

// The editor gets the current values, and the future finishes after the answer is stored or
// dropped. A cancel leaves both the record and its file as they were.
QFuture<void> SinavKagitlariServis::onOzelDersGuncelle(const DersKagitlariPtr& kayit)
{
    if (!kayit || !kayit->dersOzelKagit) {
        Bildirim::hata(Dil::inst().dersOzelKagitTanimliDegil());
        return bitti();
    }
    if (!arayuz().ozelKagitDuzenle)
        return bitti();
    return arayuz()
        .ozelKagitDuzenle(*kayit->dersOzelKagit, kayit->ders, *this)
        .then(QCoreApplication::instance(), [this, kayit](std::optional<DersOzelKagit> cevap) {
            if (!cevap)
                return;
            // The captured pointer keeps this record alive while the dialog is open, even if the
            // list was rebuilt meanwhile. What counts afterwards is the saved file, from which
            // initKagitlar makes a new record.
            kayit->dersOzelKagit->setKopya(*cevap);
            // On a failure the list is read again from the file, which kept its bytes.
            try {
                kayit->dersOzelKagit->kaydet();
            } catch (const std::exception& e) {
                HataMetni::goster(e, QStringLiteral("SinavKagitlariServis->onOzelDersGuncelle"));
            }
            initKagitlar();
        });
}

// Gives each student seated for the course once, sorted by number. Seats whose student is not
// among the loaded ones are passed over.
QList<OgrenciEntity> SinavKagitlariServis::getDersOgrencileri(const DersEntity& ders) const
{
    // Maps a uid to its position in ogrenciler, so that a seat finds its student without a search
    // through the whole list.
    QHash<qint64, qsizetype> dizin;
    for (qsizetype i = 0; i < ogrenciler.size(); ++i)
        dizin.insert(ogrenciler[i].uid, i);
    QList<OgrenciEntity> liste;
    QSet<qint64> eklenen;
    for (const PlanDagilimEntity& d : dagilimlar) {
        if (d.dersUid != ders.uid || eklenen.contains(d.ogrenciUid))
            continue;
        const auto it = dizin.constFind(d.ogrenciUid);
        if (it == dizin.constEnd())
            continue;
        eklenen.insert(d.ogrenciUid);
        liste.append(ogrenciler[*it]);
    }
    std::stable_sort(liste.begin(), liste.end(),
                     [](const OgrenciEntity& a, const OgrenciEntity& b) { return a.numara < b.numara; });
    return liste;
}

// Collects the distinct classes of the course's seated students, so two students of grade 9,
// branch A give one entry 9A. The order comes from SiralamaHelper, not from plain string
// comparison.
QStringList SinavKagitlariServis::getDersSiniflari(const DersEntity& ders) const
{
    QStringList siniflar;
    for (const OgrenciEntity& o : getDersOgrencileri(ders))
        if (!siniflar.contains(sinifAdi(o)))
            siniflar.append(sinifAdi(o));
    std::stable_sort(siniflar.begin(), siniflar.end(),
                     [](const QString& a, const QString& b) { return SiralamaHelper::compareTo(a, b) < 0; });
    return siniflar;
}

// True as soon as one version of a course seated in the hall has two pages or more, whichever
// version the students there receive. It counts rendered pages, so before the rendering it answers
// false.
bool SinavKagitlariServis::isCiftYon(const QList<PlanDagilimEntity>& salonDagilimlari) const
{
    QSet<qint64> dersIdleri;
    for (const PlanDagilimEntity& d : salonDagilimlari)
        dersIdleri.insert(d.dersUid);
    for (qint64 id : dersIdleri)
        for (const DersKagitlariPtr& k : planKagitlari.getDersKagitlari(id))
            for (const KagitPdf& pdf : k->kagitlar)
                if (pdf.sayfalar.size() >= 2)
                    return true;
    return false;
}

QString SinavKagitlariServis::getKagitsizDersler() const
{
    return getKagitsizDersListesi().join(QStringLiteral(", "));
}

// One course gets the singular sentence; two or more share the other one, joined by commas. An
// empty list gives an empty text, which the instructions page takes as no note.
QString SinavKagitlariServis::kagitsizMetni(const QStringList& dersler)
{
    if (dersler.isEmpty())
        return {};
    const Dil& d = Dil::inst();
    return dersler.size() == 1 ? d.itemSinavKagidiYuklenmemisTekDers(dersler.first())
                               : d.itemSinavKagidiYuklenmemis(dersler.join(QStringLiteral(", ")));
}

// Writes one line per plan, such as "Plan 1: Course A, Course B", below a heading and a blank
// line. Plans that lack nothing are left out, and if none remains the text is empty without its
// heading.
QString SinavKagitlariServis::kagitsizPlanlarMetni(const QList<KagitsizPlan>& planlar)
{
    QStringList satirlar;
    for (const KagitsizPlan& p : planlar)
        if (!p.dersler.isEmpty())
            satirlar << p.planAdi + QStringLiteral(": ") + p.dersler.join(QStringLiteral(", "));
    if (satirlar.isEmpty())
        return {};
    return Dil::inst().sinavKagidiYuklenmemisPlanlar() + QStringLiteral("\n\n") + satirlar.join(QLatin1Char('\n'));
}

// Asks whether to go on although papers are missing, and returns true without a dialog when none
// are. Without plan names only the first plan that lacks papers is described, so that form suits a
// call with a single plan.
bool SinavKagitlariServis::kagitsizSor(const QList<KagitsizPlan>& planlar, bool isPlanAdli)
{
    QList<KagitsizPlan> eksikler;
    for (const KagitsizPlan& p : planlar)
        if (!p.dersler.isEmpty())
            eksikler << p;
    if (eksikler.isEmpty())
        return true;
    const QString metin = isPlanAdli ? kagitsizPlanlarMetni(eksikler) : kagitsizMetni(eksikler.first().dersler);
    const DilGenel& g = DilGenel::inst();
    try {
        return Dialoglar::goster({.baslik = g.uyari(),
                                  .mesaj = isPlanAdli
                                      ? metin + QStringLiteral("\n\n") + g.devamEtmekIstediginizdenEminMisiniz()
                                      : StringExtension::cumleleriBirlestir(metin, g.devamEtmekIstediginizdenEminMisiniz()),
                                  .olumluYazi = g.devamEt(),
                                  .olumsuzYazi = g.iptal()});
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("SinavKagitlariServis->kagitsizSor"));
    }
    return true;
}

// Lists the courses in which at least one seated student would get no paper. The check goes by
// student, not by course, because a special record can be empty while the general one has
// versions, or the other way round.
QStringList SinavKagitlariServis::getKagitsizDersListesi() const
{
    QHash<qint64, qsizetype> ogrenciDizini;
    for (qsizetype i = 0; i < ogrenciler.size(); ++i)
        ogrenciDizini.insert(ogrenciler[i].uid, i);
    QSet<qint64> bakilan;
    QList<const DersEntity*> kagitsiz;
    for (const PlanDagilimEntity& d : dagilimlar) {
        const auto o = ogrenciDizini.constFind(d.ogrenciUid);
        if (o == ogrenciDizini.constEnd() || bakilan.contains(d.dersUid))
            continue;
        const auto ders = std::find_if(dersler.cbegin(), dersler.cend(),
                                       [&d](const DersEntity& x) { return x.uid == d.dersUid; });
        if (ders == dersler.cend())
            continue;
        // This question moves no rotation, so asking it before the production does not change
        // which version a student gets.
        if (planKagitlari.isOgrenciKagidiVar(d.dersUid, ogrenciler[*o]))
            continue;
        // Only a course found lacking is marked. One whose first student has a paper is checked
        // again at its next seat, as another student may fall under a different record.
        bakilan.insert(d.dersUid);
        // The pointers lead into dersler, which stays unchanged while this method runs.
        kagitsiz.append(&*ders);
    }
    // By grade, then by name through SiralamaHelper, whereas init sorts dersler with a plain
    // string comparison.
    std::stable_sort(kagitsiz.begin(), kagitsiz.end(), [](const DersEntity* a, const DersEntity* b) {
        if (a->sinif != b->sinif)
            return a->sinif < b->sinif;
        return SiralamaHelper::compareTo(a->ad, b->ad) < 0;
    });
    QStringList adlar;
    for (const DersEntity* ders : kagitsiz)
        adlar << SayiExtension::toInciDil(ders->sinif, Dil::inst().adetinciSinif()) + QLatin1Char(' ') + ders->ad;
    return adlar;
}

// Starts one production run. If the user declines to go on without the missing papers, the future
// is already finished and holds an empty list, so callers must take an empty list as nothing made
// rather than as an error.
QFuture<QList<DosyaData>> SinavKagitlariServis::kagitlariOlustur(std::function<void(const QString&)> ilerleme,
                                                                 std::function<bool()> isMesgul, bool isKagitsizSor)
{
    // Students without a paper would otherwise just get no pages.
    if (isKagitsizSor && !kagitsizSor({KagitsizPlan{plan.ad, getKagitsizDersListesi()}}, false))
        return QtFuture::makeReadyFuture(QList<DosyaData>());
    // No owner is kept here: the object deletes itself once it has answered and its workers are
    // done. It holds a reference to this service, which therefore has to outlive the run.
    auto* uretim = new KagitUretimi(*this, std::move(ilerleme), std::move(isMesgul));
    return uretim->baslat();
}
