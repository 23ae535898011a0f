#pragma once

#include "foundation/entities/Esitlenebilir.h"
#include "foundation/util/JsonDeger.h"

#include <QByteArray>
#include <QString>

// The device record sent to the cloud service (registration and the
// language-file upload).
class CihazDto : public Esitlenebilir
{
public:
    qint64 a = 0;   // the service's device id: 0 for a registration
    int b = 0;      // app id
    QString c;      // device uid
    int d = 0;      // platform type
    QString e;      // language
    QString f;
    QString g;      // app version
    QString h;      // details
    int j = 0;
    int k = 0;
    QString l;
    int m = 0;
    QString n;
    QString o;
    qint64 p = 0;   // the user id of the stored account, 0 without one

    // This device as CihazData describes it, with a = 0.
    static CihazDto getLocalCihazDto();

    JsonDeger getMap() const;
    QString getJson() const;

    bool isEsit(const Esitlenebilir& diger) const override;
    void setKopya(const Esitlenebilir& diger) override;
};
