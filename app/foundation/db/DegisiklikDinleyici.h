#pragma once

#include <QString>
#include <QtGlobal>

// The table layer's hook for the change bookkeeping: it learns of every
// successful write and of every record deleted one by one.
class DegisiklikDinleyici {            // implemented by EsitlemeServis
public:
    virtual ~DegisiklikDinleyici() = default;
    virtual void setSonKayitUtc() = 0;                                  // after every successful insert/update/delete
    virtual void silinenEkle(const QString& tablo, qint64 uid) = 0;     // after each delete through sil/silToplu
};

namespace DegisiklikKaydi {
void kur(DegisiklikDinleyici* dinleyici);   // nullptr = none (tests)
DegisiklikDinleyici* dinleyici();
}
