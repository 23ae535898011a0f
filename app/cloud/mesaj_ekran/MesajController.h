#pragma once

#include "cloud/mesaj_ekran/MesajControllerBase.h"

// The message screen's controller: also syncs on every event of the
// settings object's message stream while the screen is open.
class MesajController : public MesajControllerBase
{
    Q_OBJECT
public:
    MesajController();

protected:
    void yuklendi() override;
    void kapatildi() override;

private:
    int _abonelik = 0;
};
