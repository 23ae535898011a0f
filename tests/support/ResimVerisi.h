#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

// A small one-coloured picture as PNG bytes, as a service would send it.
inline QByteArray pngBaytlari(QColor renk = Qt::red, int genislik = 4, int yukseklik = 3)
{
    QImage resim(genislik, yukseklik, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    resim.save(&b, "PNG");
    return bytes;
}
