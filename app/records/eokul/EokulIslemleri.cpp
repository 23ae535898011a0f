#include "records/eokul/EokulIslemleri.h"

#include "eokul/giris/EokulHelper.h"
#include "foundation/db/Veritabani.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/SilmeSorusu.h"
#include "foundation/util/Gelecek.h"
#include "foundation/util/ListeKiyaslama.h"
#include "foundation/util/OgrenciEslesme.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

// What one save writes, worked out before anything is written.
struct EokulIslemleri::Plan
{
    // Students: the matched and new records, and the stored ones e-Okul lacks.
    QList<OgrenciEntity> yeniOgrenciler;
    QList<OgrenciEntity> eklenecekOgrenciler;
    QList<OgrenciEntity> guncellenecekOgrenciler;
    QList<OgrenciEntity> eksikOgrenciler;
    bool ogrencileriSil = false;
    // For every entry of eklenecekOgrenciler: its place in yeniOgrenciler.
    QList<qsizetype> eklenecekYerleri;
    // The place in yeniOgrenciler of a school's fetched student by number.
    QHash<std::pair<const OkulData*, qint64>, qsizetype> okuldakiYeri;
    // Courses: one per grade and folded name, without links yet.
    QList<DersEntity> dersler;
    QList<DersEntity> kayitliDersler;
    QList<DersEntity> eksikDersler;
    bool dersleriSil = false;
};

namespace {

bool ayniDers(const DersEntity& a, const DersEntity& b)
{
    return a.sinif == b.sinif && EokulIslemleri::dersAdiAnahtari(a.ad) == EokulIslemleri::dersAdiAnahtari(b.ad);
}

// Stored and fetched courses of one grade: the same name first, then the
// name in other letter case, so that of "MATEMATİK" and a hand-made
// "Matematik" the one e-Okul lists keeps its course.
ListeKiyaslama<DersEntity> dersKiyasi(const QList<DersEntity>& kayitlilar, const QList<DersEntity>& dersler)
{
    using Anahtar = ListeKiyaslama<DersEntity>::AnahtarFn<QString>;
    const QList<Anahtar> anahtarlar{
        [](const DersEntity& d) -> std::optional<QString> {
            return QString::number(d.sinif) + QChar(0x1F) + UniqEntity::adKirp(d.ad);
        },
        [](const DersEntity& d) -> std::optional<QString> {
            return QString::number(d.sinif) + QChar(0x1F) + EokulIslemleri::dersAdiAnahtari(d.ad);
        },
    };
    return ListeKiyaslama<DersEntity>::anahtarlarIle<QString>(kayitlilar, dersler, anahtarlar);
}

// A fetched student's name in its stored form; nothing where e-Okul sent none.
std::optional<QString> adSoyadi(const OgrenciData& o)
{
    if (!o.ad && !o.soyad)
        return std::nullopt;
    QString adSoyad = o.ad.value_or(QString());
    if (o.soyad)
        adSoyad += QLatin1Char(' ') + *o.soyad;
    return UniqEntity::adKirp(adSoyad);
}

} // namespace

QString EokulIslemleri::dersAdiAnahtari(const QString& ad)
{
    // e-Okul writes names in capitals or not. The name in its stored form
    // first, so decomposed letters match too.
    return StringExtension::adKatla(UniqEntity::adKirp(ad));
}

OgrenciDataListe EokulIslemleri::getOgrenciDatalar(const QList<OgrenciEntity>& ogrenciler)
{
    OgrenciDataListe liste;
    liste.reserve(ogrenciler.size());
    for (const OgrenciEntity& o : ogrenciler) {
        auto d = std::make_shared<OgrenciData>();
        d->ad = o.adSoyad;
        d->numara = o.numara;
        d->sube = o.sube;
        d->sinif = o.sinif;
        d->cinsiyet = o.cinsiyet;
        liste.append(d);
    }
    return liste;
}

QFuture<bool> EokulIslemleri::eokuldanAl()
{
    // The stored students are read first: a data base that cannot be read
    // fails the future, and the list screen says so.
    try {
        ogrenciler = Veritabani::inst().ogrenci().listele(false);
        auto sonuc = std::make_shared<EokulSonucData>();
        return _sonucuKaydet(sonuc, EokulHelper::bilgileriAl(sonuc, getOgrenciDatalar(ogrenciler)));
    } catch (...) {
        return Gelecek::hatali<bool>();
    }
}

std::optional<QFuture<bool>> EokulIslemleri::eokulDagrulamaKontrol(Gozlenebilir<bool>* mesgul)
{
    if (!EokulHelper::isMebbisKodDogrulamaGerekiyor())
        return std::nullopt;
    try {
        ogrenciler = Veritabani::inst().ogrenci().listele(false);
        auto sonuc = std::make_shared<EokulSonucData>();
        return _sonucuKaydet(sonuc, EokulHelper::mebbisKodDogrulama(sonuc, mesgul, getOgrenciDatalar(ogrenciler)));
    } catch (...) {
        return Gelecek::hatali<bool>();
    }
}

QFuture<bool> EokulIslemleri::_sonucuKaydet(const EokulSonucDataPtr& sonuc, QFuture<bool> aktarim)
{
    // The import's own answer is not used: a partly filled result is saved too.
    // The caller may be gone by then: the save reads the stored students anew.
    return aktarim.then(qApp, [sonuc](bool) {
        if (sonuc->isIptal)
            return false;
        return EokulIslemleri().kaydet(*sonuc);
    });
}

bool EokulIslemleri::kaydet(const EokulSonucData& sonuc)
{
    if (sonuc.isIptal)
        return false;
    Plan plan;
    _ogrencileriHazirla(sonuc, plan);
    _dersleriHazirla(sonuc, plan);

    // The questions come before any write, so that the save is one transaction.
    // A result cut short by a failure misses records that e-Okul still has.
    if (!plan.eksikOgrenciler.isEmpty() && !sonuc.isEksik)
        plan.ogrencileriSil = SilmeSorusu::sor(
            plan.eksikOgrenciler.size(), Dil::inst().ogrenci(),
            SilmeSorusu::adlar(plan.eksikOgrenciler, ogrenciler));
    if (!plan.eksikDersler.isEmpty() && !sonuc.isEksik)
        plan.dersleriSil = SilmeSorusu::sor(plan.eksikDersler.size(), Dil::inst().ders(),
                                             SilmeSorusu::adlar(plan.eksikDersler, plan.kayitliDersler));

    if (plan.yeniOgrenciler.isEmpty() && plan.dersler.isEmpty())
        return false;
    Veritabani& vt = Veritabani::inst();
    IslemKapsami islem(vt.ogrenci().veritabani());
    const bool ogrenciKaydedildi = _ogrencileriKaydet(plan);
    const bool dersKaydedildi = _dersleriKaydet(sonuc, plan);
    islem.tamam();
    return ogrenciKaydedildi || dersKaydedildi;
}

void EokulIslemleri::_ogrencileriHazirla(const EokulSonucData& sonuc, Plan& plan)
{
    if (ogrenciler.isEmpty())
        ogrenciler = Veritabani::inst().ogrenci().listele(false);

    // What e-Okul carries of each student; a field it does not carry (the
    // mobile list has no gender) is left at its default here.
    QList<OgrenciEntity> gelenler;
    QList<OgrenciDataPtr> kaynaklar;
    for (const OkulDataPtr& okul : sonuc.okullar) {
        for (const OgrenciDataPtr& o : okul->ogrenciler) {
            if (o->numara.value_or(0) != 0)
                plan.okuldakiYeri.insert({okul.get(), *o->numara}, gelenler.size());
            OgrenciEntity kayit;
            if (const std::optional<QString> ad = adSoyadi(*o))
                kayit.adSoyad = *ad;
            kayit.numara = o->numara.value_or(0);
            kayit.sinif = o->sinif.value_or(0);
            // The branch as the store holds it, so that e-Okul's "b" is the stored "B".
            kayit.sube = UniqEntity::adKirpBuyuk(o->sube.value_or(QString()));
            kayit.cinsiyet = o->cinsiyet.value_or(0);
            gelenler.append(kayit);
            kaynaklar.append(o);
        }
    }
    if (gelenler.isEmpty())
        return;

    // One stored student per fetched one and the other way round, by the
    // pairing that agrees most: e-Okul's number is the school's, two
    // students of one number (two schools) each keep their own record, and
    // number 0 is no number.
    const auto k = OgrenciEslesme::eslestir(ogrenciler, gelenler, {.kaynak = OgrenciEslesme::Kaynak::eokul});
    QList<qsizetype> eslesen(gelenler.size(), -1);
    for (const auto& [e, n] : k.eslesmeler)
        eslesen[n] = e;
    for (qsizetype n = 0; n < gelenler.size(); ++n) {
        const OgrenciData& o = *kaynaklar.at(n);
        OgrenciEntity kayit = eslesen.at(n) < 0 ? OgrenciEntity() : ogrenciler.at(eslesen.at(n));
        // A field the fetched record does not carry keeps what is stored, and
        // so does a grade or a gender of 0 (not given).
        if (o.ad || o.soyad)
            kayit.adSoyad = gelenler.at(n).adSoyad;
        if (o.numara)
            kayit.numara = *o.numara;
        if (o.sinif && *o.sinif != 0)
            kayit.sinif = *o.sinif;
        if (o.cinsiyet && *o.cinsiyet != 0)
            kayit.cinsiyet = *o.cinsiyet;
        if (o.sube)
            kayit.sube = gelenler.at(n).sube;
        if (o.fotograf)
            kayit.fotograf = o.fotograf;
        plan.yeniOgrenciler.append(kayit);
        if (eslesen.at(n) < 0) {
            plan.eklenecekOgrenciler.append(kayit);
            plan.eklenecekYerleri.append(n);
        } else
            plan.guncellenecekOgrenciler.append(kayit);
    }
    plan.eksikOgrenciler = k.silinecekler;
}

void EokulIslemleri::_dersleriHazirla(const EokulSonucData& sonuc, Plan& plan)
{
    for (const OkulDataPtr& okul : sonuc.okullar) {
        for (const EokulDersDataPtr& d : okul->dersler) {
            // A course is its name: one of only invisible characters is none.
            if (UniqEntity::adBos(d->ad))
                continue;
            DersEntity ders;
            ders.ad = UniqEntity::adKirp(d->ad);
            ders.sinif = d->sinif;
            bool var = false;
            for (const DersEntity& g : plan.dersler)
                var = var || ayniDers(g, ders);
            if (!var)
                plan.dersler.append(ders);
        }
    }
    if (plan.dersler.isEmpty())
        return;
    plan.kayitliDersler = Veritabani::inst().ders().listeleHizli();
    const ListeKiyaslama<DersEntity> k = dersKiyasi(plan.kayitliDersler, plan.dersler);
    plan.eksikDersler = k.silinecekler;
}

bool EokulIslemleri::_ogrencileriKaydet(Plan& plan)
{
    if (plan.yeniOgrenciler.isEmpty())
        return false;
    OgrenciDbTablo& tablo = Veritabani::inst().ogrenci();
    if (!plan.eklenecekOgrenciler.isEmpty()) {
        tablo.ekleToplu(plan.eklenecekOgrenciler);
        for (qsizetype i = 0; i < plan.eklenecekOgrenciler.size(); ++i)
            plan.yeniOgrenciler[plan.eklenecekYerleri.at(i)].uid = plan.eklenecekOgrenciler.at(i).uid;
    }
    if (!plan.guncellenecekOgrenciler.isEmpty()) {
        // A matched student keeps its stored course links; the course step
        // then adds and removes the links of the fetched courses.
        QHash<qint64, QList<DersOgrenciEntity>> baglantilar;
        for (const OgrenciEntity& o : tablo.listeleHizli())
            baglantilar.insert(o.uid, o.dersler);
        for (OgrenciEntity& o : plan.guncellenecekOgrenciler)
            o.dersler = baglantilar.value(o.uid);
        tablo.guncelleToplu(plan.guncellenecekOgrenciler);
    }
    if (plan.ogrencileriSil)
        tablo.silToplu(plan.eksikOgrenciler);
    return true;
}

bool EokulIslemleri::_dersleriKaydet(const EokulSonucData& sonuc, Plan& plan)
{
    if (plan.dersler.isEmpty())
        return false;
    // Again, so that the students just added are there with their uids.
    ogrenciler = Veritabani::inst().ogrenci().listele(false);
    // A course's student is the record its school's fetched student was
    // saved in. One the school's list lacks (a list cut short) may be a
    // stored student no fetched one took, of its number and name: the one of
    // its class (two namesakes of one number in two classes each get their
    // own courses), else the one of its number. Where the name differs (the
    // same number in another school) or several remain, nothing tells who
    // takes the course: none is linked rather than a guessed one.
    QSet<qint64> alinanlar;
    for (const OgrenciEntity& o : std::as_const(plan.yeniOgrenciler))
        alinanlar.insert(o.uid);
    const auto numaraAdi = [](qint64 numara, const QString& ad) {
        return QString::number(numara) + QChar(0x1F) + StringExtension::adKatla(ad);
    };
    QHash<QString, QList<const OgrenciEntity*>> adaylar;
    for (const OgrenciEntity& o : std::as_const(ogrenciler))
        if (o.numara != 0 && !alinanlar.contains(o.uid))
            adaylar[numaraAdi(o.numara, o.adSoyad)].append(&o);
    const auto ogrenciUid = [&](const OkulData* okul, const OgrenciData& o) -> std::optional<qint64> {
        if (o.numara.value_or(0) == 0)
            return std::nullopt;
        if (const auto yer = plan.okuldakiYeri.constFind({okul, *o.numara}); yer != plan.okuldakiYeri.constEnd())
            if (const qint64 uid = plan.yeniOgrenciler.at(*yer).uid; uid > 0)
                return uid;
        const std::optional<QString> ad = adSoyadi(o);
        if (!ad)
            return std::nullopt;
        const QList<const OgrenciEntity*> ayniAd = adaylar.value(numaraAdi(*o.numara, *ad));
        if (o.sinif && o.sube) {
            const QString sube = UniqEntity::adKirpBuyuk(*o.sube);
            QList<const OgrenciEntity*> sinifinda;
            for (const OgrenciEntity* k : ayniAd)
                if (k->sinif == *o.sinif && k->sube == sube)
                    sinifinda.append(k);
            if (sinifinda.size() == 1)
                return sinifinda.first()->uid;
        }
        if (ayniAd.size() == 1)
            return ayniAd.first()->uid;
        return std::nullopt;
    };

    for (const OkulDataPtr& okul : sonuc.okullar) {
        for (const EokulDersDataPtr& d : okul->dersler) {
            if (UniqEntity::adBos(d->ad))
                continue; // left out when the courses were gathered
            DersEntity anahtar;
            anahtar.ad = d->ad;
            anahtar.sinif = d->sinif;
            DersEntity* ders = nullptr;
            for (DersEntity& g : plan.dersler) {
                if (ayniDers(g, anahtar)) {
                    ders = &g;
                    break;
                }
            }
            for (const OgrenciDataPtr& o : d->ogrenciler) {
                const std::optional<qint64> uid = ogrenciUid(okul.get(), *o);
                if (!uid)
                    continue;   // not stored: skipped
                const bool bagli = std::any_of(ders->ogrenciler.cbegin(), ders->ogrenciler.cend(),
                                               [&](const DersOgrenciEntity& l) { return l.ogrenciUid == *uid; });
                if (bagli)
                    continue;   // the same student from another branch or school
                DersOgrenciEntity baglanti;
                baglanti.ogrenciUid = *uid;
                ders->ogrenciler.append(baglanti);
            }
        }
    }

    DersDbTablo& tablo = Veritabani::inst().ders();
    const ListeKiyaslama<DersEntity> k = dersKiyasi(plan.kayitliDersler, plan.dersler);
    if (!k.eklenecekler.isEmpty()) {
        QList<DersEntity> yeniler = k.eklenecekler;
        tablo.ekleToplu(yeniler);
    }
    if (!k.eslesmeler.isEmpty()) {
        QList<DersEntity> guncellenecekler;
        for (const auto& [mevcut, yeni] : k.eslesmeler) {
            DersEntity d = plan.dersler.at(yeni);
            const DersEntity& kayitli = plan.kayitliDersler.at(mevcut);
            d.uid = kayitli.uid;
            if (sonuc.isEksik) {
                // A course cut short may lack students that e-Okul still lists.
                for (const DersOgrenciEntity& l : kayitli.ogrenciler) {
                    const bool var = std::any_of(d.ogrenciler.cbegin(), d.ogrenciler.cend(),
                                                 [&](const DersOgrenciEntity& y) { return y.ogrenciUid == l.ogrenciUid; });
                    if (!var)
                        d.ogrenciler.append(l);
                }
            }
            guncellenecekler.append(d);
        }
        tablo.guncelleToplu(guncellenecekler);
    }
    if (plan.dersleriSil)
        tablo.silToplu(plan.eksikDersler);
    return true;
}
