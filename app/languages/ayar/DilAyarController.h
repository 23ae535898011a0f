#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "languages/DilData.h"
#include "languages/DilDuzenlemeServis.h"

#include <QList>

#include <functional>
#include <optional>

// The language settings: the edited languages above the standard ones, the
// search over the latter, the mark of the language in use and the switch.
class DilAyarController : public Controller
{
    Q_OBJECT
public:
    using Yanit = std::function<void(const std::optional<DilData>&)>;

    Gozlenebilir<QList<DilData>> duzenlenmisListe;
    Gozlenebilir<QList<DilData>> standartListe;
    Gozlenebilir<bool> isAramaAcik{false};
    Gozlenebilir<DilData> mevcutDil;

    // Set by the screen: opens the language picker and answers its choice.
    std::function<void(Yanit)> dilSecici;
    // Set by the screen: opens the translation editor for an edited language.
    std::function<void(const DilData&, DilDuzenlemeServis&)> duzenleyici;

    DilDuzenlemeServis& servis() { return _servis; }

    void onAra(const QString& metin);
    // Stores the choice, starts loading its tables and the redraw, and shows
    // the success toast (still worded in the language shown before).
    void setDil(const DilData& dil, bool isDuzenlenmis = false);
    void onDuzenlenecekDilEkle();
    void onDuzenle(const DilData& dil);
    void onSil(const DilData& dil);

    // Whether a row carries the in-use mark.
    bool isSecili(const DilData& satir, bool isDuzenlenmisSatir) const;

protected:
    void yuklendi() override;

private:
    DilDuzenlemeServis _servis;
};
