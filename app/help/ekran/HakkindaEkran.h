#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "engine/state/Sayfa.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>

struct HakkindaControllerArgument
{
    QString metin;
};
Q_DECLARE_METATYPE(HakkindaControllerArgument)

// The terms screen's state: the text of its argument. Without the argument
// it asks the screen to close.
class HakkindaController : public Controller
{
    Q_OBJECT
public:
    Gozlenebilir<QString> metin;
    QVariant arguman;
    // Set by the screen: closes it.
    std::function<void()> kapatici;

protected:
    void yuklendi() override;
};

// The terms of use: one card with the text, and "write us a message".
class HakkindaEkran : public Sayfa
{
    Q_OBJECT
public:
    HakkindaEkran();
    HakkindaController* controller() const { return _c; }
    QString metin() const;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    HakkindaController* _c;
    class QLabel* _metin;
};
