#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "languages/DilData.h"
#include "languages/DilDuzenlemeServis.h"

#include <QHash>
#include <QList>
#include <QMetaType>

#include <memory>
#include <optional>

// One text of an edited table beside the reference language's text.
struct DilEditData
{
    QString anahtar;
    QString referansMetni;
    QString yuklenenMetin;
    QString duzenlenenMetin;
    bool isGenel = false;
};
using DilEditPtr = std::shared_ptr<DilEditData>;

struct DilDuzenleControllerArgument
{
    DilData dilData;
    DilDuzenlemeServis* dilDuzenlemeServis = nullptr;
};
Q_DECLARE_METATYPE(DilDuzenleControllerArgument)

// The translation editor's state: every text of an edited language's two
// tables beside a reference language, a search, and saving.
class DilDuzenleController : public Controller
{
    Q_OBJECT
public:
    Gozlenebilir<bool> isMesgul{false};
    Gozlenebilir<QString> baslik;
    Gozlenebilir<QList<DilEditPtr>> gosterilenler;
    QList<DilEditPtr> tumSatirlar;
    std::optional<DilData> referansDil;
    DilData dilData;
    DilDuzenlemeServis* dilDuzenlemeServis = nullptr;
    // Set by the screen before the load step.
    std::optional<DilDuzenleControllerArgument> arguman;

    DilDuzenleController();

    // Loads the reference texts and the rows again.
    void init();
    void onAra(const QString& metin);
    // Writes both tables; true when they were written.
    bool onKaydet();

protected:
    void yuklendi() override;

private:
    void _referansDiliYukle();
    void _diliYukle(bool isGenel);

    QHash<QString, QString> _referansGenel;
    QHash<QString, QString> _referansUygulama;
};
