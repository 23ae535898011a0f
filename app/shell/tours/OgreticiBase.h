#pragma once

#include "engine/state/OdakDonusu.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

// One place a tour highlights: a screen part (or a fixed rectangle), its
// shape and the explanation shown next to it.
struct OgreticiHedef
{
    QString kimlik;
    QPointer<QWidget> parca;          // the highlighted part, or
    std::function<QRect()> sabitAlan; // a place given in the screen's coordinates
    bool daire = true;                // circle; else rounded rectangle
    int pay = 0;                      // how much larger than the part
    int koseYaricapi = 5;
    QString baslik;
    QString aciklama;
    QString resim;                    // an image asset shown with the text
    bool ustte = true;                // text above the target
    bool yanda = false;               // text beside the target, at its reading end, when there is room
};

// The base of the show-once guided tours. A subclass names its shown-key and
// fills the targets; `goster` shows the tour over the screen it was given and
// records the key at once, so it is never shown again, also when left half-way.
// When it ends the focus goes back before the end action runs (which may
// open a panel that takes it).
class OgreticiBase
{
public:
    virtual ~OgreticiBase();

    QColor renk = Qt::black;
    QList<OgreticiHedef> hedefler;
    QPointer<QWidget> baglam;
    std::function<void()> bitisEylemi;
    // Where the focus goes back, with its ring, when the tour ends: the
    // control that had it as the tour showed, unless set before (by what
    // opened a menu for the tour).
    OdakDonusu odakDonusu;

    // The key under which the showing is recorded.
    virtual QString anahtar() const = 0;
    virtual void initTargets() = 0;

    // Starts the tour (does not wait for its end); see the class comment.
    void goster();
    bool isGosterildi() const { return getGosterildi(anahtar()); }
    static void setGosterildi(const QString& anahtar);
    static bool getGosterildi(const QString& anahtar);
    static bool isGosterilebilir() { return true; }

    // The overlay now shown, or nullptr.
    QWidget* katman() const { return _katman; }

protected:
    // Finishing and skipping run this; by default the end action.
    virtual void bitti();

private:
    QPointer<QWidget> _katman;
};
