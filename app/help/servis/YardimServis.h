#pragma once

#include <QtGlobal>

#include <functional>

// The help service: the new-version check and the prompts started when the
// plan list closes.
class YardimServis
{
public:
    static YardimServis& inst();

    // At most once in 86400 seconds (general setting 11); without a manifest
    // address the check ends at once. Errors are only printed.
    void guncellemeKontrol();
    void oneriVeTalepleriSor() {}

    // The time source (tests).
    std::function<qint64()> simdi;

private:
    YardimServis() = default;
};
