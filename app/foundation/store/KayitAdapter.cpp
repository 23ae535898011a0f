/*
 * Reads typed fields out of a decoded record and keeps the table of record adapters. The typed
 * getters of KayitOkuyucu go through _al, which tells a missing field from one of the wrong kind.
 * AdapterKaydi checks a type id when it is registered, so bul is a plain lookup.
 */
#include "foundation/store/KayitAdapter.h"

#include "foundation/store/KutuKaydi.h"

namespace KutuDegerTuru {
const char* ad(const KutuDeger& deger)
{
    // The order must match the alternatives of KutuDeger, since its index picks the name.
    static const char* adlar[] = {"null", "integer", "real number", "flag", "text", "byte list", "date and time", "record"};
    return adlar[deger.index()];
}
}

template<typename T>
std::optional<T> KayitOkuyucu::_al(int no, bool zorunlu, const char* tur) const
{
    const auto it = _alanlar.constFind(no);
    // A stored null counts as missing, so an optional field written empty reads back as none.
    if (it == _alanlar.constEnd() || std::holds_alternative<std::monostate>(*it)) {
        if (zorunlu)
            throw KutuBicimHatasi(QStringLiteral("Record type %1: required field %2 is missing").arg(_tipId).arg(no));
        return std::nullopt;
    }
    if (!std::holds_alternative<T>(*it))
        throw KutuBicimHatasi(QStringLiteral("Record type %1: field %2 is a %3, expected a %4")
                                  .arg(_tipId).arg(no).arg(QLatin1String(KutuDegerTuru::ad(*it)), QLatin1String(tur)));
    return std::get<T>(*it);
}

// The dereference relies on zorunlu being true: _al then throws instead of returning none.
qint64 KayitOkuyucu::tamsayi(int no) const { return *_al<qint64>(no, true, "integer"); }
std::optional<qint64> KayitOkuyucu::tamsayiYoksa(int no) const { return _al<qint64>(no, false, "integer"); }
QString KayitOkuyucu::metin(int no) const { return *_al<QString>(no, true, "text"); }
std::optional<QString> KayitOkuyucu::metinYoksa(int no) const { return _al<QString>(no, false, "text"); }
std::optional<bool> KayitOkuyucu::bayrakYoksa(int no) const { return _al<bool>(no, false, "flag"); }
std::optional<QByteArray> KayitOkuyucu::baytlarYoksa(int no) const { return _al<QByteArray>(no, false, "byte list"); }
QDateTime KayitOkuyucu::tarih(int no) const { return *_al<QDateTime>(no, true, "date and time"); }

void AdapterKaydi::kaydet(std::shared_ptr<KayitAdapter> adapter)
{
    const int id = adapter->tipId();
    if (id < 0 || id > 223)
        throw KutuHatasi(QStringLiteral("Record type id %1 is outside 0 to 223").arg(id));
    if (_adapterler.contains(id))
        throw KutuHatasi(QStringLiteral("Record type id %1 is already registered").arg(id));
    _adapterler.insert(id, std::move(adapter));
}

const KayitAdapter* AdapterKaydi::bul(int tipId) const
{
    // The registry keeps ownership of the adapter it points to; an unknown id gives null.
    const auto it = _adapterler.constFind(tipId);
    return it == _adapterler.constEnd() ? nullptr : it->get();
}
