#pragma once

#include <QString>
#include <QUrl>

// The addresses of e-Okul's web pages. They are settings of the
// configuration file, never literals, so that tests point them at a local
// server and an address change needs no new build.
class EokulAdresleri
{
public:
    // e-Okul's web server, e.g. "https://host" (no trailing slash).
    static QString eokul();
    // The second host name of the same server (student register, Origin).
    static QString ikinci();
    // The MEBBIS application site (its cookies go into the MEBBIS cache).
    static QString mebbis();

    // `taban` joined with `yol` by exactly one "/".
    static QString birlestir(const QString& taban, const QString& yol);
    static QUrl eokulUrl(const QString& yol) { return QUrl(birlestir(eokul(), yol)); }

    // Whether `adres` is on e-Okul's own hosts (scheme, host and port of the
    // base or the second base address): only there does the session cookie go.
    static bool isEokulAdresi(const QUrl& adres);
};
