#include "foundation/entities/UniqEntity.h"

#include <QRegularExpression>

#include <algorithm>

bool UniqEntity::isEsit(const Esitlenebilir& diger) const
{
    const auto* d = dynamic_cast<const UniqEntity*>(&diger);
    return d != nullptr && d->uid == uid;
}

QString UniqEntity::adKirp(const QString& metin)
{
    const auto kirilma = [](QChar c) {
        switch (c.unicode()) {
        case u'\t': case u'\n': case 0x0B: case 0x0C: case u'\r': case 0x85: case 0x2028: case 0x2029:
            return true;
        default:
            return false;
        }
    };
    QString ad = metin.normalized(QString::NormalizationForm_C);
    if (std::any_of(ad.cbegin(), ad.cend(), kirilma)) {
        static const QRegularExpression bosluklu(
            QStringLiteral("\\s*[\\t\\n\\x{0B}\\x{0C}\\r\\x{85}\\x{2028}\\x{2029}]\\s*"));
        ad.replace(bosluklu, QStringLiteral(" "));
    }
    return ad.trimmed();
}
