/*
 * Saves or deletes a record through the box it is attached to; both calls first turn the weak box
 * pointer into an owning one and throw KutuHatasi when the box is gone or the record has no key.
 */
#include "foundation/store/KutuKaydi.h"

#include "foundation/store/Kutu.h"
#include "foundation/store/KutuHatasi.h"

void KutuKaydi::kaydet()
{
    auto kutu = _kutu.lock();
    if (!kutu || !_anahtar)
        throw KutuHatasi(QStringLiteral("The record belongs to no open box and cannot be saved"));
    kutu->koy(*_anahtar, KutuDeger(shared_from_this()));
}

void KutuKaydi::sil()
{
    auto kutu = _kutu.lock();
    if (!kutu || !_anahtar)
        throw KutuHatasi(QStringLiteral("The record belongs to no open box and cannot be deleted"));
    kutu->sil(*_anahtar);
}
