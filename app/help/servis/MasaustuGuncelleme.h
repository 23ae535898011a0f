#pragma once

#include <QFuture>
#include <QString>
#include <QUrl>

// The desktop's new-version check: reads the maker's version manifest and
// offers to open the download page of a newer version in the browser.
class MasaustuGuncelleme
{
public:
    // At most once in 86400 seconds (general setting 11, written before the
    // fetch, so a failed fetch also counts). Never fails to its caller: errors
    // are logged with the place "MasaustuGuncelleme->kontrolEt".
    static QFuture<void> kontrolEt(qint64 simdi);

    // The manifest of this app under the configured site address, or an
    // empty address when none is configured.
    static QUrl manifestAdresi();
    // Only a well-formed https address is opened; nothing is downloaded here.
    static bool isGuvenliIndirmeAdresi(const QString& adres);
    // The running version: the device's version text.
    static QString mevcutSurum();
};
