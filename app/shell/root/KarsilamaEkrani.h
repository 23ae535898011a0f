#pragma once

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "shell/startup/BaslangicSirasi.h"

#include <functional>

// The welcome screen: the primary colour with a spinner, shown while the
// start-up steps run after its first frame; it then replaces the whole stack
// with the main screen. It is also where the restart callback leads.
class KarsilamaEkrani : public Sayfa
{
    Q_OBJECT
public:
    KarsilamaEkrani();

    // What the steps are made of and what replaces the welcome screen. The
    // program installs its own; tests install fakes.
    static std::function<BaslangicServisleri()>& servisYapici();
    static std::function<Sayfa*()>& anaEkranYapici();
    // Tells the user the exam data base did not open.
    static std::function<void(const QString&)>& veritabaniHatasiGosterici();

    // The steps, the main screen and the new-version check; runs once.
    void widgetYuklendi();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool _calisti = false;
};
