#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "help/kullanim/KullanimData.h"

#include <QList>

// The how-to screen's state: the list shown, loaded when the screen is ready.
class KullanimController : public Controller
{
    Q_OBJECT
public:
    Gozlenebilir<QList<KullanimData>> liste;
    Gozlenebilir<bool> yukleniyor{true};

    // The downloaded list when it has entries; otherwise the app's checklist
    // (empty when the app has none).
    static QList<KullanimData> getKullanimListe();

protected:
    void yuklendi() override;
};
