#include "help/ekran/YardimEkranlari.h"

#include "engine/state/Gezgin.h"
#include "foundation/ui/Bildirim.h"
#include "help/ekran/DigerUygulamalarEkran.h"
#include "help/ekran/PuanlamaDialog.h"
#include "help/servis/YardimServis.h"
#include "languages/Dil.h"

#include <QClipboard>
#include <QGuiApplication>

namespace YardimEkranlari {

void kur()
{
    YardimServis& s = YardimServis::inst();
    s.puanSor = [] { return PuanlamaDialog::sor(); };
    s.digerUygulamalarAc = [] {
        if (Gezgin* g = Gezgin::aktif())
            g->push(new DigerUygulamalarEkran);
    };
    // The desktop has no share sheet: the text goes to the clipboard, to be
    // pasted wherever the user shares it.
    s.paylasici = [](const QString& metin, const QString& konu) {
        QGuiApplication::clipboard()->setText(konu + metin);
        Bildirim::olumlu(Dil::inst().paylasimMetniKopyalandi());
    };
}

} // namespace YardimEkranlari
