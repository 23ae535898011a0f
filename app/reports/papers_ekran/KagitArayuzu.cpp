/*
 * Fills the store's two screen callbacks and installs them together. The choice dialog answers
 * directly with a value, while the paper editor answers through a future that finishes when its
 * screen closes.
 */
#include "reports/papers_ekran/KagitArayuzu.h"

#include "engine/state/Gezgin.h"
#include "reports/papers/SinavKagitlariServis.h"
#include "reports/papers_ekran/DersOzelEditEkran.h"
#include "shell/parts/ListeDialog.h"

#include <QPromise>
#include <memory>

namespace KagitArayuzu {

void kur()
{
    SinavKagitlariServis::Arayuz a;
    a.secimYap = [](const QString& baslik, const QList<std::pair<int, QString>>& secenekler,
                    const QString& iptalYazi) -> std::optional<int> {
        MenuElemanListe elemanlar;
        for (const auto& [deger, metin] : secenekler)
            elemanlar.append(MenuEleman::yap(deger, metin));
        // A null answer means nothing was chosen and is passed on as an empty optional, distinct
        // from an entry whose value is 0.
        const MenuElemanPtr secilen = ListeDialog::radioDialog(baslik, elemanlar, iptalYazi, true);
        if (!secilen)
            return std::nullopt;
        return secilen->deger.toInt();
    };
    a.ozelKagitDuzenle = [](const DersOzelKagit& kagit, const DersEntity& ders,
                            SinavKagitlariServis& servis) -> QFuture<std::optional<DersOzelKagit>> {
        // Shared because QPromise cannot be copied and the closing callback needs it after this
        // function has returned.
        auto soz = std::make_shared<QPromise<std::optional<DersOzelKagit>>>();
        QFuture<std::optional<DersOzelKagit>> cevap = soz->future();
        soz->start();
        // With no navigator the future is finished at once with an empty answer, so the caller
        // does not wait forever.
        Gezgin* gezgin = Gezgin::aktif();
        if (!gezgin) {
            soz->addResult(std::nullopt);
            soz->finish();
            return cevap;
        }
        // The store travels as a plain pointer and must outlive the open editor.
        gezgin->push(new DersOzelEditEkran, QVariant::fromValue(DersOzelEditControllerArgument{kagit, ders, &servis}),
                     [soz](const QVariant& sonuc) {
                         // Only a saved paper counts as an answer.
                         if (sonuc.canConvert<DersOzelKagit>() && sonuc.typeId() == qMetaTypeId<DersOzelKagit>())
                             soz->addResult(sonuc.value<DersOzelKagit>());
                         else
                             soz->addResult(std::nullopt);
                         soz->finish();
                     });
        return cevap;
    };
    SinavKagitlariServis::setArayuz(std::move(a));
}

} // namespace KagitArayuzu
