#pragma once

#include "engine/state/Sayfa.h"
#include "reports/screens/FontControllerlari.h"
#include "shell/parts/AyarSatirlari.h"

class QVBoxLayout;

// The script groups of the font catalogue, one card each.
class GrupEkran : public Sayfa
{
    Q_OBJECT
public:
    GrupEkran();
    GrupController* controller() const { return _c; }

private:
    void _ciz();
    GrupController* _c;
    QVBoxLayout* _liste = nullptr;
};

// The families of one group, one card each with the group's sample sentence;
// a click downloads the family's font under a busy overlay.
class DetayEkran : public Sayfa
{
    Q_OBJECT
public:
    DetayEkran();
    DetayController* controller() const { return _c; }

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void _ciz();
    DetayController* _c;
    QVBoxLayout* _liste = nullptr;
    class Loader* _loader = nullptr;
};

// The report-font row: the stored family's name; a click opens the group
// screen (with a connection and a configured font host).
class FontAyarWidget : public AyarSatiri
{
    Q_OBJECT
public:
    explicit FontAyarWidget(QWidget* parent = nullptr);
    void _fontSec();
    void yenile();
};
