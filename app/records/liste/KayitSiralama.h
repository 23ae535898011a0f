#pragma once

#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/OgretmenEntity.h"
#include "foundation/entities/SalonEntity.h"

#include <functional>

// The sort orders of the four record lists. Each answers the three-way
// comparison of a sort type, or an empty function for a type that leaves the
// list in the order it was read or filtered.
namespace KayitSiralama {

template <class T>
using Karsilastirma = std::function<int(const T&, const T&)>;

// "10A": the grade in plain digits immediately followed by the branch.
QString sinifMetni(const OgrenciEntity& o);

// 0 name (character codes), 1 number, 2 class text (natural order).
Karsilastirma<OgrenciEntity> ogrenci(int siralamaType);
// 0 name, 1 grade, 2 number of student links.
Karsilastirma<DersEntity> ders(int siralamaType);
// 0 name, 1 number of reserve duties.
Karsilastirma<OgretmenEntity> ogretmen(int siralamaType);
// 0 hall name (natural order), 1 capacity.
Karsilastirma<SalonEntity> salon(int siralamaType);

} // namespace KayitSiralama
