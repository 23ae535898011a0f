#pragma once

#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "records/liste/KayitEditController.h"
#include "shell/parts/SecimGrup.h"

#include <QHash>
#include <QMetaType>

// The route argument of the course edit screen: the list's own course.
struct DersEditControllerArgument
{
    std::shared_ptr<DersEntity> ders;
};
Q_DECLARE_METATYPE(DersEditControllerArgument)

// One course created (several in a row) or changed: name, grade and the
// students of that grade who take it, chosen class by class.
class DersEditController : public KayitEditController<DersEntity>
{
    Q_OBJECT
public:
    DersEditController();

    Gozlenebilir<QString> sinifAlani, adAlani;
    Gozlenebilir<int> grupSurumu{0};
    Gozlenebilir<int> secilenAdet{0};
    QList<std::shared_ptr<SecimGrup2>> secimler; // at most one entry
    // Said in place of the entry when the grade typed has no students: why
    // and where to add them; empty otherwise.
    QString bosMetin;
    std::optional<DersEditControllerArgument> arguman;

    void adDegisti(const QString& metin);
    void sinifDegisti(const QString& metin);
    void onSinifDegisti();
    void onSecimDegisti();
    std::optional<QString> alanHatasi() const;

protected:
    void yuklendi() override;
    bool _isGecerli() override;
    bool _tabloyaEkle(DersEntity& k) override;
    bool _tablodaGuncelle(DersEntity& k) override;
    void _eklendi() override;
    QString _sinifAdi() const override { return QStringLiteral("DersEditController"); }
    QByteArray _iz() const override;

private:
    // One class of a grade as the form offers it: its heading and its
    // students in the order shown, none ticked.
    struct SinifSecenegi
    {
        QString baslik;
        QList<SecimItem> itemler;
    };
    // Where a student stands among the classes of its grade.
    struct OgrenciYeri
    {
        qint64 sinif = 0;
        qsizetype grup = 0;
        qsizetype item = 0;
    };
    void _siniflariKur(const QList<OgrenciEntity>& ogrenciler);

    // Built once when the form loads, so that a grade typed costs its
    // classes, not a walk over every student of the school.
    QHash<qint64, QList<SinifSecenegi>> _siniflar; // by grade
    QHash<qint64, OgrenciYeri> _yerler;             // by student uid
};
