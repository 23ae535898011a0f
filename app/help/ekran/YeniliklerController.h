#pragma once

#include "engine/state/Controller.h"
#include "help/sistem/SurumOgreticiData.h"

#include <functional>

// The what's-new screen: the tutorials grouped by the version they came
// with, newest first. Opening it marks the running version's items seen.
class YeniliklerController : public Controller
{
    Q_OBJECT
public:
    const QList<SurumOgreticiData>& gruplar() const { return _gruplar; }
    void listele();
    std::function<void(const OgreticiEntity&)> ogreticiEkrani;

signals:
    void degisti(bool tamam);

protected:
    void yuklendi() override;

private:
    QList<SurumOgreticiData> _gruplar;
};
