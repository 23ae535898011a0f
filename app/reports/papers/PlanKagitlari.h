#pragma once

#include "foundation/entities/OgrenciEntity.h"
#include "reports/papers/DersKagitlari.h"

#include <QFuture>
#include <memory>
#include <optional>

using DersKagitlariPtr = std::shared_ptr<DersKagitlari>;

// The papers of one plan, course after course: the general record, then the
// course's course-special records.
class PlanKagitlari
{
public:
    QList<DersKagitlariPtr> kagitlar;

    // Course-special records by name, then the general record.
    QList<DersKagitlariPtr> getDersKagitlari(qint64 dersId) const;
    DersKagitlariPtr getGenelDersKagitlari(qint64 dersId) const;
    // The version a seated student receives; advances that paper's rotation.
    const KagitPdf* getOgrenciKagit(qint64 dersId, const OgrenciEntity& ogrenci);
    // Whether the paper a seated student receives has a version at all;
    // moves no rotation.
    bool isOgrenciKagidiVar(qint64 dersId, const OgrenciEntity& ogrenci) const;
    // At least one version has a rendered page.
    bool isSinavKagidiVar() const;

    // How a rendering ended: `hata` names the course and version that failed.
    struct CizimSonucu
    {
        std::optional<QString> hata;
        QString neden;
    };
    // Renders every version's pages on a worker thread at the scale factor and
    // fills the page lists on the calling thread's event loop. Each version is
    // rendered once, whatever number of students receive it. A file that
    // cannot be rendered stops the rendering; no page list is filled then.
    QFuture<CizimSonucu> kagitResimleriniYukle(double olcek);

private:
    DersKagitlariPtr _getOgrenciyeOzel(qint64 dersId, const OgrenciEntity& ogrenci) const;
    DersKagitlariPtr _getSinifaOzel(qint64 dersId, const OgrenciEntity& ogrenci) const;
    DersKagitlariPtr _getOgrenciKaydi(qint64 dersId, const OgrenciEntity& ogrenci) const;
};
