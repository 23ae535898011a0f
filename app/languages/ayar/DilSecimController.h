#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "languages/DilData.h"

#include <QList>

#include <functional>
#include <optional>

// The language picker's state: the rows shown and the search flag. It answers
// the tapped row through `kapatici`, which the screen sets.
class DilSecimController : public Controller
{
    Q_OBJECT
public:
    Gozlenebilir<QList<DilData>> liste;
    Gozlenebilir<bool> isAramaAcik{false};
    // Closes the picker with the row (set by the screen).
    std::function<void(const DilData&)> kapatici;

    void onAra(const QString& metin);
    void onKapat(const DilData& dil);

    // The rows of `kaynak` that match the text in any letter case: by native
    // name, language code or English name; all rows for an empty text.
    static QList<DilData> ara(const QList<DilData>& kaynak, const QString& metin);

protected:
    void yuklendi() override;
};
