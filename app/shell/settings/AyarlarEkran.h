#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "shell/settings/AyarSatirlari.h"

class QPushButton;

class AyarlarController : public Controller
{
    Q_OBJECT
};

// The settings screen: one card of rows, each showing its setting's current
// choice and storing a new one at once.
class AyarlarEkran : public Sayfa
{
    Q_OBJECT
public:
    AyarlarEkran();

    // The row buttons by row name ("TemaAyarWidget", ..., "dataIslemleri").
    QPushButton* satirDugmesi(const QString& ad) const;
    // Runs a row as a tap does.
    void satiraDokun(const QString& ad);

private:
    void _kur();
    QList<AyarSatiri> _satirlar;
};
