/*
 * Turns each read, write and removal of a secret into one call on the host's credential-store
 * channel and gives the answer back as a QFuture. The three methods differ only in the method
 * name, the arguments and the function that converts the reply; cagir does the rest. A failed
 * reply becomes an ordinary result, not an exception, so callers must test the value.
 */
#include "foundation/secrets/GuvenliDepo.h"

#include "engine/channels/KanalAdlari.h"
#include "engine/channels/Kanallar.h"
#include "foundation/log/LogHelper.h"

#include <QPromise>
#include <QVariantMap>
#include <memory>

namespace {

template<typename T, typename F>
QFuture<T> cagir(const QString& metot, const QVariantMap& arguman, F cevir)
{
    // QPromise cannot be copied, so the reply handler holds it through a shared pointer, which
    // also keeps it alive after this function returns.
    auto soz = std::make_shared<QPromise<T>>();
    soz->start();
    QFuture<T> gelecek = soz->future();
    Kanallar::inst().cagir(QString::fromLatin1(KanalAdi::guvenliDepo), metot, arguman,
                           [soz, metot, cevir](const KanalSonuc& sonuc) {
                               if (!sonuc.basarili) {
                                   // The store's message names the key at most, never the value.
                                   LogHelper::inst().ekle(sonuc.hataKodu + QStringLiteral(": ") + sonuc.hataMesaji,
                                                          QStringLiteral("GuvenliDepo->") + metot);
                               }
                               // Reached after a failure too: cevir then picks none or false, and
                               // the future still finishes.
                               soz->addResult(cevir(sonuc));
                               soz->finish();
                           });
    return gelecek;
}

} // namespace

GuvenliDepo& GuvenliDepo::inst()
{
    static GuvenliDepo depo;
    return depo;
}

QFuture<std::optional<QString>> GuvenliDepo::oku(const QString& anahtar)
{
    return cagir<std::optional<QString>>(QStringLiteral("oku"), {{QStringLiteral("anahtar"), anahtar}},
                                         [](const KanalSonuc& s) -> std::optional<QString> {
                                             if (!s.basarili)
                                                 return std::nullopt;
                                             // A null value in a successful reply means that
                                             // nothing is stored; the empty text keeps this apart
                                             // from none, which means failure.
                                             return s.deger.isNull() ? QString() : s.deger.toString();
                                         });
}

QFuture<bool> GuvenliDepo::yaz(const QString& anahtar, const QString& deger)
{
    return cagir<bool>(QStringLiteral("yaz"), {{QStringLiteral("anahtar"), anahtar}, {QStringLiteral("deger"), deger}},
                       [](const KanalSonuc& s) { return s.basarili; });
}

QFuture<bool> GuvenliDepo::sil(const QString& anahtar)
{
    return cagir<bool>(QStringLiteral("sil"), {{QStringLiteral("anahtar"), anahtar}},
                       [](const KanalSonuc& s) { return s.basarili; });
}
