#pragma once

#include "foundation/entities/DersEntity.h"
#include "plans/dagitim/RasgeleSayi.h"

#include <QList>

#include <array>
#include <optional>
#include <vector>

class OgrenciEntity;

// A course of one distribution run with the students of it not yet seated.
// The students are the caller's records (not copies): the run clears the
// own-class flag of some of them in memory, and they must outlive the run.
// A student's uid, gender and own-class flag are read when it is added, so a
// course is made (or copied with tazeKopya) right before each run.
//
// Drawing a student removes it in constant time: the remaining students are
// kept in an unordered pool (the last one takes the place of the one drawn),
// and in split mode each also sits in one of three gender lists that point
// back into that pool.
class DersData
{
public:
    // A generator seeded unpredictably: every run draws differently.
    explicit DersData(const DersEntity& ders, const QList<OgrenciEntity*>& ogrenciler = {});
    // A generator with a fixed seed, for reproducible runs in tests.
    DersData(const DersEntity& ders, const QList<OgrenciEntity*>& ogrenciler, quint64 tohum);

    DersEntity ders;

    void ogrenciEkle(OgrenciEntity* ogrenci);
    // A fresh course for a new run: the same course record and students left,
    // a new unpredictable generator, split mode off.
    DersData tazeKopya() const;

    // The students not yet seated. Their order is the order given until the
    // first draw; after that it is unspecified.
    const std::vector<OgrenciEntity*>& ogrenciler() const { return _ogrenciler; }
    // The same students split by gender; filled only in split mode.
    QList<OgrenciEntity*> kizlar() const { return _liste(kiz); }
    QList<OgrenciEntity*> erkekler() const { return _liste(erkek); }
    QList<OgrenciEntity*> belirsizler() const { return _liste(belirsiz); }

    bool isKizErkekAyir() const { return _isKizErkekAyir; }
    // Turns split mode on (filling the three gender lists from the students,
    // in order) or off (emptying them).
    void kisErkekAyir(bool ayir);

    // The number of students left.
    qsizetype kalanSayisi() const { return qsizetype(_ogrenciler.size()); }

    // Removes and answers one student drawn uniformly from the pool that the
    // gender asks for (none: no preference); none when the course is empty.
    OgrenciEntity* getRasgele(std::optional<qint64> cinsiyet = std::nullopt) { return cek(cinsiyet).ogrenci; }

    // The same draw, with the student's uid and gender as they were when the
    // student was added: a run reads them without touching the records,
    // which lie all over memory in a large school.
    struct Cekilen
    {
        OgrenciEntity* ogrenci = nullptr;
        qint64 uid = 0;
        qint64 cinsiyet = 0;
    };
    Cekilen cek(std::optional<qint64> cinsiyet = std::nullopt);

    // Whether the i-th student of `ogrenciler` is kept in its own class's
    // room, as its record said when it was added (or since cleared here).
    bool isSabit(std::size_t i) const { return _bilgiler[i].sabit; }
    void sabitligiKaldir(std::size_t i) { _bilgiler[i].sabit = false; }

    // Removes the students for which `cikarilsin(index)` answers true,
    // keeping the order of the rest in every list.
    template <typename Kosul>
    void ogrencileriCikar(Kosul cikarilsin)
    {
        std::vector<OgrenciEntity*> kalanlar;
        std::vector<Bilgi> bilgiler;
        for (std::size_t i = 0; i < _ogrenciler.size(); ++i)
            if (!cikarilsin(i)) {
                kalanlar.push_back(_ogrenciler[i]);
                bilgiler.push_back(_bilgiler[i]);
            }
        _yenidenKur(kalanlar, bilgiler);
    }

    RasgeleSayi& rasgele() { return _rasgele; }

private:
    enum Cinsiyet : qint8 { erkek = 0, kiz = 1, belirsiz = 2, ayrilmadi = -1 };

    // What a run needs of a student, parallel to _ogrenciler.
    struct Bilgi
    {
        qint64 uid;
        qint64 cinsiyet;
        std::size_t turdekiYeri; // place in its gender list
        qint8 tur;               // its gender list, or ayrilmadi
        bool sabit;
    };

    static Cinsiyet _cinsiyetTuru(qint64 cinsiyet);
    QList<OgrenciEntity*> _liste(Cinsiyet tur) const;
    void _ekle(OgrenciEntity* ogrenci, const Bilgi& bilgi);
    void _cikar(std::size_t indeks);
    void _yenidenKur(const std::vector<OgrenciEntity*>& ogrenciler, const std::vector<Bilgi>& bilgiler);
    const std::vector<std::size_t>* _havuz(std::optional<qint64> cinsiyet) const;

    std::vector<OgrenciEntity*> _ogrenciler;
    std::vector<Bilgi> _bilgiler;
    // Indices into _ogrenciler, one list per gender.
    std::array<std::vector<std::size_t>, 3> _turListeleri;
    bool _isKizErkekAyir = false;
    RasgeleSayi _rasgele;
};
