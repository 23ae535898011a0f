#pragma once

#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/PlanDagilimEntity.h"
#include "foundation/entities/SalonEntity.h"
#include "foundation/files/DosyaData.h"
#include "reports/documents/TabloData.h"
#include "reports/documents/pdf/PdfBelge.h"
#include "reports/documents/workers/ArkaplanPdf.h"
#include "reports/papers/KagitSayfasi.h"
#include "reports/papers/KagitPdf.h"
#include "reports/papers/PlanKagitlari.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QTimer;
class SinavKagitlariServis;

// One generation of the print files of a plan. The interface thread deals
// the versions out to the seats (in hall order, as the rotation asks), shows
// the progress and sees a cancel; the versions render on worker threads at
// once, and each hall's file is laid out and written on the store's PDF
// workers as soon as the versions of its courses are rendered, while later
// ones still render. A worker leaves each file on disk unfinished; this
// thread puts them in place in hall order, and only once every version has
// rendered: a damaged version or a cancel leaves no file beyond those put in
// place. A bounded number of halls is in the works at a time. It deletes
// itself when it has answered and every worker's answer has arrived.
//
// Every answer of a worker reaches this thread through a future watcher, as
// an event of its own: a step never runs inside the call that sends off
// another, so no step can wait on a future it is itself finishing.
class KagitUretimi : public QObject
{
    Q_OBJECT
public:
    KagitUretimi(SinavKagitlariServis& servis, std::function<void(const QString&)> ilerleme,
                 std::function<bool()> isMesgul);
    ~KagitUretimi() override;

    QFuture<QList<DosyaData>> baslat();

    // The seats of a hall in the order the papers are handed out: block pairs
    // in the order they first occur, each pair front to back, or back to
    // front for even pairs when `siralamaType` is 0.
    static QList<PlanDagilimEntity> dagitimSirasi(const QList<PlanDagilimEntity>& salonDagilimlari,
                                                  qint64 siralamaType);

private:
    // A seat that receives a paper: the version and what its pages show.
    struct Koltuk
    {
        qsizetype surum = 0;
        QString satir;        // the student line of the paper's pages
        QString bosSatir;     // the student line of a blank back
        QByteArray fotograf;  // empty: no photo
    };
    struct Salon
    {
        SalonEntity salon;
        QList<PlanDagilimEntity> koltuklar;
        QList<Koltuk> kagitlar;
        QSet<qsizetype> gerekenSurumler;   // every version of its courses
        bool isCiftYon = false;
        // The worker's answer, once it has arrived and until it is saved.
        std::optional<ArkaplanPdf::Kayit> cevap;
    };

    void _dagit();
    void _cizimBasla();
    void _cizimCevapladi(qsizetype surum, const QList<SayfaPdf>& sayfalar, const std::optional<QString>& hata);
    void _salonCevapladi(qsizetype salon, const ArkaplanPdf::Kayit& kayit);
    void _yonergeCevapladi(const std::optional<QByteArray>& baytlar);
    void _surumCizildi(qsizetype surum, const QList<SayfaPdf>& sayfalar);
    void _cizimHatasi(const QString& dersVeSurum, const QString& neden);
    void _salonlariGonder();
    bool _isHazir(const Salon& salon) const;
    void _salonGonder(qsizetype salonNo);
    void _kaydet();
    void _ilerlemeGoster();
    void _yonergeYap();
    void _iptalDenetle();
    // Ends the run as a failure: `mesaj` (the detail) goes to the log, and the
    // future fails with a text naming the documents not made, or, when
    // `hataKodu` (the system's error number) says so, that the disk is full.
    void _hata(const QString& mesaj, int hataKodu = 0);
    QString _yapilmayanlar() const;
    void _bitir();
    // Marks the answer as due; `_cevabiTamamla` gives it.
    void _cevapla();
    // Answers once no hall is left in the works, and goes once no worker can
    // call back. The last step of every event handled here: the answer may
    // run the caller's next step, which may let this object go.
    void _cevabiTamamla();
    void _kayitlariBirak();
    bool _isMesgul() const { return !_isMesgulFn || _isMesgulFn(); }
    QString _ogrenciSatiri(const OgrenciEntity& o, const SalonEntity* salon) const;

    SinavKagitlariServis& _servis;
    std::function<void(const QString&)> _ilerleme;
    std::function<bool()> _isMesgulFn;
    QPromise<QList<DosyaData>> _promise;
    QList<DosyaData> _dosyalar;
    bool _isBitti = false;

    // Settings of this generation.
    KagitSayfasi::Ayarlar _sayfaAyar;
    bool _isFotograf = true;
    bool _isSalonAdi = false;
    qint64 _siralamaType = 0;
    double _olcek = 1.0;
    TabloData _yonerge;
    QString _kagitlarKlasoru;   // where the hall files are written

    // Every version of every paper, in the store's order, and its course;
    // the papers are held so that the versions stay while they render.
    QList<DersKagitlariPtr> _kagitlar;
    QList<KagitPdf*> _surumler;
    QList<QString> _surumAdlari;
    QList<qint64> _surumDersleri;
    QList<bool> _cizildi;
    qsizetype _cizilmemis = 0;

    QList<Salon> _salonlar;
    qsizetype _gonderilecek = 0;   // the next hall to send to the workers
    qsizetype _kaydedilecek = 0;   // the next hall to save
    qsizetype _yoldaki = 0;        // halls sent and not yet saved
    int _satirNo = 1;
    std::shared_ptr<std::atomic_bool> _iptal = std::make_shared<std::atomic_bool>(false);
    QTimer* _iptalDenetimi = nullptr;
    // Renderings, halls and the instructions sent off and not yet answered here.
    qsizetype _bekleyenCizim = 0;
    qsizetype _bekleyenSalon = 0;
    bool _isYonergeBekleniyor = false;
    bool _isCevaplandi = false;   // the answer is due
    bool _isCevapVerildi = false; // the future has its answer
    // The text the run fails with; empty while it has not failed.
    QString _basarisizlik;
};
