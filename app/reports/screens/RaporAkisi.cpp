#include "reports/screens/RaporAkisi.h"

#include "engine/state/Gezgin.h"
#include "foundation/entities/UniqEntity.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/util/Gelecek.h"
#include "reports/papers/SinavKagitlariServis.h"
#include "reports/run/RaporServis.h"
#include "reports/screens/RaporAyarEkran.h"
#include "reports/settings/RaporAyar.h"
#include "shell/files/DosyaEkran.h"
#include "shell/parts/Loader.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <exception>
#include <memory>

namespace {

struct Calisma
{
    bool isMesgul = true;
    QPointer<Loader> loader;
    std::unique_ptr<RaporServis> servis;
    // Several plans: the question about courses without paper was asked
    // once for all; the plans whose papers the user then left out.
    bool isKagitsizSoruldu = false;
    QSet<qint64> kagitsizAtlanan;
    QMetaObject::Connection ekranlarGidince;
};

// Several plans with exam papers: one question before the run names every
// plan with its courses left without paper, instead of one unnamed question
// per plan on the way.
void kagitsizlariBirKezSor(Calisma& c, const QList<PlanEntity>& planlar)
{
    if (planlar.size() < 2 || !RaporAyar().isSinavKagitlari())
        return;
    QList<SinavKagitlariServis::KagitsizPlan> eksikler;
    QSet<qint64> eksikPlanlar;
    for (const PlanEntity& plan : planlar) {
        try {
            SinavKagitlariServis kagitlar;
            kagitlar.init(plan);
            const QStringList dersler = kagitlar.getKagitsizDersListesi();
            if (dersler.isEmpty())
                continue;
            const QString ad = UniqEntity::adBos(plan.ad) ? RaporServis::klasorAdi(plan) : UniqEntity::adKirp(plan.ad);
            eksikler << SinavKagitlariServis::KagitsizPlan{ad, dersler};
            eksikPlanlar.insert(plan.uid);
        } catch (const std::exception& e) {
            LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("RaporAkisi->kagitsizlariBirKezSor"));
        }
    }
    c.isKagitsizSoruldu = true;
    if (!eksikler.isEmpty() && !SinavKagitlariServis::kagitsizSor(eksikler, true))
        c.kagitsizAtlanan = eksikPlanlar;
}

void calistir(QPointer<Gezgin> gezgin, const QList<PlanEntity>& planlar, std::function<void(bool)> bitti)
{
    auto c = std::make_shared<Calisma>();
    kagitsizlariBirKezSor(*c, planlar);
    if (Sayfa* acan = gezgin->ust()) {
        c->loader = new Loader(acan);
        c->loader->setIptalButonu(true, std::nullopt, [c] { c->isMesgul = false; });
        c->loader->setGorunur(true);
        c->loader->raise();
    }
    // The service's connection holds the run weakly: the run owns the
    // service, and a strong hold back would keep both alive for ever when the
    // run never answers (the window closed over the file screen).
    const std::weak_ptr<Calisma> zc = c;
    RaporServis::Baglanti b;
    b.ilerleme = [zc](const QString& metin) {
        if (const auto c = zc.lock(); c && c->loader)
            c->loader->setDetay(metin);
    };
    b.isMesgul = [zc] {
        const auto c = zc.lock();
        return c && c->isMesgul;
    };
    b.dosyaEkraniAc = [zc, gezgin](const QList<DosyaData>& dosyalar) {
        const auto c = zc.lock();
        if (c && c->loader)
            c->loader->setGorunur(false);
        auto soz = std::make_shared<QPromise<void>>();
        QFuture<void> kapandi = soz->future();
        soz->start();
        if (!c || !gezgin) {
            soz->finish();
            return kapandi;
        }
        DosyaControllerArguments a;
        a.dosyalar = dosyalar;
        gezgin->push(new DosyaEkran, QVariant::fromValue(a), [soz](const QVariant&) { soz->finish(); });
        return kapandi;
    };
    // Each plan's papers come from a store of their own, kept until its
    // generation has answered; the loader's cancel stops it too.
    b.sinavKagitlari = [zc](const PlanEntity& plan) -> QFuture<QList<DosyaData>> {
        const auto c = zc.lock();
        if (!c || c->kagitsizAtlanan.contains(plan.uid))
            return QtFuture::makeReadyFuture(QList<DosyaData>());
        auto kagitlar = std::make_shared<SinavKagitlariServis>();
        try {
            kagitlar->init(plan);
        } catch (const std::exception&) {
            // The run fails with it, logged and told where the run ends:
            // papers left out unseen would pass for a success.
            return Gelecek::hatali<QList<DosyaData>>();
        }
        return kagitlar
            ->kagitlariOlustur(
                [zc](const QString& metin) {
                    if (const auto c = zc.lock(); c && c->loader)
                        c->loader->setDetay(metin);
                },
                [zc] {
                    const auto c = zc.lock();
                    return c && c->isMesgul;
                },
                !c->isKagitsizSoruldu)
            .then(QCoreApplication::instance(), [kagitlar](QList<DosyaData> dosyalar) { return dosyalar; });
    };
    c->servis = std::make_unique<RaporServis>(planlar, b);
    // The screens go with the window (the program is closing): the run
    // stops with them rather than write on under a program that ends.
    c->ekranlarGidince = QObject::connect(gezgin, &QObject::destroyed, [c] {
        c->isMesgul = false;
        if (c->servis)
            c->servis->durdur();
    });
    const auto son = [c, bitti](bool calisti) {
        QObject::disconnect(c->ekranlarGidince);
        if (c->loader)
            c->loader->deleteLater();
        // The service goes after its last continuation has run.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [c] { c->servis.reset(); }, Qt::QueuedConnection);
        if (bitti)
            bitti(calisti);
    };
    c->servis->olustur()
        .then(QCoreApplication::instance(), [son](bool) { son(true); })
        .onFailed(QCoreApplication::instance(), [son](const std::exception& e) {
            // No file screen: what was not made (a hall's exam papers, a full
            // disk) is told instead.
            HataMetni::goster(e, QStringLiteral("RaporAkisi->calistir"));
            son(false);
        });
}

} // namespace

void RaporAkisi::raporlariGoster(Gezgin* gezgin, const QList<PlanEntity>& planlar, std::function<void(bool)> bitti)
{
    if (!gezgin || planlar.isEmpty()) {
        if (bitti)
            bitti(false);
        return;
    }
    RaporAyarControllerArgument arguman;
    if (planlar.size() == 1)
        arguman.plan = planlar.first();
    QPointer<Gezgin> g(gezgin);
    gezgin->push(new RaporAyarEkran, QVariant::fromValue(arguman), [g, planlar, bitti](const QVariant& sonuc) {
        if (!g || sonuc.typeId() != QMetaType::Bool || !sonuc.toBool()) {
            if (bitti)
                bitti(false);
            return;
        }
        // After the settings page has gone, over the opener.
        QMetaObject::invokeMethod(
            g, [g, planlar, bitti] { g ? calistir(g, planlar, bitti) : void(bitti ? bitti(false) : void()); },
            Qt::QueuedConnection);
    });
}
