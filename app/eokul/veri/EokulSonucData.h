#pragma once

#include "eokul/veri/OkulData.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

// The result of one e-Okul import: the schools found, in the order they
// were added. The caller that starts the import owns it; the fetch screens
// fill it in place.
class EokulSonucData
{
public:
    // The user cancelled the import: the caller saves nothing.
    bool isIptal = false;
    QList<OkulDataPtr> okullar;
    // The fetch ended early by a failure: what it holds is a part, and a
    // record missing from it is not missing from e-Okul.
    bool isEksik = false;

    // The first school of that exact name, appended when there is none.
    OkulDataPtr getOkulYoksaEkle(const QString& ad);
    // At least one student in all schools together; courses do not count.
    bool isAlindi() const;
};

using EokulSonucDataPtr = std::shared_ptr<EokulSonucData>;
