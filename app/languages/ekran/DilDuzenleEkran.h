#pragma once

#include "languages/ayar/DilDuzenleController.h"
#include "languages/ekran/DilAramaSayfasi.h"
#include "shell/parts/AnimasyonluListeState.h"

class AnimasyonluListe;
class DilItemWidget;
class Loader;
class QToolButton;

// The translation editor: every text of an edited language beside a
// reference language, with a search, saving, and a choice of another
// reference. Pushed with a DilDuzenleControllerArgument.
class DilDuzenleEkran : public DilAramaSayfasi
{
    Q_OBJECT
public:
    DilDuzenleEkran();

    DilDuzenleController* controller() const { return _c; }
    // The rows made now (in and near the view), in list order.
    QList<DilItemWidget*> satirlar() const;
    AnimasyonluListe* liste() const { return _liste; }
    Loader* loader() const { return _loader; }

protected:
    QString baslikMetni() const override;
    QList<QWidget*> eylemler() override;
    void govdeKur(QVBoxLayout* y) override;
    void showEvent(QShowEvent* olay) override;

private:
    // Shows the controller's rows from the first one.
    void _yenile();

    DilDuzenleController* _c;
    ListeAnahtari _anahtar;
    AnimasyonluListe* _liste = nullptr;
    Loader* _loader = nullptr;
};
