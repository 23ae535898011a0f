#pragma once

#include <QByteArray>
#include <QImage>

class QWidget;

// Capture of a screen part as a picture (the support-message screenshots).
namespace EkranYakalama {

QImage yakala(QWidget* parca, qreal pikselOrani = 1.0);
// The capture as PNG bytes; empty when the part cannot be drawn.
QByteArray pngYakala(QWidget* parca, qreal pikselOrani = 1.0);

} // namespace EkranYakalama
