#pragma once

// The assistant's setting row (general setting 22), also offered outside
// the settings screen.
class AsistanAyarWidget
{
public:
    // The single-choice dialog titled "asistan" with the stored value chosen;
    // a choice goes through the row's steps (asking before it turns the
    // assistant off), a dismissed dialog changes nothing. False when nothing
    // was stored.
    static bool ayarDialog();
};
