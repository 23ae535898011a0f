#pragma once

#include "foundation/db/SqlBaglanti.h"
#include "foundation/db/Veritabani.h"
#include "help/sistem/OgreticiAdimDbTablo.h"
#include "help/sistem/OgreticiDbTablo.h"
#include "help/sistem/OgreticiGrupDbTablo.h"
#include "help/sistem/OgreticiKontrolCevapDto.h"
#include "help/sistem/OgreticiResimDbTablo.h"

#include <QString>
#include <QStringList>

#include <memory>

// The tutorial data base "sistem.db" (version 2) beside the exam data base:
// tutorial groups, tutorials, their steps and the steps' pictures. Opened once
// per process by the welcome screen and kept open.
class VeritabaniSistem
{
public:
    static constexpr int surum = 2;

    static VeritabaniSistem& inst();

    VeritabaniType tur = VeritabaniType::sqllite;

    // Opens the file unless this process opened it already; creates the four
    // tables in a new file and adds the search words column to a version-1 file. An empty
    // path means "sistem.db" in the application-support folder. Throws
    // VeritabaniHatasi when the file cannot be opened.
    void init(const QString& yol = {});
    // A file not made yet is created on a worker, so that init finds it ready.
    static void onceHazirla();
    bool isAcik() const { return _baglanti != nullptr; }
    QString acikYol() const { return _baglanti ? _baglanti->yol() : QString(); }
    static QString getSqlliteVeritabaniYol();

    // The tables; each throws VeritabaniHatasi while the file is not open.
    OgreticiGrupDbTablo& ogreticiGrup();
    OgreticiDbTablo& ogretici();
    OgreticiAdimDbTablo& ogreticiAdim();
    OgreticiResimDbTablo& ogreticiResim();

    // Stores a tutorial check reply: rows whose uid is new are inserted, rows
    // whose uid is stored are rewritten, all four tables in one transaction;
    // then the deleted rows go, one by one. False (and nothing of the reply
    // stored) when a write fails or a list names one uid twice; rows the
    // reply does not carry stay.
    bool ogreticileriEsitle(const OgreticiKontrolCevapDto& cevap);

    // The create statements in the order a new file runs them (b, c, a, d).
    static const QStringList& semaKomutlari();

    // Forgets the handle so that a test can open another file.
    void testIcinKapat();

private:
    VeritabaniSistem() = default;
    static void _olustur(SqlBaglanti& baglanti);

    template <class Tablo>
    Tablo& _tablo(std::unique_ptr<Tablo>& yer);

    std::shared_ptr<SqlBaglanti> _baglanti;
    std::unique_ptr<OgreticiGrupDbTablo> _ogreticiGrup;
    std::unique_ptr<OgreticiDbTablo> _ogretici;
    std::unique_ptr<OgreticiAdimDbTablo> _ogreticiAdim;
    std::unique_ptr<OgreticiResimDbTablo> _ogreticiResim;
};
