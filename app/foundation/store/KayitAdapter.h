#pragma once

#include "foundation/store/KutuDeger.h"
#include "foundation/store/KutuHatasi.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <memory>
#include <optional>
#include <typeinfo>

class KutuKaydi;

// Collects the fields of a record while its adapter writes it.
class KayitYazici
{
public:
    void alan(int no, KutuDeger deger) { _alanlar.append({no, std::move(deger)}); }
    template<typename T>
    void alan(int no, const std::optional<T>& deger)
    {
        if (deger)
            alan(no, KutuDeger(*deger));
        else
            alan(no, KutuDeger());
    }
    void alan(int no, qint64 deger) { alan(no, KutuDeger(deger)); }
    void alan(int no, int deger) { alan(no, KutuDeger(qint64(deger))); }
    void alan(int no, const char*) = delete;
    const QList<QPair<int, KutuDeger>>& alanlar() const { return _alanlar; }

private:
    QList<QPair<int, KutuDeger>> _alanlar;
};

// The fields of a stored record gathered by number. A required field that is
// absent or of another kind fails with a type error; an absent nullable field
// reads as none; unknown field numbers are ignored.
class KayitOkuyucu
{
public:
    explicit KayitOkuyucu(QMap<int, KutuDeger> alanlar, int tipId) : _alanlar(std::move(alanlar)), _tipId(tipId) {}

    qint64 tamsayi(int no) const;
    std::optional<qint64> tamsayiYoksa(int no) const;
    QString metin(int no) const;
    std::optional<QString> metinYoksa(int no) const;
    std::optional<bool> bayrakYoksa(int no) const;
    std::optional<QByteArray> baytlarYoksa(int no) const;
    QDateTime tarih(int no) const;
    // Any kind; none when absent.
    KutuDeger deger(int no) const { return _alanlar.value(no); }
    bool var(int no) const { return _alanlar.contains(no); }

private:
    template<typename T>
    std::optional<T> _al(int no, bool zorunlu, const char* tur) const;
    QMap<int, KutuDeger> _alanlar;
    int _tipId;
};

// Writes and reads the body of one record type. Two adapters are equal when
// they are of the same class.
class KayitAdapter
{
public:
    virtual ~KayitAdapter() = default;
    virtual int tipId() const = 0;
    virtual void yaz(const KutuKaydi& kayit, KayitYazici& yazici) const = 0;
    virtual std::shared_ptr<KutuKaydi> oku(const KayitOkuyucu& okuyucu) const = 0;

    friend bool operator==(const KayitAdapter& a, const KayitAdapter& b) { return typeid(a) == typeid(b); }
};

inline size_t qHash(const KayitAdapter& adapter, size_t tohum = 0) { return ::qHash(adapter.tipId(), tohum); }

// The record types a box can hold, by type id.
class AdapterKaydi
{
public:
    // Registers an adapter; a type id registered twice or outside 0..223 fails.
    void kaydet(std::shared_ptr<KayitAdapter> adapter);
    const KayitAdapter* bul(int tipId) const;
    bool isKayitli(int tipId) const { return bul(tipId) != nullptr; }

private:
    QMap<int, std::shared_ptr<KayitAdapter>> _adapterler;
};

// The adapter of one record class T; T provides `static constexpr int TIP_ID`,
// `void yaz(KayitYazici&) const` and `static std::shared_ptr<T> oku(const KayitOkuyucu&)`.
template<typename T>
class TipliAdapter : public KayitAdapter
{
public:
    int tipId() const override { return T::TIP_ID; }
    void yaz(const KutuKaydi& kayit, KayitYazici& yazici) const override
    {
        static_cast<const T&>(kayit).yaz(yazici);
    }
    std::shared_ptr<KutuKaydi> oku(const KayitOkuyucu& okuyucu) const override { return T::oku(okuyucu); }
};
