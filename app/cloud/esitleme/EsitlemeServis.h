#pragma once

#include "foundation/db/DegisiklikDinleyici.h"

#include <QString>
#include <functional>
#include <optional>

// The bookkeeping a synchronisation would read: the time of the last local
// change (general setting 9), the time of the last sync check (setting 8)
// and one Silinen entry in box "sl" per record deleted by id. The table layer
// reaches it through DegisiklikKaydi once `kur` has run. Its calls never
// throw into the table layer: failures go to the log.
class EsitlemeServis : public DegisiklikDinleyici
{
public:
    static EsitlemeServis& inst();

    // Installs the service as the table layer's change listener.
    void kur();

    void setSonKayitUtc() override;
    void silinenEkle(const QString& tablo, qint64 uid) override;

    // Setting 8: only ever reset to 0 here.
    void setSonEsitlemeUtc();
    qint64 getSonEsitlemeUtc() const;

    // The cloud side of the delete-all request. Given the service number and
    // the operation, it sends the request with the stored session and answers
    // the reply code, or none when the service was not reached.
    using IstekGonderici = std::function<void(int servis, int islem, std::function<void(std::optional<int> kod)> yanit)>;
    struct BulutBaglantisi {
        std::function<bool()> internetVar;        // checks the connection and warns the user
        std::function<QString()> oturum;          // the stored session token, empty when signed out
        IstekGonderici gonder;
        std::function<void()> webUzaktanCikis;    // reply 1
        std::function<void()> cikisYap;           // reply 10
    };
    // The cloud client installs its side here; until then every request
    // fails as unreachable.
    void setBulutBaglantisi(BulutBaglantisi baglanti) { _bulut = std::move(baglanti); }

    // Asks the service to delete all of this app's data for the signed-in
    // account; answers true only when the service confirmed it.
    void tumVerileriSil(std::function<void(bool)> bitti = {});

private:
    EsitlemeServis() = default;
    BulutBaglantisi _bulut;
};
