#pragma once

#include "cloud/servis/RestApiBase.h"

// The one client of the maker's cloud service that every caller uses. Its
// host comes from the configuration value "bulut.adres".
class HalvorenServis : public RestApiBase
{
public:
    static HalvorenServis& inst();

protected:
    QString servisHost() const override;

private:
    HalvorenServis() = default;
};
