/*
 * Turns the arguments saved by the platform layer into UTF-8 and sets up the console streams. The
 * conversion is strict: one bad code unit empties the whole text instead of leaving a replacement
 * character.
 */
#include "host/KomutSatiri.h"

#include "host/platform/Platform.h"

#include <cstdio>
#include <iostream>
#include <limits>

std::string Utf8FromUtf16(const char16_t* utf16)
{
    if (!utf16)
        return {};
    std::string sonuc;
    for (const char16_t* p = utf16; *p; ++p) {
        char32_t kod = *p;
        if (kod >= 0xD800 && kod <= 0xDBFF) {
            // Reading one unit ahead stays inside the text: after the last unit it meets the
            // terminating zero, which fails the range check.
            const char16_t dusuk = p[1];
            if (dusuk < 0xDC00 || dusuk > 0xDFFF)
                return {}; // a high surrogate without its low half
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600,
            // written below as F0 9F 98 80.
            kod = 0x10000 + ((kod - 0xD800) << 10) + (dusuk - 0xDC00);
            ++p;
        } else if (kod >= 0xDC00 && kod <= 0xDFFF) {
            return {}; // a low surrogate on its own
        }
        const size_t gerek = kod < 0x80 ? 1 : kod < 0x800 ? 2 : kod < 0x10000 ? 3 : 4;
        // Subtracting on the right keeps the first comparison from overflowing; the second keeps
        // the length within an int.
        if (sonuc.size() > sonuc.max_size() - gerek ||
            sonuc.size() + gerek > size_t(std::numeric_limits<int>::max()))
            return {};
        if (kod < 0x80) {
            sonuc.push_back(char(kod));
        } else if (kod < 0x800) {
            sonuc.push_back(char(0xC0 | (kod >> 6)));
            sonuc.push_back(char(0x80 | (kod & 0x3F)));
        } else if (kod < 0x10000) {
            sonuc.push_back(char(0xE0 | (kod >> 12)));
            sonuc.push_back(char(0x80 | ((kod >> 6) & 0x3F)));
            sonuc.push_back(char(0x80 | (kod & 0x3F)));
        } else {
            sonuc.push_back(char(0xF0 | (kod >> 18)));
            sonuc.push_back(char(0x80 | ((kod >> 12) & 0x3F)));
            sonuc.push_back(char(0x80 | ((kod >> 6) & 0x3F)));
            sonuc.push_back(char(0x80 | (kod & 0x3F)));
        }
    }
    return sonuc;
}

std::vector<std::string> GetCommandLineArguments()
{
    if (!Platform::komutSatiriVar())
        return {};
    const std::vector<std::u16string> argumanlar = Platform::komutSatiri();
    std::vector<std::string> sonuc;
    // Starts past the program's name. An argument that cannot be converted stays in the list as an
    // empty string, so the others keep their positions.
    for (size_t i = 1; i < argumanlar.size(); ++i)
        sonuc.push_back(Utf8FromUtf16(argumanlar[i].c_str()));
    return sonuc;
}

void CreateAndAttachConsole()
{
    if (!Platform::konsolAyir())
        return;
    // Reopen both streams on the new console; keep the old descriptors when
    // that fails.
    if (!std::freopen("/dev/tty", "w", stdout))
        std::fflush(stdout);
    if (!std::freopen("/dev/tty", "w", stderr))
        std::fflush(stderr);
    std::ios::sync_with_stdio();
}
