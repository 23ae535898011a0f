#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "languages/DilData.h"
#include "languages/DilDuzenlemeServis.h"

#include <QHash>
#include <QList>
#include <QMetaType>

#include <functional>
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
    using Yanit = std::function<void(const std::optional<DilData>&)>;

    Gozlenebilir<bool> isMesgul{false};
    Gozlenebilir<QString> baslik;
    // The rows shown; every change is a refresh of the list.
    Gozlenebilir<QList<DilEditPtr>> gosterilenler;
    QList<DilEditPtr> tumSatirlar;
    std::optional<DilData> referansDil;
    DilData dilData;
    DilDuzenlemeServis* dilDuzenlemeServis = nullptr;
    QString aramaMetni;
    // Set by the screen before the load step.
    std::optional<DilDuzenleControllerArgument> arguman;
    // Set by the screen: opens the language picker and answers its choice.
    std::function<void(Yanit)> dilSecici;

    DilDuzenleController();

    // Loads the reference texts and the rows again; with `isSectir` the user
    // first picks another reference language. `bitti` runs once the rows are in.
    void init(bool isSectir = false, std::function<void()> bitti = {});
    void onAra(const QString& metin);
    // Writes both tables and sends them; `bitti` gets whether they were
    // written, once the app table's upload has answered.
    void onKaydet(std::function<void(bool)> bitti = {});
    // Saves, then lets the user pick another reference and loads the rows
    // again from the saved files.
    void kaydetVeReferansSec();

protected:
    void yuklendi() override;
    void kapatildi() override;

private:
    void _referansDiliYukle(bool isSectir, std::function<void()> bitti);
    void _referansHaritalariniDoldur();
    void _diliYukle(bool isGenel);
    void _goster(QList<DilEditPtr> satirlar);

    QHash<QString, QString> _referansGenel;
    QHash<QString, QString> _referansUygulama;
};
