#pragma once

#include "engine/state/Sayfa.h"

#include <QList>
#include <QString>

// One of the maker's programs, as the configuration file lists them
// ("digerUygulama.<n>.id", ".ad", ".ikon", ".aciklama", ".appStore", ".googlePlay").
struct DigerUygulamaData
{
    int id = 0;
    QString ad;
    QString ikon;      // asset path of its picture
    QString aciklama;  // the shared table's key of its description
    QString appStore;  // its page on the Apple app store
    QString googlePlay; // its page on the Android app store

    // The page this platform opens: the Android one off iOS.
    QString adres() const;
};

// The maker's other programs, one card each; a click opens the program's
// store page in the browser.
class DigerUygulamalarEkran : public Sayfa
{
    Q_OBJECT
public:
    DigerUygulamalarEkran();

    // The configured programs in table order, without this one and without
    // those that have no page to open.
    static QList<DigerUygulamaData> uygulamalar();
    // The cards, in order.
    QList<QWidget*> kartlar() const { return _kartlar; }

private:
    QList<QWidget*> _kartlar;
};
