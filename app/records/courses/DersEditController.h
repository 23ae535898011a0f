#pragma once

#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "records/liste/KayitEditController.h"
#include "shell/parts/SecimGrup.h"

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
    QList<OgrenciEntity> tumOgrenciler;
    QList<std::shared_ptr<SecimGrup2>> secimler; // at most one entry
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
};
