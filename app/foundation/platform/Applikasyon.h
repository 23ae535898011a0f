#pragma once

// Which platform the program runs on, fixed for the whole run. The program is
// the desktop program: every desktop takes the Windows desktop's branch.
class Applikasyon
{
public:
    static constexpr bool isWindows = true;
    static constexpr bool isMasaustu = true;
    static constexpr bool isMacos = false;
    static constexpr bool isMobil = false;
    static constexpr bool isAndroid = false;
    static constexpr bool isIos = false;
    static constexpr bool isWeb = false;
};
