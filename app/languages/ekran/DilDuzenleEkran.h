#pragma once

#include "languages/ayar/DilDuzenleController.h"
#include "languages/ekran/DilAramaSayfasi.h"

class DilItemWidget;
class Loader;
class QScrollArea;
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
    // The rows built so far, in list order.
    QList<DilItemWidget*> satirlar() const;
    Loader* loader() const { return _loader; }

protected:
    QString baslikMetni() const override;
    QList<QWidget*> eylemler() override;
    void govdeKur(QVBoxLayout* y) override;
    void showEvent(QShowEvent* olay) override;

private:
    // Builds the rows again from the first one.
    void _yenile();
    // Builds the next rows while the end of those built is in view.
    void _dahaFazla();

    DilDuzenleController* _c;
    QScrollArea* _alan = nullptr;
    QWidget* _ic = nullptr;
    QVBoxLayout* _icY = nullptr;
    Loader* _loader = nullptr;
    int _yapilan = 0;
};
