/*
 * Finds the paper record a student of a course receives, and renders the pages of the stored
 * versions. The lookups walk one list, kagitlar, in order and take the first match, so the order
 * in which it was filled matters. Rendering copies the file paths, works on them in a worker
 * thread and writes the pages back into the same records afterwards.
 */
#include "reports/papers/PlanKagitlari.h"

#include "foundation/util/Gelecek.h"
#include "reports/papers/KagitCizici.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

QList<DersKagitlariPtr> PlanKagitlari::getDersKagitlari(qint64 dersId) const
{
    QList<DersKagitlariPtr> liste;
    for (const DersKagitlariPtr& k : kagitlar)
        if (k->ders.uid == dersId)
            liste.append(k);
    // Special records compare by name and rank before a general one. Two general records compare
    // equal, as a strict ordering needs, and the stable sort keeps equal entries in list order.
    std::stable_sort(liste.begin(), liste.end(), [](const DersKagitlariPtr& a, const DersKagitlariPtr& b) {
        if (a->isGenel() || b->isGenel())
            return !a->isGenel() && b->isGenel();
        return a->dersOzelKagit->ad < b->dersOzelKagit->ad;
    });
    return liste;
}

DersKagitlariPtr PlanKagitlari::getGenelDersKagitlari(qint64 dersId) const
{
    // The first record of the course is returned without testing isGenel(), so the general record
    // must stand before the special ones in kagitlar.
    for (const DersKagitlariPtr& k : kagitlar)
        if (k->ders.uid == dersId)
            return k;
    return nullptr;
}

DersKagitlariPtr PlanKagitlari::_getOgrenciyeOzel(qint64 dersId, const OgrenciEntity& ogrenci) const
{
    for (const DersKagitlariPtr& k : kagitlar)
        if (k->ders.uid == dersId && k->dersOzelKagit && k->dersOzelKagit->ogrenciler.contains(ogrenci.uid))
            return k;
    return nullptr;
}

DersKagitlariPtr PlanKagitlari::_getSinifaOzel(qint64 dersId, const OgrenciEntity& ogrenci) const
{
    // Grade 9 and branch A join to 9A before subeBuyuk; the entries in siniflar must have the
    // resulting form to match.
    const QString sinif = UniqEntity::subeBuyuk(QString::number(ogrenci.sinif) + ogrenci.sube);
    for (const DersKagitlariPtr& k : kagitlar)
        if (k->ders.uid == dersId && k->dersOzelKagit && k->dersOzelKagit->siniflar.contains(sinif))
            return k;
    return nullptr;
}

DersKagitlariPtr PlanKagitlari::_getOgrenciKaydi(qint64 dersId, const OgrenciEntity& ogrenci) const
{
    // The narrowest match wins: student, then class, then general. A matching special record
    // without versions still wins, so isOgrenciKagidiVar then answers false.
    DersKagitlariPtr kayit = _getOgrenciyeOzel(dersId, ogrenci);
    if (!kayit)
        kayit = _getSinifaOzel(dersId, ogrenci);
    if (!kayit)
        kayit = getGenelDersKagitlari(dersId);
    return kayit;
}

const KagitPdf* PlanKagitlari::getOgrenciKagit(qint64 dersId, const OgrenciEntity& ogrenci)
{
    const DersKagitlariPtr kayit = _getOgrenciKaydi(dersId, ogrenci);
    return kayit ? kayit->getKagitPdf() : nullptr;
}

bool PlanKagitlari::isOgrenciKagidiVar(qint64 dersId, const OgrenciEntity& ogrenci) const
{
    const DersKagitlariPtr kayit = _getOgrenciKaydi(dersId, ogrenci);
    return kayit && !kayit->kagitlar.isEmpty();
}

bool PlanKagitlari::isSinavKagidiVar() const
{
    for (const DersKagitlariPtr& k : kagitlar)
        for (const KagitPdf& pdf : k->kagitlar)
            if (!pdf.sayfalar.isEmpty())
                return true;
    return false;
}

QFuture<PlanKagitlari::CizimSonucu> PlanKagitlari::kagitResimleriniYukle(double olcek)
{
    struct Surum
    {
        QString yol;
        QString ad; // course and version, for a failure message
    };
    QList<Surum> surumler;
    for (const DersKagitlariPtr& k : kagitlar) {
        const QString dersAdi = k->isGenel() ? k->ders.ad : k->ders.ad + QStringLiteral(" / ") + k->dersOzelKagit->ad;
        for (KagitPdf& pdf : k->kagitlar) {
            // Old pages go before the work starts, so a failed rendering leaves none of an earlier
            // scale behind.
            pdf.sayfalar.clear();
            surumler.append({pdf.yol, dersAdi + QStringLiteral(" / ") + pdf.ad()});
        }
    }

    struct Cizim
    {
        QList<QList<SayfaPdf>> sayfalar;
        CizimSonucu sonuc;
    };
    // The worker only reads the files; the store is filled back here.
    QFuture<Cizim> is = QtConcurrent::run([surumler, olcek] {
        Cizim cizim;
        for (const Surum& s : surumler) {
            try {
                cizim.sayfalar.append(KagitCizici::ciz(s.yol, olcek));
            } catch (const std::exception& e) {
                cizim.sonuc.hata = s.ad;
                cizim.sonuc.neden = QString::fromUtf8(e.what());
                cizim.sayfalar.clear();
                break;
            }
        }
        return cizim;
    });
    return Gelecek::devam(is, QCoreApplication::instance(), [this](Cizim cizim) {
        if (cizim.sonuc.hata)
            return cizim.sonuc;
        // The results are one flat list in the order the paths were gathered: with two versions in
        // the first record and one in the second, indexes 0 and 1 go to the first and 2 to the
        // second. The order of kagitlar must not change in between.
        qsizetype i = 0;
        for (const DersKagitlariPtr& k : kagitlar)
            for (KagitPdf& pdf : k->kagitlar)
                if (i < cizim.sayfalar.size())
                    pdf.sayfalar = cizim.sayfalar[i++];
        return cizim.sonuc;
    });
}
