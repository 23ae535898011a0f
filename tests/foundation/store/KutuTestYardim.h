#pragma once

#include "foundation/store/Ayar.h"
#include "foundation/store/Kutu.h"

#include <QString>
#include <QStringList>
#include <memory>

// Shared pieces of the box tests: the program's record types, a short text
// rendering of a box's content, and file helpers.
namespace KutuTestYardim {

const AdapterKaydi& adapterler();

// "key=group/key/value;..." in key order; values are the Ayar records' values.
QString durum(Kutu& kutu);

std::shared_ptr<Ayar> ayar(qint64 grup, qint64 anahtar, KutuDeger deger);

// A complete frame around a body (key kind, key and value bytes): length in
// front, checksum behind, as a damaged or crafted file would hold it.
QByteArray cerceve(const QByteArray& govde);

QByteArray oku(const QString& yol);
void yaz(const QString& yol, const QByteArray& veri);

// Files of a folder whose names end with the suffix.
QStringList dosyalar(const QString& klasor, const QString& sonek);

} // namespace KutuTestYardim

#include <ostream>

inline void PrintTo(const QString& metin, std::ostream* os) { *os << '"' << metin.toStdString() << '"'; }
