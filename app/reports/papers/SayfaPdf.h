#pragma once

#include <QImage>

// One rendered page of an exam-paper version. The image is decoded once and
// shared by every page that shows it, so a hall file embeds it only once.
struct SayfaPdf
{
    QImage resim;
};
