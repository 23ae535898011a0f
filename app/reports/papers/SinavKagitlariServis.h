#pragma once

#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/PlanDagilimEntity.h"
#include "foundation/entities/PlanEntity.h"
#include "foundation/files/DosyaData.h"
#include "reports/documents/workers/ArkaplanPdf.h"
#include "reports/papers/PlanKagitlari.h"

#include <QFuture>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The exam papers of one plan: the uploaded PDF versions per course under
// "sinav_kagitlari/<plan>/<course>" in the documents folder, the
// course-special papers in their sub-folders, and the print files per hall in
// "sinav_kagitlari/<plan>/kagitlar".
class SinavKagitlariServis
{
public:
    // What the store opens of the screen layer; installed by the screens,
    // replaced by tests. Without them no choice is made and no editor opens.
    struct Arayuz
    {
        // The single-choice dialog: answers the value of the chosen entry.
        std::function<std::optional<int>(const QString& baslik, const QList<std::pair<int, QString>>& secenekler,
                                         const QString& iptalYazi)>
            secimYap;
        // The course-special paper editor: answers the edited copy, or nothing when closed.
        std::function<QFuture<std::optional<DersOzelKagit>>(const DersOzelKagit& kagit, const DersEntity& ders,
                                                            SinavKagitlariServis& servis)>
            ozelKagitDuzenle;
    };
    static void setArayuz(Arayuz arayuz);

    // `isParcacigi`: the threads that lay out and write the hall files; 0, one per core.
    explicit SinavKagitlariServis(int isParcacigi = 0);
    ~SinavKagitlariServis();
    SinavKagitlariServis(const SinavKagitlariServis&) = delete;
    SinavKagitlariServis& operator=(const SinavKagitlariServis&) = delete;

    PlanEntity plan;
    QList<PlanDagilimEntity> dagilimlar;
    QList<DersEntity> dersler;
    QList<OgrenciEntity> ogrenciler;
    PlanKagitlari planKagitlari;

    // Loads the plan's seats, courses and students and scans its papers.
    void init(const PlanEntity& plan);
    // Scans the folder tree of the loaded plan again.
    void initKagitlar();

    // The course folder, or a new course-special folder under it, one that did
    // not exist before; both are made.
    QString getDersKlasor(qint64 dersId, bool isOzelDersKlasor = false) const;
    // The folder of the print files, made when missing.
    QString getYazilmisKagitlarKlasor() const;

    // The user's changes; each ends with a rescan unless the user cancels.
    QFuture<void> kagitEkle(const DersKagitlariPtr& kayit);
    void kagitSil(const KagitPdf& kagit);
    void onOzelDersSil(const DersKagitlariPtr& kayit);
    QFuture<void> onOzelDersGuncelle(const DersKagitlariPtr& kayit);

    // The students seated for the course, by number.
    QList<OgrenciEntity> getDersOgrencileri(const DersEntity& ders) const;
    // Their classes (grade followed by branch), in natural order.
    QStringList getDersSiniflari(const DersEntity& ders) const;

    // Whether a hall with these seats prints on both sides: any version of any
    // paper of its courses has two or more rendered pages.
    bool isCiftYon(const QList<PlanDagilimEntity>& salonDagilimlari) const;

    // The plan's courses of which some seated student would get no paper
    // (no version uploaded for the paper that student receives), as the
    // question before printing and the printing instructions name them:
    // "9. Class Maths, 10. Class Art"; empty when every student gets one.
    QString getKagitsizDersler() const;
    // The same courses, one name each.
    QStringList getKagitsizDersListesi() const;
    // The sentence that names courses left without paper: "this course" for
    // one, "these courses" for more; empty for none.
    static QString kagitsizMetni(const QStringList& dersler);
    // One plan's name and its courses left without paper.
    struct KagitsizPlan
    {
        QString planAdi;
        QStringList dersler;
    };
    // Several plans: one text that names each plan with its courses.
    static QString kagitsizPlanlarMetni(const QList<KagitsizPlan>& planlar);
    // Asks once whether to go on: true to make the papers anyway (also when
    // no plan lacks a paper or there is no screen to ask on). `isPlanAdli`:
    // the run has several plans, each is named with its courses.
    static bool kagitsizSor(const QList<KagitsizPlan>& planlar, bool isPlanAdli);

    // The print files: one PDF per hall with seats, then the printing
    // instructions. Courses left without paper are named first; when the
    // user stops there, no file is made. `ilerleme` receives the progress text; the generation
    // stops with the hall files made so far once `isMesgul` answers false.
    // `isKagitsizSor` false: the caller has already asked (several plans at once).
    QFuture<QList<DosyaData>> kagitlariOlustur(std::function<void(const QString&)> ilerleme,
                                               std::function<bool()> isMesgul, bool isKagitsizSor = true);

    // The store's own PDF workers (not the report run's).
    ArkaplanPdf& pdfIscisi() { return *_pdfIscisi; }

private:
    QFuture<void> _dosyalariEkle(const QString& hedefKlasor);
    void _ozelKlasorOku(const QString& klasor, const DersEntity& ders);
    bool _silOnayi(const QString& ad) const;

    bool _isUyariGosterildi = false;
    std::unique_ptr<ArkaplanPdf> _pdfIscisi;
};
