#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

// A JSON value whose objects keep their keys in the order they were given,
// written as compact UTF-8 text: no blanks, characters outside ASCII as
// themselves, control characters escaped. File formats and service requests
// that fix their key order are written with it.
class JsonDeger
{
public:
    using Uye = std::pair<QString, JsonDeger>;

    JsonDeger() = default;                 // null
    JsonDeger(std::nullptr_t) {}
    JsonDeger(bool deger);
    JsonDeger(int deger);
    JsonDeger(qint64 deger);
    JsonDeger(double deger);
    JsonDeger(const QString& deger);
    JsonDeger(const char* deger);

    static JsonDeger nesne(std::vector<Uye> uyeler = {});
    static JsonDeger dizi(std::vector<JsonDeger> ogeler = {});

    // Appends to an object or an array (ignored for other kinds).
    void ekle(const QString& anahtar, JsonDeger deger);
    void ekle(JsonDeger deger);

    QByteArray yaz() const;
    void yaz(QByteArray& hedef) const;

    static void metinYaz(QByteArray& hedef, const QString& metin);

private:
    enum class Tur { bos, bayrak, tamsayi, ondalik, metin, nesne, dizi };
    Tur _tur = Tur::bos;
    bool _bayrak = false;
    qint64 _tamsayi = 0;
    double _ondalik = 0;
    QString _metin;
    std::shared_ptr<std::vector<Uye>> _uyeler;
    std::shared_ptr<std::vector<JsonDeger>> _ogeler;
};
