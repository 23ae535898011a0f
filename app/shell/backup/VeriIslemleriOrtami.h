#pragma once

#include <functional>

class YedekVeritabani;

// What the data operations reach outside the shell: the exam data base and
// the change bookkeeping. The program binds them at start; tests bind fakes.
struct VeriIslemleriOrtami
{
    YedekVeritabani* veritabani = nullptr;
    // Started, not awaited: asks the cloud service to drop this app's data.
    std::function<void()> esitlemeTumVerileriSil;
    // Empties the deleted-record box "sl".
    std::function<void()> silinenleriBosalt;

    static VeriIslemleriOrtami& inst();
};
