#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "reports/fonts/FontIndirici.h"
#include "reports/fonts/Fontlar.h"

#include <QMetaType>
#include <QVariant>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(FontAileData)
Q_DECLARE_METATYPE(FontGrupData)

// The route argument of the family screen: the chosen script group.
struct DetayControllerArguments
{
    FontGrupData fontGrup;
};
Q_DECLARE_METATYPE(DetayControllerArguments)

// The group screen: the catalogue's script groups.
class GrupController : public Controller
{
    Q_OBJECT
public:
    Gozlenebilir<QList<FontGrupData>> gruplar;
    // Opens the family screen for the group and answers its result (set by the screen).
    std::function<void(const FontGrupData&)> fontSec;

protected:
    void yuklendi() override;
};

// The family screen: the group's families; a choice downloads the family's
// font and, when it is kept, closes the screen with the family.
class DetayController : public Controller
{
    Q_OBJECT
public:
    FontGrupData fontGrup;
    Gozlenebilir<bool> isMesgul{false};
    Gozlenebilir<QList<FontAileData>> aileler;

    QVariant arguman;                                    // set by the screen
    std::function<void(const QVariant&)> kapatici;       // set by the screen

    void fontSec(const FontAileData& aile);

protected:
    void yuklendi() override;

private:
    FontIndirici _indirici;
};

// Opens the font host's catalogue page in the browser (setting "font.katalogAdresi").
void fontOnizlemeAc();
