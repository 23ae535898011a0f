#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <variant>

class KutuKaydi;

// One typed value of the box format: null, integer, real number, flag, text,
// byte list, date and time (UTC or local, kept as the QDateTime's time zone kind)
// or a stored record.
using KutuDeger = std::variant<std::monostate, qint64, double, bool, QString, QByteArray, QDateTime,
                               std::shared_ptr<KutuKaydi>>;

namespace KutuDegerTuru {
// A short name of the kind a value holds, for error messages.
const char* ad(const KutuDeger& deger);
}
