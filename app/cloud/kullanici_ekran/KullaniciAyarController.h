#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"

#include <QFuture>
#include <QString>

// The account settings screen's state: the signed-in address, and the
// deletion of the account after eleven confirmations.
class KullaniciAyarController : public Controller
{
    Q_OBJECT
public:
    Gozlenebilir<QString> email;

    void yuklendi() override;
    // True when the account was deleted (the app then starts over).
    QFuture<bool> hesabimiSil();
};
