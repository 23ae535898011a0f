#pragma once

#include "engine/state/Gozlenebilir.h"
#include "foundation/util/AdDeger.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;

// The class filter bar of the student and course lists: a card with a
// drop-down of the class choices showing the chosen filter.
class SinifFiltreCubugu : public QWidget
{
    Q_OBJECT
public:
    SinifFiltreCubugu(Gozlenebilir<QList<AdDeger>>& secenekler, Gozlenebilir<AdDeger>& filtre,
                      std::function<void(const AdDeger&)> secildi, QWidget* parent = nullptr);
    QComboBox* kutu() const { return _kutu; }

private:
    QComboBox* _kutu;
    QStringList _adlar; // the entries in the drop-down
};
