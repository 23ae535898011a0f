/*
 * Builds JSON values as a tree and writes them out as text. Each constructor or factory fixes the
 * kind of a value, and yaz branches on that kind, calling itself for members and elements and
 * metinYaz for keys and texts. The whole tree is appended to one byte array passed down the
 * recursion. Object and array contents sit behind shared pointers, so copies of such a value share
 * one list and an append through one shows in the others.
 */
#include "foundation/util/JsonDeger.h"

#include <QLocale>
#include <cmath>

JsonDeger::JsonDeger(bool deger) : _tur(Tur::bayrak), _bayrak(deger) {}
JsonDeger::JsonDeger(int deger) : _tur(Tur::tamsayi), _tamsayi(deger) {}
JsonDeger::JsonDeger(qint64 deger) : _tur(Tur::tamsayi), _tamsayi(deger) {}
JsonDeger::JsonDeger(double deger) : _tur(Tur::ondalik), _ondalik(deger) {}
JsonDeger::JsonDeger(const QString& deger) : _tur(Tur::metin), _metin(deger) {}
// Without this overload a string literal would turn into a bool, since the language prefers that
// pointer conversion to building a QString.
JsonDeger::JsonDeger(const char* deger) : _tur(Tur::metin), _metin(QString::fromUtf8(deger)) {}

JsonDeger JsonDeger::nesne(std::vector<Uye> uyeler)
{
    JsonDeger d;
    d._tur = Tur::nesne;
    d._uyeler = std::make_shared<std::vector<Uye>>(std::move(uyeler));
    return d;
}

JsonDeger JsonDeger::dizi(std::vector<JsonDeger> ogeler)
{
    JsonDeger d;
    d._tur = Tur::dizi;
    d._ogeler = std::make_shared<std::vector<JsonDeger>>(std::move(ogeler));
    return d;
}

// A key given twice is kept and written twice, as nothing looks for an earlier one.
void JsonDeger::ekle(const QString& anahtar, JsonDeger deger)
{
    if (_tur == Tur::nesne)
        _uyeler->emplace_back(anahtar, std::move(deger));
}

void JsonDeger::ekle(JsonDeger deger)
{
    if (_tur == Tur::dizi)
        _ogeler->push_back(std::move(deger));
}

QByteArray JsonDeger::yaz() const
{
    QByteArray hedef;
    yaz(hedef);
    return hedef;
}

void JsonDeger::metinYaz(QByteArray& hedef, const QString& metin)
{
    static const char* onaltilik = "0123456789abcdef";
    const auto kacis = [&](char16_t c) {
        hedef += "\\u";
        for (int kaydir = 12; kaydir >= 0; kaydir -= 4)
            hedef += onaltilik[(c >> kaydir) & 0xF];
    };
    hedef += '"';
    const int n = int(metin.size());
    int basla = 0;
    // Plain runs are copied as UTF-8 in one go.
    const auto akit = [&](int bitis) {
        if (bitis > basla)
            hedef += QStringView(metin).mid(basla, bitis - basla).toUtf8();
    };
    for (int i = 0; i < n; ++i) {
        const char16_t c = metin[i].unicode();
        const char* kisa = nullptr;
        switch (c) {
        case '"': kisa = "\\\""; break;
        case '\\': kisa = "\\\\"; break;
        case '\b': kisa = "\\b"; break;
        case '\f': kisa = "\\f"; break;
        case '\n': kisa = "\\n"; break;
        case '\r': kisa = "\\r"; break;
        case '\t': kisa = "\\t"; break;
        default: break;
        }
        const bool yuksek = QChar::isHighSurrogate(c);
        const bool alcak = QChar::isLowSurrogate(c);
        const bool ciftli = yuksek && i + 1 < n && QChar::isLowSurrogate(metin[i + 1].unicode());
        // A full surrogate pair stays in the plain run, so it is converted whole; i steps over its
        // second half.
        if (ciftli) {
            ++i;
            continue;
        }
        if (!kisa && c >= 0x20 && !yuksek && !alcak)
            continue;
        // The run before this character goes out first, then the next run starts just after it.
        akit(i);
        if (kisa)
            hedef += kisa;
        else
            kacis(c);   // control characters and lone surrogates
        basla = i + 1;
    }
    akit(n);
    hedef += '"';
}

void JsonDeger::yaz(QByteArray& hedef) const
{
    switch (_tur) {
    case Tur::bos: hedef += "null"; return;
    case Tur::bayrak: hedef += _bayrak ? "true" : "false"; return;
    case Tur::tamsayi: hedef += QByteArray::number(_tamsayi); return;
    case Tur::ondalik: {
        // JSON has no text for infinity or NaN.
        if (!std::isfinite(_ondalik)) {
            hedef += "null";
            return;
        }
        QByteArray s = QByteArray::number(_ondalik, 'g', QLocale::FloatingPointShortest);
        // A whole value keeps its fraction mark: 3.0 prints as 3 and becomes 3.0, while 1e+20
        // stays as it is, so a reader can tell it from an integer.
        if (!s.contains('.') && !s.contains('e'))
            s += ".0";
        hedef += s;
        return;
    }
    case Tur::metin: metinYaz(hedef, _metin); return;
    case Tur::nesne: {
        hedef += '{';
        bool ilk = true;
        for (const Uye& uye : *_uyeler) {
            if (!ilk)
                hedef += ',';
            ilk = false;
            metinYaz(hedef, uye.first);
            hedef += ':';
            uye.second.yaz(hedef);
        }
        hedef += '}';
        return;
    }
    case Tur::dizi: {
        hedef += '[';
        bool ilk = true;
        for (const JsonDeger& oge : *_ogeler) {
            if (!ilk)
                hedef += ',';
            ilk = false;
            oge.yaz(hedef);
        }
        hedef += ']';
        return;
    }
    }
}
