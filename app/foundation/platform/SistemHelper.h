#pragma once

// The system's top and bottom bars: full screen (general setting 21 = 0)
// hides them. Failures are shown as an error toast and logged.
class SistemHelper
{
public:
    static void kaplamalariSifirla();
    static void kaplamalariGoster();
    static void kaplamalariGizle();
};
