#pragma once

#include "eokul/veri/EokulSonucData.h"
#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"

#include <QFuture>
#include <QList>

#include <optional>

template <class T>
class Gozlenebilir;

// Joins the e-Okul import to the school records: hands it the stored
// students and merges what it brings back into the students, the courses
// and their links.
class EokulIslemleri
{
public:
    // A full import and save; true when students or courses were saved. A
    // data base that cannot be read or written fails the future.
    QFuture<bool> eokuldanAl();
    // The same save after a waiting MEBBIS verification; nothing when none
    // waits. Failures come through the future as above.
    std::optional<QFuture<bool>> eokulDagrulamaKontrol(Gozlenebilir<bool>* mesgul);

    // Saves a result that was not cancelled: asks about stored records that
    // e-Okul no longer lists, then writes students, courses and links in one
    // transaction. True when students or courses were saved.
    bool kaydet(const EokulSonucData& sonuc);

    // The stored students as the import takes them.
    static OgrenciDataListe getOgrenciDatalar(const QList<OgrenciEntity>& ogrenciler);
    // A course name as courses are matched by: trimmed, lower case, with the
    // Turkish dotted and dotless i folded into one letter.
    static QString dersAdiAnahtari(const QString& ad);

    // The stored students, refilled at the start of each run (no links).
    QList<OgrenciEntity> ogrenciler;

private:
    struct Plan;
    static QFuture<bool> _sonucuKaydet(const EokulSonucDataPtr& sonuc, QFuture<bool> aktarim);
    void _ogrencileriHazirla(const EokulSonucData& sonuc, Plan& plan);
    void _dersleriHazirla(const EokulSonucData& sonuc, Plan& plan);
    bool _ogrencileriKaydet(Plan& plan);
    bool _dersleriKaydet(const EokulSonucData& sonuc, Plan& plan);
};
