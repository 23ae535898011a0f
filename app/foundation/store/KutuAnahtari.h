#pragma once

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

// The key of a record in a box: an unsigned 32-bit integer or a text of at
// most 255 UTF-8 bytes. Integer keys sort before text keys.
class KutuAnahtari
{
public:
    KutuAnahtari(quint32 sayi) : _metinMi(false), _sayi(sayi) {}
    KutuAnahtari(const QString& metin) : _metinMi(true), _metin(metin) {}
    KutuAnahtari(const char* metin) : KutuAnahtari(QString::fromUtf8(metin)) {}

    bool isMetin() const { return _metinMi; }
    quint32 sayi() const { return _sayi; }
    const QString& metin() const { return _metin; }
    QString toString() const { return _metinMi ? _metin : QString::number(_sayi); }

    friend bool operator==(const KutuAnahtari& a, const KutuAnahtari& b)
    {
        return a._metinMi == b._metinMi && (a._metinMi ? a._metin == b._metin : a._sayi == b._sayi);
    }
    friend bool operator!=(const KutuAnahtari& a, const KutuAnahtari& b) { return !(a == b); }
    friend bool operator<(const KutuAnahtari& a, const KutuAnahtari& b)
    {
        if (a._metinMi != b._metinMi)
            return !a._metinMi;
        return a._metinMi ? a._metin < b._metin : a._sayi < b._sayi;
    }

private:
    bool _metinMi;
    quint32 _sayi = 0;
    QString _metin;
};
