/*
 * Opens the exam data base, creates its tables, puts stored names into their written form and
 * hands out the table objects. The shared connection decides everything: init sets it, the table
 * accessors throw without it, and kapat gives it up together with the tables built on it. Opening
 * runs in a fixed order: the connection first, then the SQL name functions, then the pass over the
 * names, and last the raising of the id counter above the stored ids. A small settings file beside
 * the data base remembers how far the student names were checked, so that a later start reads
 * less.
 */
#include "foundation/db/Veritabani.h"

#include "foundation/db/SqlMetni.h"
#include "foundation/log/LogHelper.h"
#include "foundation/util/UniqIdHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <optional>
#include <type_traits>
#include <utility>

namespace {
const char* dosyaAdi = "virelsa1.db";

// The SQL functions that answer a stored name's written form, or NULL when
// it is in that form already.
constexpr auto adFonksiyonu = "virelsa_ad";
constexpr auto buyukAdFonksiyonu = "virelsa_ad_buyuk";

std::optional<QString> yazilanAd(QByteArrayView baytlar, bool buyuk)
{
    // Bytes that are no valid UTF-8 decode to replacement characters, so the text encoded again
    // differs from the stored bytes and the row counts as one to rewrite.
    const QString ad = QString::fromUtf8(baytlar);
    QString yazilan = buyuk ? UniqEntity::adKirpBuyuk(ad) : UniqEntity::adKirp(ad);
    // Compared as bytes: a stored text that is no valid UTF-8 is written anew.
    if (yazilan.toUtf8() == baytlar)
        return std::nullopt;
    return yazilan;
}

// max() over an empty table still gives one row, holding NULL, which reads as 0: no students and
// no mark look the same to the caller.
qint64 sonOgrenciUid(SqlBaglanti& b)
{
    const auto satirlar = b.hamSorgu(QStringLiteral("SELECT max(`%1`) FROM `%2`")
                                         .arg(UniqKolon::uid.gorunum(), OgrenciDbTablo::tablo.gorunum()));
    return satirlar.isEmpty() || satirlar.first().isEmpty() ? 0 : satirlar.first().at(0).toLongLong();
}

// A table with columns that hold names (true: upper-cased, as a branch) and
// the key that its rows must not share (empty where they may).
struct AdTablosu
{
    SabitAd tablo;
    QList<std::pair<SabitAd, bool>> kolonlar;
    QList<SabitAd> anahtar;
};
}

Veritabani& Veritabani::inst()
{
    static Veritabani vt;
    return vt;
}

// The texts are built once and run in list order by _onCreate, so a table must come before its
// index. IF NOT EXISTS leaves a table that is already in a file as it is: a column added here does
// not reach that file.
const QStringList& Veritabani::semaKomutlari()
{
    static const QStringList komutlar = [] {
        using SqlMetni::indeksOlustur;
        using SqlMetni::tabloOlustur;
        QStringList k;
        {
            using K = DersDbTablo::Kolon;
            // Each definition brings its own separator and the last one closes the parenthesis, so
            // the text runs "(`a` INTEGER PRIMARY KEY, `b` INTEGER  , " and so on. A column put at
            // the end must take over the closing parenthesis.
            k << tabloOlustur(DersDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER  , "},
                               {K::ad, " TEXT,"},
                               {K::sinif, " INTEGER NOT NULL )"}});
        }
        {
            using K = DersOgrenciDbTablo::Kolon;
            k << tabloOlustur(DersOgrenciDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER  , "},
                               {K::dersUid, " INTEGER NOT NULL,"},
                               {K::ogrenciUid, " INTEGER NOT NULL )"}});
            // The course comes first, so the index also serves a search by course alone. Its name
            // is made from the table's name only: a second index on the same table would get the
            // same name and be skipped silently by IF NOT EXISTS.
            k << indeksOlustur(DersOgrenciDbTablo::tablo, {K::dersUid, K::ogrenciUid});
        }
        {
            using K = OgrenciDbTablo::Kolon;
            k << tabloOlustur(OgrenciDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER  , "},
                               {K::numara, " INTEGER,"},
                               {K::sinif, " INTEGER,"},
                               {K::sube, " TEXT,"},
                               {K::adSoyad, " TEXT,"},
                               {K::cinsiyet, " INTEGER,"},
                               {K::isUyariNotuEkleInt, " INTEGER,"},
                               {K::isSinavlardaSabitInt, " INTEGER,"},
                               {K::fotograf, " BLOB  )"}});
            k << indeksOlustur(OgrenciDbTablo::tablo, {K::numara});
        }
        {
            using K = OgretmenDbTablo::Kolon;
            k << tabloOlustur(OgretmenDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER  , "},
                               {K::adSoyad, " TEXT  NOT NULL)"}});
        }
        {
            using K = OgretmenGorevDbTablo::Kolon;
            k << tabloOlustur(OgretmenGorevDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER  , "},
                               {K::ogretmenUid, " INTEGER NOT NULL,"},
                               {K::planUid, " INTEGER  NOT NULL,"},
                               {K::salonUid, " INTEGER  NOT NULL)"}});
            k << indeksOlustur(OgretmenGorevDbTablo::tablo, {K::ogretmenUid, K::planUid});
        }
        {
            using K = OgretmenProgramDbTablo::Kolon;
            k << tabloOlustur(OgretmenProgramDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER  , "},
                               {K::ogretmenUid, " INTEGER NOT NULL,"},
                               {K::gun, " INTEGER ,"},
                               {K::saat, " INTEGER ,"},
                               {K::sinifSube, " TEXT )"}});
            k << indeksOlustur(OgretmenProgramDbTablo::tablo, {K::ogretmenUid});
        }
        {
            using K = PlanDbTablo::Kolon;
            k << tabloOlustur(PlanDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER  , "},
                               {K::ad, " TEXT,"},
                               {K::tarih, " INTEGER NOT NULL,"},
                               {K::saat, " INTEGER NOT NULL,"},
                               {K::isKizErkekYanyanaGelmesinInt, " INTEGER NOT NULL,"},
                               {K::isOgretmenMasasinaOgrenciYerlestirInt, " INTEGER  )"}});
        }
        {
            using K = PlanDagilimDbTablo::Kolon;
            k << tabloOlustur(PlanDagilimDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY , "},
                               {K::zaman, " INTEGER  , "},
                               {K::planUid, " INTEGER NOT NULL,"},
                               {K::dersUid, " INTEGER NOT NULL,"},
                               {K::ogrenciUid, " INTEGER NOT NULL,"},
                               {K::salonUid, " INTEGER NOT NULL,"},
                               {K::sira, " INTEGER NOT NULL,"},
                               {K::blok, " INTEGER NOT NULL )"}});
            k << indeksOlustur(PlanDagilimDbTablo::tablo, {K::planUid});
        }
        {
            using K = SalonDbTablo::Kolon;
            k << tabloOlustur(SalonDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER  , "},
                               {K::sinif, " INTEGER,"},
                               {K::sube, " TEXT,"},
                               {K::konum, " TEXT NOT NULL )"}});
        }
        {
            using K = SalonBlokDbTablo::Kolon;
            k << tabloOlustur(SalonBlokDbTablo::tablo,
                              {{K::uid, " INTEGER PRIMARY KEY, "},
                               {K::zaman, " INTEGER  , "},
                               {K::salonUid, " INTEGER NOT NULL,"},
                               {K::blokNo, " INTEGER NOT NULL,"},
                               {K::siraSayisi, " INTEGER NOT NULL )"}});
            k << indeksOlustur(SalonBlokDbTablo::tablo, {K::salonUid});
        }
        return k;
    }();
    return komutlar;
}

// The same ten tables as in semaKomutlari. A new table has to be entered in both, and also in
// sonUidBul, tumVerileriSil and kapat.
QStringList Veritabani::tabloAdlari()
{
    return {DersDbTablo::tablo,          DersOgrenciDbTablo::tablo,     OgrenciDbTablo::tablo,
            OgretmenDbTablo::tablo,      OgretmenGorevDbTablo::tablo,   OgretmenProgramDbTablo::tablo,
            PlanDbTablo::tablo,          PlanDagilimDbTablo::tablo,     SalonDbTablo::tablo,
            SalonBlokDbTablo::tablo};
}

// Only forms the path; the folder may not exist yet and is made by _initSqllite.
QString Veritabani::getSqlliteVeritabaniYol()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QString::fromLatin1(dosyaAdi));
}

// Empty while nothing is open. It can differ from getSqlliteVeritabaniYol, because init accepts
// another path.
QString Veritabani::acikYol() const
{
    return _baglanti ? _baglanti->yol() : QString();
}

// Passes the same path, version and creation callback as _initSqllite does for an empty yol; the
// two calls have to stay in step.
void Veritabani::onceHazirla()
{
    SqlBaglanti::olusturmayaBasla(getSqlliteVeritabaniYol(), surum, &Veritabani::_onCreate);
}

// A failure to open the file reaches the caller, while one in the search for the largest id is
// only logged. The search needs the open connection, hence the order.
void Veritabani::init(const QString& yol)
{
    _initSqllite(yol);
    // The data base is usable even when this fails; ids then keep following
    // the clock and the ids made earlier in this process.
    try {
        sonUidBul();
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("Veritabani->sonUidBul"));
    }
}

namespace {

// Where a later start finds how far the student names were looked at.
QString adIziDosyasi(const QString& dosya)
{
    // The file lies in the data base's own folder, so data bases in one folder share it and are
    // told apart by the file name in the key.
    return QFileInfo(dosya).dir().filePath(QStringLiteral("tercihler.ini"));
}

// For virelsa1.db the key is "ogrenci_adlari_bakilan_uid/virelsa1.db"; QSettings takes the part
// before the slash as the group.
QString adIziAnahtari(const QString& dosya)
{
    return QStringLiteral("ogrenci_adlari_bakilan_uid/") + QFileInfo(dosya).fileName();
}

// The name form the mark was taken under: a mark without it came from the
// first form.
QString adBicimiAnahtari(const QString& dosya)
{
    return QStringLiteral("ogrenci_adlari_bicim_surumu/") + QFileInfo(dosya).fileName();
}

} // namespace

// With both keys gone the next opening reads a mark of 0 and looks at every student again. A
// connection that is already open is not affected.
void Veritabani::adIziniUnut(const QString& yol)
{
    QSettings iz(adIziDosyasi(yol), QSettings::IniFormat);
    iz.remove(adIziAnahtari(yol));
    iz.remove(adBicimiAnahtari(yol));
    iz.sync();
}

void Veritabani::_initSqllite(const QString& yol)
{
    tur = VeritabaniType::sqllite;
    // A second call keeps the open file even when yol names another one; kapat has to come first
    // to change files.
    if (_baglanti)
        return;
    const QString dosya = yol.isEmpty() ? getSqlliteVeritabaniYol() : yol;
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    _baglanti = SqlBaglanti::ac(dosya, surum, &Veritabani::_onCreate);
    // The data base is usable even when this fails: reading a record puts
    // its names into the written form, only a look-up by name may miss it.
    try {
        // SQLite keeps such functions per connection and not in the file, so they are defined at
        // each opening, before adlariDuzelt names them in its queries.
        _adFonksiyonlari(*_baglanti);
        // Students are the one large table (with photos, reading every row
        // would cost a start more than it takes without), and their names
        // are never looked up by SQL: a later start looks only at the
        // students added since the last look. A file whose students end
        // below that mark was replaced (a backup put back): all again. A
        // mark taken under another name form says nothing of the new one.
        QSettings iz(adIziDosyasi(dosya), QSettings::IniFormat);
        const QString anahtar = adIziAnahtari(dosya);
        const QString bicimAnahtari = adBicimiAnahtari(dosya);
        const bool ayniBicim = iz.value(bicimAnahtari, 1).toInt() == UniqEntity::adBicimiSurumu;
        const qint64 bakilan = ayniBicim ? iz.value(anahtar, 0).toLongLong() : 0;
        const qint64 son = sonOgrenciUid(*_baglanti);
        // With a mark of 500 and a largest uid of 520, only students above 500 are looked at and
        // 520 is saved. With a largest uid of 480 the mark is too high, so 0 is passed, all are
        // looked at and 480 is saved.
        adlariDuzelt(son >= bakilan ? bakilan : 0);
        // Reached only when adlariDuzelt did not throw: after a failure the old mark stays and the
        // next start looks at the same students again.
        if (son != bakilan || !ayniBicim) {
            iz.setValue(anahtar, son);
            iz.setValue(bicimAnahtari, UniqEntity::adBicimiSurumu);
        }
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("Veritabani->adlariDuzelt"));
    }
}

void Veritabani::_adFonksiyonlari(SqlBaglanti& baglanti)
{
    baglanti.metinFonksiyonuTanimla(QString::fromLatin1(adFonksiyonu),
                                    [](QByteArrayView b) { return yazilanAd(b, false); });
    baglanti.metinFonksiyonuTanimla(QString::fromLatin1(buyukAdFonksiyonu),
                                    [](QByteArrayView b) { return yazilanAd(b, true); });
}

// Works in three steps: collect the rows whose names differ from the written form, update them in
// one transaction, then log those that now share a key. Answers the number of changed rows, not of
// changed columns. The argument limits the students only; 0 or less means all of them. The
// functions of _adFonksiyonlari must be defined on the connection.
int Veritabani::adlariDuzelt(qint64 ogrenciUidSonrasi)
{
    SqlBaglanti& b = *_acikBaglanti();
    using D = DersDbTablo::Kolon;
    using O = OgrenciDbTablo::Kolon;
    using T = OgretmenDbTablo::Kolon;
    using S = SalonDbTablo::Kolon;
    using P = PlanDbTablo::Kolon;
    // The columns that the tables write through UniqEntity::adKirp, and the
    // key that the rows of a table must not share (none where they may).
    const AdTablosu tablolar[] = {
        {DersDbTablo::tablo, {{D::ad, false}}, {D::sinif, D::ad}},
        {OgrenciDbTablo::tablo, {{O::adSoyad, false}, {O::sube, true}}, {}},
        {OgretmenDbTablo::tablo, {{T::adSoyad, false}}, {T::adSoyad}},
        {SalonDbTablo::tablo, {{S::sube, true}}, {S::sinif, S::sube}},
        {PlanDbTablo::tablo, {{P::ad, false}}, {}},
    };
    struct Degisen
    {
        // Points into the local array tablolar, which outlives the list.
        const AdTablosu* tablo;
        qint64 uid;
        // Holds only the columns that change, by column name.
        QVariantMap degerler;
    };
    // Gathered first and written later, because SQLite does not define whether a running SELECT
    // sees rows that are updated under it.
    QList<Degisen> degisenler;
    for (const AdTablosu& t : tablolar) {
        // One look at each row, however many of its columns hold names.
        QStringList secilen{QLatin1Char('`') + UniqKolon::uid.gorunum().toString() + QLatin1Char('`')};
        QStringList kosul;
        for (const auto& [kolon, buyuk] : t.kolonlar) {
            const QString ifade = QStringLiteral("%1(`%2`)").arg(QLatin1String(buyuk ? buyukAdFonksiyonu : adFonksiyonu),
                                                                 kolon.gorunum());
            secilen << ifade;
            kosul << ifade + QStringLiteral(" IS NOT NULL");
        }
        // The parentheses matter: AND binds tighter than OR, so without them the uid limit added
        // below would apply to the last name column only.
        QString sql = QStringLiteral("SELECT %1 FROM `%2` WHERE (%3)")
                          .arg(secilen.join(u','), t.tablo.gorunum(), kosul.join(QStringLiteral(" OR ")));
        QVariantList argumanlar;
        if (t.tablo.gorunum() == OgrenciDbTablo::tablo.gorunum() && ogrenciUidSonrasi > 0) {
            sql += QStringLiteral(" AND `%1` > ?").arg(UniqKolon::uid.gorunum());
            argumanlar << ogrenciUidSonrasi;
        }
        b.hamSorguHer(sql, argumanlar, [&](const SqlSatir& s) {
            Degisen d{&t, s.at(0).toLongLong(), {}};
            for (qsizetype i = 0; i < t.kolonlar.size(); ++i) {
                // Column 0 is the uid, so name column i is found at i + 1. NULL means that this
                // name is in its written form already, though another one in the row is not.
                if (!s.at(i + 1).isNull())
                    d.degerler.insert(t.kolonlar.at(i).first.gorunum().toString(), s.at(i + 1));
            }
            degisenler.append(std::move(d));
        });
    }
    if (degisenler.isEmpty())
        return 0;
    {
        // All rows change or none. The updates go straight to the connection and not through the
        // table objects, so no record hook runs and the rows keep their stored time.
        IslemKapsami islem(b);
        for (const Degisen& d : degisenler)
            b.guncelle(d.tablo->tablo, d.degerler, SqlMetni::esit(UniqKolon::uid), {d.uid});
        islem.tamam();
    }
    LogHelper::inst().ekle(QStringLiteral("%1 rows had their stored names put into the written form").arg(degisenler.size()),
                           QStringLiteral("Veritabani->adlariDuzelt"));
    // Rows that differed only by what the written form leaves out now carry
    // the same name. Merging them would move or drop links (a duty, a
    // course's students) on a guess: all stay, for the user to see in the
    // list and delete what is too many, and the log says which.
    QHash<QString, bool> bildirilen;
    for (const Degisen& d : degisenler) {
        const AdTablosu& t = *d.tablo;
        if (t.anahtar.isEmpty())
            continue;
        QStringList kolonAdlari;
        for (const SabitAd& a : t.anahtar)
            kolonAdlari << QLatin1Char('`') + a.gorunum().toString() + QLatin1Char('`');
        // Compares the whole key as a row value: a course matches only when both class and name
        // are equal. The changed row finds itself too, so a single uid means that nothing is
        // shared.
        const QString sql = QStringLiteral("SELECT `%1` FROM `%2` WHERE (%3) IN (SELECT %3 FROM `%2` WHERE `%1`=?)")
                                .arg(UniqKolon::uid.gorunum(), t.tablo.gorunum(), kolonAdlari.join(QLatin1Char(',')));
        QStringList uidler;
        b.hamSorguHer(sql, {d.uid}, [&uidler](const SqlSatir& s) { uidler << QString::number(s.at(0).toLongLong()); });
        // If rows 12 and 40 were both changed and now match, each yields the list "12,40". The
        // hash entry starts as false and exchange sets it to true, so the pair is logged at the
        // first of them only.
        if (uidler.size() > 1 && !std::exchange(bildirilen[t.tablo.gorunum().toString() + uidler.join(u',')], true))
            LogHelper::inst().ekle(QStringLiteral("Rows %1 of table %2 now share their name; all are kept")
                                       .arg(uidler.join(QStringLiteral(", ")), t.tablo.gorunum()),
                                   QStringLiteral("Veritabani->adlariDuzelt"));
    }
    return int(degisenler.size());
}

// Uses the connection it is given and not _baglanti, which is still empty until SqlBaglanti::ac
// has returned.
void Veritabani::_onCreate(SqlBaglanti& baglanti)
{
    for (const QString& komut : semaKomutlari())
        baglanti.calistir(komut);
}

// Takes the largest uid of all ten tables, since they draw their ids from one counter. An empty
// table gives no record and is passed over.
void Veritabani::sonUidBul()
{
    qint64 enBuyuk = 0;
    auto bak = [&enBuyuk](auto& tablo) {
        if (const auto son = tablo.getSonEklenen())
            enBuyuk = qMax(enBuyuk, son->uid);
    };
    bak(ders());
    bak(dersOgrenci());
    bak(ogrenci());
    bak(ogretmen());
    bak(ogretmenGorev());
    bak(ogretmenProgram());
    bak(plan());
    bak(planDagilim());
    bak(salon());
    bak(salonBlok());
    // Whole-number division drops the part below cihazCarpani: if that were 1000, uid 1234567
    // would give 1234, the value comparable with the counter.
    const qint64 zamanBolumu = enBuyuk / UniqIdHelper::cihazCarpani;
    // Never lower it: ids made earlier in this process stay behind us.
    if (zamanBolumu > UniqIdHelper::sonDeger())
        UniqIdHelper::setSonDeger(zamanBolumu);
}

// The outer transaction joins the ten deletes, so a failure half way leaves no links to rows that
// are gone. hepsiniSil answers false for a table that was empty, which is no error here and is
// ignored. No deleted-record entries are made.
bool Veritabani::tumVerileriSil()
{
    IslemKapsami islem(*_acikBaglanti());
    ders().hepsiniSil();
    dersOgrenci().hepsiniSil();
    ogrenci().hepsiniSil();
    ogretmen().hepsiniSil();
    ogretmenGorev().hepsiniSil();
    ogretmenProgram().hepsiniSil();
    plan().hepsiniSil();
    planDagilim().hepsiniSil();
    salon().hepsiniSil();
    salonBlok().hepsiniSil();
    islem.tamam();
    return true;
}

// The tables go first because each holds a share of the connection; one left behind would keep it
// alive and be handed out again after the next init, still tied to the old file. References from
// the accessors are invalid after this.
void Veritabani::kapat()
{
    _ders.reset();
    _dersOgrenci.reset();
    _ogrenci.reset();
    _ogretmen.reset();
    _ogretmenGorev.reset();
    _ogretmenProgram.reset();
    _plan.reset();
    _planDagilim.reset();
    _salon.reset();
    _salonBlok.reset();
    _baglanti.reset();
}

std::shared_ptr<SqlBaglanti> Veritabani::_acikBaglanti()
{
    if (!_baglanti)
        throw VeritabaniHatasi(QStringLiteral("The exam data base is not open"));
    return _baglanti;
}

// Builds the table at its first use and keeps it in yer. If the connection is not open the
// exception leaves yer empty, so a later call tries again.
template <class Tablo>
Tablo& Veritabani::_tablo(std::unique_ptr<Tablo>& yer)
{
    if (!yer) {
        // Decided at compile time: a table whose constructor also takes a Veritabani gets this
        // object, through which it can reach the other tables.
        if constexpr (std::is_constructible_v<Tablo, std::shared_ptr<SqlBaglanti>, Veritabani&>)
            yer = std::make_unique<Tablo>(_acikBaglanti(), *this);
        else
            yer = std::make_unique<Tablo>(_acikBaglanti());
    }
    return *yer;
}

// This and the accessors below give the same object at each call until kapat, and throw
// VeritabaniHatasi when the table is not built yet and nothing is open.
DersDbTablo& Veritabani::ders() { return _tablo(_ders); }
DersOgrenciDbTablo& Veritabani::dersOgrenci() { return _tablo(_dersOgrenci); }
OgrenciDbTablo& Veritabani::ogrenci() { return _tablo(_ogrenci); }
OgretmenDbTablo& Veritabani::ogretmen() { return _tablo(_ogretmen); }
OgretmenGorevDbTablo& Veritabani::ogretmenGorev() { return _tablo(_ogretmenGorev); }
OgretmenProgramDbTablo& Veritabani::ogretmenProgram() { return _tablo(_ogretmenProgram); }
PlanDbTablo& Veritabani::plan() { return _tablo(_plan); }
PlanDagilimDbTablo& Veritabani::planDagilim() { return _tablo(_planDagilim); }
SalonDbTablo& Veritabani::salon() { return _tablo(_salon); }
SalonBlokDbTablo& Veritabani::salonBlok() { return _tablo(_salonBlok); }
