#pragma once

#include "engine/state/Controller.h"
#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/PlanEntity.h"
#include "foundation/entities/SalonEntity.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QVariant>

#include <memory>
#include <optional>

// Opens manual placement on a plan of the plan list (the very row object).
struct ManuelYerlesimControllerArgument
{
    std::shared_ptr<PlanEntity> plan;
};
Q_DECLARE_METATYPE(ManuelYerlesimControllerArgument)

// Manual seat placement of a saved plan: one hall at a time, desks by block
// and row; every change is written to the seat table at once, the save
// writes all seat rows of the plan again in one batch.
class ManuelYerlesimController : public Controller
{
    Q_OBJECT
public:
    explicit ManuelYerlesimController(QObject* parent = nullptr);

    QVariant arguman;
    QString baslik;
    bool isKaydedildi = false;
    std::shared_ptr<PlanEntity> plan = std::make_shared<PlanEntity>();
    SalonEntity mevcutSalon;
    QList<SalonEntity> salonlar;
    QList<DersEntity> dersler;
    QList<OgrenciEntity> ogrenciler;
    QHash<qint64, QColor> dersRenkleri;

    static const QList<QColor>& palet();

    void yuklendiCalistir() { yuklendi(); }
    void setMevcutSalon(qint64 salonUid);

    std::optional<QColor> getRenk(std::optional<qint64> dersUid);
    // The seat row drawn at that desk of the current hall, or none; a row
    // without a student counts as a free desk.
    const PlanDagilimEntity* masaDagilimi(qint64 blokNo, qint64 sira) const;
    QList<PlanDagilimEntity> getBekleyenPlanDagilimEntityListe() const;
    QList<OgrenciEntity> getBekleyenOgrenciEntityListe() const;
    const OgrenciEntity* ogrenciBul(qint64 uid) const;
    const DersEntity* dersBul(qint64 uid) const;

    void onOgrenciyiYerlestir(const OgrenciEntity& ogrenci, qint64 blokNo, qint64 sira);
    void onPlanDagilimiBeklemeyeAl(qint64 dagilimUid);
    bool onOgrenciyiPlandanKaldir(const OgrenciEntity& ogrenci);
    void onOgrenciEkle();
    void onGuncelle();

signals:
    void yenidenCiz();

protected:
    void yuklendi() override;
    void kapatildi() override;

private:
    bool _yerindeMi(const PlanDagilimEntity& d) const;
    void _guncelle(PlanDagilimEntity& d);
    void _bosMasaBirak(const PlanDagilimEntity& eskiYer);
    PlanDagilimEntity* _dagilim(qint64 uid);

    QHash<qint64, qsizetype> _ogrenciIndeks;
    QHash<qint64, qsizetype> _dersIndeks;
};
