#pragma once

#include "languages/ayar/DilSecimController.h"
#include "languages/ekran/DilAramaSayfasi.h"

class DilListesi;

// The language picker: the 73 languages with a search; pops with the tapped
// DilData, or with nothing when left with the back button.
class DilSecimEkran : public DilAramaSayfasi
{
    Q_OBJECT
public:
    DilSecimEkran();

    DilSecimController* controller() const { return _c; }
    DilListesi* liste() const { return _liste; }

    // Opens the picker over `sayfa` and answers the chosen language, or
    // nothing when it was left without a choice (or cannot open).
    static void sec(Sayfa* sayfa, std::function<void(const std::optional<DilData>&)> yanit);

protected:
    QString baslikMetni() const override;
    void govdeKur(QVBoxLayout* y) override;

private:
    DilSecimController* _c;
    DilListesi* _liste = nullptr;
};
