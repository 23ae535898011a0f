#pragma once

// A screen this version of the program does not have yet: the button that
// leads to it says so plainly in a toast instead of opening anything.
namespace EkranYok {
void bildir();
}
