#pragma once

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"

#include <QMetaType>
#include <QString>

struct HakkindaControllerArgument
{
    QString metin;
};
Q_DECLARE_METATYPE(HakkindaControllerArgument)

// The terms of use: one card with the text; closes itself without its argument.
class HakkindaEkran : public Sayfa
{
    Q_OBJECT
public:
    HakkindaEkran();
    QString metin() const;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    class QLabel* _metin;
};
