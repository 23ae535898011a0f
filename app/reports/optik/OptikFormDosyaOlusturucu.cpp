/*
 * Makes a plan's optical-form file in three steps: `siniflar` joins halls, seats and students,
 * `jsonMetni` turns the result into text, and `_dosya` encrypts and names it. `olustur` runs them
 * all in the calling thread; `olusturArkaplanda` moves the first two to a worker. Those two steps
 * are static and work only on their arguments, which is what lets both ways share them. Data base
 * and settings are read before the worker starts. Failures while making the file are logged
 * through `_logla` and end in an empty result.
 */
#include "reports/optik/OptikFormDosyaOlusturucu.h"

#include "foundation/db/Veritabani.h"
#include "foundation/files/FileHelper.h"
#include "foundation/log/LogHelper.h"
#include "foundation/util/Gelecek.h"
#include "foundation/util/Sifreleme.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "reports/settings/RaporAyar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QThread>
#include <QtConcurrent>
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Column pair of a block: 0 and 1 give 1, 2 and 3 give 2, and -1 gives 0. The division is done in
// doubles because `ceil` needs the fraction; whole-number division would turn block 0 into pair 0.
qint64 ciftNo(qint64 blok)
{
    return qint64(std::ceil((double(blok) + 1.0) / 2.0));
}

// Lets the screen redraw now and then while a long plan is written.
class Nefes
{
public:
    // Meant to be called for each seat: it handles events at most about every 30 ms and does
    // nothing on a worker thread, so `siniflar` can run on either.
    void al()
    {
        // Only the interface thread has a screen to redraw.
        if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
            return;
        // The first call only starts the clock, so a short plan finishes without handling events
        // at all.
        if (!_saat.isValid())
            _saat.start();
        if (_saat.elapsed() < 30)
            return;
        // User input stays queued, so a click cannot start another action in the middle of the
        // loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        _saat.restart();
    }

private:
    QElapsedTimer _saat;
};

} // namespace

std::optional<DosyaData> OptikFormDosyaOlusturucu::olustur(const PlanEntity& plan)
{
    // `_getdosya` takes its input from these members, so they are filled first. These reads stand
    // outside its try block and their exceptions pass to the caller; the reads of the settings and
    // halls happen inside it and are logged.
    _plan = plan;
    _koltuklar = Veritabani::inst().planDagilim().listeleFromPlan(plan.uid);
    _ogrenciler = Veritabani::inst().ogrenci().listele(false);
    return _getdosya();
}

QString OptikFormDosyaOlusturucu::dosyaAdi(const PlanEntity& plan)
{
    return FileHelper::guvenliDosyaAdi(
        StringExtension::kelimelerinIlkHarfiniBuyut(plan.ad + QLatin1Char(' ') + Dil::inst().optikFormDosyasi()));
}

QFuture<std::optional<DosyaData>> OptikFormDosyaOlusturucu::olusturArkaplanda(const PlanEntity& plan)
{
    QList<PlanDagilimEntity> koltuklar;
    QList<OgrenciEntity> ogrenciler;
    qint64 siralama = 0;
    QList<SalonEntity> salonlar;
    try {
        // What cannot be read fails the future, as it fails the run: no
        // file is left out without a word.
        koltuklar = Veritabani::inst().planDagilim().listeleFromPlan(plan.uid);
        ogrenciler = Veritabani::inst().ogrenci().listele(false);
        siralama = RaporAyar().sinavKagidiSiralamaType();
        salonlar = Veritabani::inst().salon().listele(false);
    } catch (...) {
        // A failed read is logged and ends in a failed future; no worker is started.
        _logla(std::current_exception());
        return Gelecek::hatali<std::optional<DosyaData>>();
    }
    // Carries the worker's outcome to the continuation: the text, or the exception if making it
    // failed.
    struct Metin
    {
        QByteArray json;
        std::exception_ptr hata;
    };
    auto* uygulama = QCoreApplication::instance();
    // Everything is captured by value and `this` is not captured, so the object may be gone before
    // the worker ends.
    const QFuture<Metin> is = QtConcurrent::run([plan, salonlar, koltuklar, ogrenciler, siralama] {
        Metin m;
        try {
            m.json = jsonMetni(siniflar(plan, salonlar, koltuklar, ogrenciler, siralama));
        } catch (...) {
            m.hata = std::current_exception();
        }
        return m;
    });
    // The worker's exception is thrown again here so that it and a failed encryption reach the
    // same catch, which logs them and answers with nothing.
    return Gelecek::devam(is, uygulama, [plan](const Metin& m) -> std::optional<DosyaData> {
        try {
            if (m.hata)
                std::rethrow_exception(m.hata);
            return _dosya(plan, m.json);
        } catch (...) {
            _logla(std::current_exception());
        }
        return std::nullopt;
    });
}

std::optional<DosyaData> OptikFormDosyaOlusturucu::_getdosya()
{
    try {
        const qint64 siralama = RaporAyar().sinavKagidiSiralamaType();
        const QList<SalonEntity> salonlar = Veritabani::inst().salon().listele(false);
        return _dosya(_plan, jsonMetni(siniflar(_plan, salonlar, _koltuklar, _ogrenciler, siralama)));
    } catch (...) {
        _logla(std::current_exception());
    }
    return std::nullopt;
}

DosyaData OptikFormDosyaOlusturucu::_dosya(const PlanEntity& plan, const QByteArray& json)
{
    const QString sifreli = Sifreleme::sifreleAES(QString::fromUtf8(json));
    // The encrypted text is Base64, so the change to Latin-1 loses no character.
    return DosyaData::fromByteArray(dosyaAdi(plan), sifreli.toLatin1(), QStringLiteral("mzof"));
}

void OptikFormDosyaOlusturucu::_logla(const std::exception_ptr& hata)
{
    const QString yer = QStringLiteral("OptikFormDosyaOlusturucu->_getdosya");
    // Throwing the stored exception again is the way to get at its type and text; what does not
    // derive from `std::exception` is logged with a fixed text.
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), yer);
    } catch (...) {
        LogHelper::inst().ekle(QStringLiteral("unknown failure"), yer);
    }
}

QList<FormSinifData> OptikFormDosyaOlusturucu::siniflar(const PlanEntity& plan, QList<SalonEntity> salonlar,
                                                       const QList<PlanDagilimEntity>& koltuklar,
                                                       const QList<OgrenciEntity>& ogrenciler, qint64 siralamaType)
{
    // `salonlar` came by value, so the caller's list keeps its order.
    std::stable_sort(salonlar.begin(), salonlar.end(), [](const SalonEntity& a, const SalonEntity& b) {
        return SiralamaHelper::compareTo(a.ad(), b.ad()) < 0;
    });
    // Each hall gets an entry before the seats are dealt out. Seats of a hall outside the list
    // find no entry and are dropped.
    QHash<qint64, QList<PlanDagilimEntity>> salonKoltuklari;
    for (const SalonEntity& salon : salonlar)
        salonKoltuklari.insert(salon.uid, {});
    for (const PlanDagilimEntity& koltuk : koltuklar) {
        auto it = salonKoltuklari.find(koltuk.salonUid);
        if (it != salonKoltuklari.end())
            it->append(koltuk);
    }
    // The first student of an id, as a scan of the list would find it.
    QHash<qint64, const OgrenciEntity*> ogrenciBul;
    ogrenciBul.reserve(ogrenciler.size());
    for (const OgrenciEntity& o : ogrenciler)
        if (!ogrenciBul.contains(o.uid))
            ogrenciBul.insert(o.uid, &o);

    Nefes nefes;
    QList<FormSinifData> sonuc;
    for (const SalonEntity& salon : salonlar) {
        FormSinifData sinif;
        sinif.salonAd = salon.ad();
        sinif.planAd = plan.ad;
        for (const PlanDagilimEntity& koltuk : kagitSirasi(salonKoltuklari.value(salon.uid), siralamaType)) {
            nefes.al();
            // Empty seats and unknown students are skipped, so the next student moves up without a
            // gap.
            const OgrenciEntity* o = koltuk.ogrenciUid > 0 ? ogrenciBul.value(koltuk.ogrenciUid) : nullptr;
            if (!o)
                continue;
            sinif.ogrenciler.append({o->adSoyad, o->numara, QString::number(o->sinif) + o->sube});
        }
        // Halls without students are appended too, with an empty list.
        sonuc.append(sinif);
    }
    return sonuc;
}

QList<PlanDagilimEntity> OptikFormDosyaOlusturucu::kagitSirasi(const QList<PlanDagilimEntity>& salonKoltuklari,
                                                               qint64 siralamaType)
{
    // The hash has no order of its own, so this list remembers the pairs as they first appear:
    // blocks 2, 0, 3, 1 give the pairs 2, 1.
    QList<qint64> ciftSirasi;
    QHash<qint64, QList<PlanDagilimEntity>> ciftler;
    for (const PlanDagilimEntity& koltuk : salonKoltuklari) {
        const qint64 k = ciftNo(koltuk.blok);
        if (!ciftler.contains(k))
            ciftSirasi.append(k);
        ciftler[k].append(koltuk);
    }
    QList<PlanDagilimEntity> sonuc;
    sonuc.reserve(salonKoltuklari.size());
    for (const qint64 k : ciftSirasi) {
        // Every `k` is already a key, so the lookup inserts nothing and the reference stays valid
        // while sorting.
        QList<PlanDagilimEntity>& cift = ciftler[k];
        // Going backwards turns the blocks round as well as the rows. Pair 2 with rows 0 and 1
        // comes out as (row 1, block 3), (1, 2), (0, 3), (0, 2); forwards it is (0, 2), (0, 3),
        // (1, 2), (1, 3).
        const bool geriye = k % 2 == 0 && siralamaType == 0;
        std::stable_sort(cift.begin(), cift.end(), [geriye](const PlanDagilimEntity& a, const PlanDagilimEntity& b) {
            const auto ka = std::pair(a.sira, a.blok);
            const auto kb = std::pair(b.sira, b.blok);
            return geriye ? kb < ka : ka < kb;
        });
        sonuc.append(cift);
    }
    return sonuc;
}

QByteArray OptikFormDosyaOlusturucu::jsonMetni(const QList<FormSinifData>& siniflar)
{
    JsonDeger dizi = JsonDeger::dizi();
    for (const FormSinifData& sinif : siniflar)
        dizi.ekle(sinif.toJson());
    return dizi.yaz();
}
