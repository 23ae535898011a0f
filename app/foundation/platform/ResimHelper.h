#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

enum class ResimType { png, jpeg };

// Resizing and cropping pictures.
class ResimHelper
{
public:
    // Scales a picture wider than `en` down to that width (aspect kept) and
    // encodes it; a picture not wider comes back as the very same bytes.
    // Undecodable or failed: nothing (logged).
    static std::optional<QByteArray> boyutlandir(const std::optional<QByteArray>& bytes, int en,
                                                 ResimType resimType = ResimType::png);
    // The thumbnail of e-Okul photos: width 120, JPEG.
    static std::optional<QByteArray> boyutlandirSync(const QByteArray& bytes);
    // The platform's picture cropper; nothing when cancelled.
    static std::optional<QByteArray> kirp(const std::optional<QByteArray>& bytes);
    // Standard Base64; a text that is not Base64 throws std::invalid_argument.
    static QByteArray getUint8ListFromBase64(const QString& metin);
};
