#pragma once

#include "foundation/db/DersDbTablo.h"
#include "foundation/db/DersOgrenciDbTablo.h"
#include "foundation/db/OgrenciDbTablo.h"
#include "foundation/db/OgretmenDbTablo.h"
#include "foundation/db/OgretmenGorevDbTablo.h"
#include "foundation/db/OgretmenProgramDbTablo.h"
#include "foundation/db/PlanDagilimDbTablo.h"
#include "foundation/db/PlanDbTablo.h"
#include "foundation/db/SalonBlokDbTablo.h"
#include "foundation/db/SalonDbTablo.h"
#include "foundation/db/SqlBaglanti.h"

#include <QString>
#include <memory>

enum class VeritabaniType { sqllite };

// The exam data base "virelsa1.db" with one table object per record kind.
// Every screen, the seat distribution, the reports and the imports reach the
// exam tables through Veritabani::inst().
class Veritabani
{
public:
    static constexpr int surum = 1;

    static Veritabani& inst();

    VeritabaniType tur = VeritabaniType::sqllite;

    // Opens the file (creating the tables on the first start) and brings the
    // id maker past every stored uid. An empty path means the file in the
    // application-support folder. Nothing happens to an open data base but
    // another sonUidBul. Throws VeritabaniHatasi when the file cannot be
    // opened or is no data base.
    void init(const QString& yol = {});
    // A file not made yet is created on a worker, so that init finds it ready.
    static void onceHazirla();
    bool isAcik() const { return _baglanti != nullptr; }
    // Raises the id maker's last time value to the time part of the largest stored uid.
    void sonUidBul();
    // Brings the names of students, teachers, courses and halls stored in
    // another form (an older program's decomposed letters, no-break spaces,
    // invisible characters) into the form they are written in, in one
    // transaction; the number of rows changed. Rows already in that form cost
    // a look at their name and are not written; students only from the uid
    // after `ogrenciUidSonrasi` on (0: all). Two rows that then carry the
    // same name all stay, with their links, and are logged. init runs it,
    // on the students added since the previous start's look, or on all of
    // them when that look was taken under another form
    // (UniqEntity::adBicimiSurumu).
    int adlariDuzelt(qint64 ogrenciUidSonrasi = 0);
    // Forgets how far the student names of the file at `yol` were looked
    // at, so that its next init looks at all of them: for a file put in its
    // place (a backup restored), whose students may stand on either side of
    // the mark.
    static void adIziniUnut(const QString& yol);
    // Empties the ten tables, without deleted-record entries.
    bool tumVerileriSil();
    // "<application-support folder>/virelsa1.db"
    static QString getSqlliteVeritabaniYol();
    // The path of the open file (empty when closed).
    QString acikYol() const;
    // Closes the file and forgets the table objects; the next init opens it anew.
    void kapat();

    // The tables; each throws VeritabaniHatasi while no data base is open.
    DersDbTablo& ders();
    DersOgrenciDbTablo& dersOgrenci();
    OgrenciDbTablo& ogrenci();
    OgretmenDbTablo& ogretmen();
    OgretmenGorevDbTablo& ogretmenGorev();
    OgretmenProgramDbTablo& ogretmenProgram();
    PlanDbTablo& plan();
    PlanDagilimDbTablo& planDagilim();
    SalonDbTablo& salon();
    SalonBlokDbTablo& salonBlok();

    // The schema statements in the order they are created.
    static const QStringList& semaKomutlari();
    // The names of the ten exam tables.
    static QStringList tabloAdlari();

private:
    Veritabani() = default;
    void _initSqllite(const QString& yol);
    static void _onCreate(SqlBaglanti& baglanti);
    static void _adFonksiyonlari(SqlBaglanti& baglanti);
    std::shared_ptr<SqlBaglanti> _acikBaglanti();

    template <class Tablo>
    Tablo& _tablo(std::unique_ptr<Tablo>& yer);

    std::shared_ptr<SqlBaglanti> _baglanti;
    std::unique_ptr<DersDbTablo> _ders;
    std::unique_ptr<DersOgrenciDbTablo> _dersOgrenci;
    std::unique_ptr<OgrenciDbTablo> _ogrenci;
    std::unique_ptr<OgretmenDbTablo> _ogretmen;
    std::unique_ptr<OgretmenGorevDbTablo> _ogretmenGorev;
    std::unique_ptr<OgretmenProgramDbTablo> _ogretmenProgram;
    std::unique_ptr<PlanDbTablo> _plan;
    std::unique_ptr<PlanDagilimDbTablo> _planDagilim;
    std::unique_ptr<SalonDbTablo> _salon;
    std::unique_ptr<SalonBlokDbTablo> _salonBlok;
};
