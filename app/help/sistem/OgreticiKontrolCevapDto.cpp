/*
 * Turns the body of a check reply into lists of tutorials, pictures, steps, groups and deletions.
 * A body must hold all five lists with well-formed items; otherwise bozuk throws and the partly
 * filled object is dropped, so the caller gets the whole reply or none of it. The item letters
 * belong to the reply and are not those of toJson: a tutorial's title is "g" here and "d" there.
 */
#include "help/sistem/OgreticiKontrolCevapDto.h"

#include "foundation/util/DisSayi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <stdexcept>

namespace {

// Must throw on each path: the helpers go on to use the checked value after calling it, and
// returning from a [[noreturn]] function is undefined.
[[noreturn]] void bozuk(const QString& neden)
{
    throw std::runtime_error(QStringLiteral("Tutorial check reply: %1").arg(neden).toStdString());
}

// An item's key: missing reads as 0 or "", any other kind than the
// declared one makes the reply unreadable.
qint64 tamsayi(const QJsonObject& o, const QString& anahtar)
{
    const QJsonValue v = o.value(anahtar);
    if (v.isUndefined() || v.isNull())
        return 0;
    if (!v.isDouble())
        bozuk(QStringLiteral("\"%1\" is not a number").arg(anahtar));
    // JSON has a single number kind, so 2.5 passes the test above and is refused here.
    const std::optional<qint64> d = DisSayi::tamSayi<qint64>(v);
    if (!d)
        bozuk(QStringLiteral("\"%1\" is not a whole number in range").arg(anahtar));
    return *d;
}

QString metin(const QJsonObject& o, const QString& anahtar)
{
    const QJsonValue v = o.value(anahtar);
    if (v.isUndefined() || v.isNull())
        return QStringLiteral("");
    // A number is not converted to text: 12 in place of "12" rejects the reply.
    if (!v.isString())
        bozuk(QStringLiteral("\"%1\" is not a text").arg(anahtar));
    return v.toString();
}

// An empty array is accepted and f is then not called, while a missing list throws. Items are
// handed on as they are read, so a bad third item throws after two were already appended.
template <class F>
void her(const QJsonObject& kok, const QString& anahtar, F&& f)
{
    const QJsonValue v = kok.value(anahtar);
    if (!v.isArray())
        bozuk(QStringLiteral("the list \"%1\" is missing").arg(anahtar));
    for (const QJsonValue& item : v.toArray()) {
        if (!item.isObject())
            bozuk(QStringLiteral("an item of \"%1\" is not an object").arg(anahtar));
        f(item.toObject());
    }
}

} // namespace

OgreticiKontrolCevapDto OgreticiKontrolCevapDto::getFromJson(const std::optional<QString>& govde)
{
    OgreticiKontrolCevapDto c;
    // No body gives empty lists; a body that is present but empty fails the parsing below and
    // throws.
    if (!govde)
        return c;
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(govde->toUtf8(), &hata);
    if (hata.error != QJsonParseError::NoError || !belge.isObject())
        bozuk(QStringLiteral("not a JSON object"));
    const QJsonObject kok = belge.object();

    // The letters do not follow the field names: "d" fills l, while "l" fills videoUrl. The
    // reply's items give no zaman, which keeps its initial value.
    her(kok, JsonAnahtar::ogreticiler, [&c](const QJsonObject& o) {
        OgreticiEntity k;
        k.uid = tamsayi(o, QStringLiteral("a"));
        k.l = tamsayi(o, QStringLiteral("d"));
        k.grupUid = tamsayi(o, QStringLiteral("f"));
        k.baslik = metin(o, QStringLiteral("g"));
        k.aciklama = metin(o, QStringLiteral("h"));
        k.surum = metin(o, QStringLiteral("k"));
        k.videoUrl = metin(o, QStringLiteral("l"));
        k.h = tamsayi(o, QStringLiteral("m"));
        k.tur = tamsayi(o, QStringLiteral("n"));
        k.aramaKelimeleri = metin(o, QStringLiteral("o"));
        c.ogreticiler.append(k);
    });
    her(kok, JsonAnahtar::resimler, [&c](const QJsonObject& o) {
        OgreticiResimEntity k;
        k.uid = tamsayi(o, QStringLiteral("a"));
        k.c = tamsayi(o, QStringLiteral("d"));
        k.aciklama = metin(o, QStringLiteral("f"));
        // Easily mixed up: "k" fills d, and "d" has already gone into c.
        k.d = tamsayi(o, QStringLiteral("k"));
        c.resimler.append(k);
    });
    her(kok, JsonAnahtar::adimlar, [&c](const QJsonObject& o) {
        OgreticiAdimEntity k;
        k.uid = tamsayi(o, QStringLiteral("a"));
        k.ogreticiUid = tamsayi(o, QStringLiteral("f"));
        k.resimUid = tamsayi(o, QStringLiteral("g"));
        k.sira = tamsayi(o, QStringLiteral("h"));
        c.adimlar.append(k);
    });
    her(kok, JsonAnahtar::gruplar, [&c](const QJsonObject& o) {
        OgreticiGrupEntity k;
        k.uid = tamsayi(o, QStringLiteral("a"));
        k.ad = metin(o, QStringLiteral("f"));
        k.sira = tamsayi(o, QStringLiteral("g"));
        c.gruplar.append(k);
    });
    her(kok, JsonAnahtar::silinenler, [&c](const QJsonObject& o) {
        // The braces take the values in order. Both are of the same type, so swapping "a" and "b"
        // would still compile.
        c.silinenler.append({tamsayi(o, QStringLiteral("a")), tamsayi(o, QStringLiteral("b"))});
    });
    return c;
}
