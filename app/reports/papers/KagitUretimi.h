#pragma once

#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/PlanDagilimEntity.h"
#include "foundation/entities/SalonEntity.h"
#include "foundation/files/DosyaData.h"
#include "reports/documents/TabloData.h"
#include "reports/documents/pdf/PdfBelge.h"
#include "reports/papers/KagitSayfasi.h"
#include "reports/papers/KagitPdf.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPromise>
#include <functional>

class SinavKagitlariServis;

// One generation of the print files of a plan. It runs on the interface
// thread in small steps (one per seat and one per page) so that the progress
// text shows and a cancel is seen; rendering and writing PDF bytes run on
// workers. It deletes itself when it has answered.
class KagitUretimi : public QObject
{
    Q_OBJECT
public:
    KagitUretimi(SinavKagitlariServis& servis, std::function<void(const QString&)> ilerleme,
                 std::function<bool()> isMesgul);

    QFuture<QList<DosyaData>> baslat();

    // The seats of a hall in the order the papers are handed out: block pairs
    // in the order they first occur, each pair front to back, or back to
    // front for even pairs when `siralamaType` is 0.
    static QList<PlanDagilimEntity> dagitimSirasi(const QList<PlanDagilimEntity>& salonDagilimlari,
                                                  qint64 siralamaType);

private:
    struct Salon
    {
        SalonEntity salon;
        QList<PlanDagilimEntity> koltuklar;
    };

    void _cizimBitti();
    void _salonAdimi();
    void _koltukAdimi();
    void _sayfaAdimi();
    void _salonuKaydet();
    void _yonergeYap();
    void _sonra(void (KagitUretimi::*adim)());
    void _hata(const QString& mesaj);
    void _bitir();
    bool _isMesgul() const { return !_isMesgulFn || _isMesgulFn(); }
    QString _ogrenciSatiri(const OgrenciEntity& o, bool isSalonAdi) const;

    SinavKagitlariServis& _servis;
    std::function<void(const QString&)> _ilerleme;
    std::function<bool()> _isMesgulFn;
    QPromise<QList<DosyaData>> _promise;
    QList<DosyaData> _dosyalar;

    // Settings of this generation.
    KagitSayfasi::Ayarlar _sayfaAyar;
    bool _isFotograf = true;
    bool _isSalonAdi = false;
    qint64 _siralamaType = 0;
    double _olcek = 1.0;
    TabloData _yonerge;

    QHash<qint64, qsizetype> _ogrenciDizini;
    QHash<qint64, qsizetype> _dersDizini;
    QList<Salon> _salonlar;
    qsizetype _salonNo = 0;
    int _satirNo = 1;

    // The hall being built.
    QList<PlanDagilimEntity> _sira;
    bool _isCiftYon = false;
    PdfBelge _belge;
    int _sayfaNo = 1;
    qsizetype _koltukNo = 0;
    const KagitPdf* _kagit = nullptr;
    const OgrenciEntity* _ogrenci = nullptr;
    qsizetype _kagitSayfaNo = 0;
};
