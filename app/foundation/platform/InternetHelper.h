#pragma once

#include <QString>

// Connectivity, web pages and the support e-mail.
class InternetHelper
{
public:
    // False only when the system reports no connection of any kind; when
    // asked to warn, a missing connection plays the warning sound and shows
    // the warning toast "internetBaglantisiYok".
    static bool internetVar(bool uyar);
    // Opens the address with the system. When nothing opens it, a dialog says
    // so and offers the address to copy (a toast without a screen).
    static bool webSayfasiniAc(const QString& adres);
    // Opens a new mail to the support address (setting "destek.eposta") with
    // the device details in its body. When no mail program opens it, a dialog
    // says so and offers the address to copy.
    static bool yardimEmailGonder();
    // The body of the support mail.
    static QString yardimEmailGovdesi();
    // The text begins with a match of the mail pattern (it may go on after it).
    static bool isEmailGecerli(const QString& metin);
};
