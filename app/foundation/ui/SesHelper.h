#pragma once

#include <QString>

#include <optional>

// Plays one sound asset; the widget layer installs one over the host's sound channel.
class SesCalici
{
public:
    virtual ~SesCalici() = default;
    // `varlik` is the asset as the program names it ("assets/_standart/ses/x.mp3").
    // Failures are the player's business: logged to the debug console, never thrown.
    virtual void cal(const QString& varlik) = 0;
};

// The short sounds of toasts and screenshots, gated by the sound switch.
class SesHelper
{
public:
    // Plays when `sesAcik` is true or, when not given, when the switch is on.
    static void cal(const QString& varlik, std::optional<bool> sesAcik = std::nullopt);
    static void uyari();
    static void ekranAlintisi();

    // Installs a player (not owned); nullptr means silence.
    static void kur(SesCalici* calici);
};
