#include "foundation/db/Veritabani.h"

#include "foundation/log/LogHelper.h"
#include "foundation/util/UniqIdHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <type_traits>

namespace {
const char* dosyaAdi = "virelsa1.db";
}

Veritabani& Veritabani::inst()
{
    static Veritabani vt;
    return vt;
}

const QStringList& Veritabani::semaKomutlari()
{
    static const QStringList komutlar = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS `a` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` TEXT,`d` INTEGER NOT NULL )"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `b` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER NOT NULL )"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS b_index ON b (c,d);"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `c` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER,`d` INTEGER,`e` TEXT,`f` TEXT,`g` INTEGER,`h` INTEGER,`l` INTEGER,`k` BLOB  )"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS c_index ON c (c);"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `d` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` TEXT  NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `e` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER  NOT NULL,`e` INTEGER  NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS e_index ON e (c,d);"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `f` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER ,`e` INTEGER ,`f` TEXT )"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS f_index ON f (c);"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `g` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` TEXT,`d` INTEGER NOT NULL,`e` INTEGER NOT NULL,`f` INTEGER NOT NULL,`g` INTEGER  )"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `h` (`a` INTEGER PRIMARY KEY , `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER NOT NULL,`e` INTEGER NOT NULL,`f` INTEGER NOT NULL,`g` INTEGER NOT NULL,`h` INTEGER NOT NULL )"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS h_index ON h (c);"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `k` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER,`d` TEXT,`e` TEXT NOT NULL )"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `l` (`a` INTEGER PRIMARY KEY, `b` INTEGER  , `c` INTEGER NOT NULL,`d` INTEGER NOT NULL,`e` INTEGER NOT NULL )"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS l_index ON l (c);"),
    };
    return komutlar;
}

QString Veritabani::getSqlliteVeritabaniYol()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QString::fromLatin1(dosyaAdi));
}

QString Veritabani::acikYol() const
{
    return _baglanti ? _baglanti->yol() : QString();
}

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

void Veritabani::_initSqllite(const QString& yol)
{
    tur = VeritabaniType::sqllite;
    if (_baglanti)
        return;
    const QString dosya = yol.isEmpty() ? getSqlliteVeritabaniYol() : yol;
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    _baglanti = SqlBaglanti::ac(dosya, surum, &Veritabani::_onCreate);
}

void Veritabani::_onCreate(SqlBaglanti& baglanti)
{
    for (const QString& komut : semaKomutlari())
        baglanti.calistir(komut);
}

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
    const qint64 zamanBolumu = enBuyuk / UniqIdHelper::cihazCarpani;
    // Never lower it: ids made earlier in this process stay behind us.
    if (zamanBolumu > UniqIdHelper::sonDeger())
        UniqIdHelper::setSonDeger(zamanBolumu);
}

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

template <class Tablo>
Tablo& Veritabani::_tablo(std::unique_ptr<Tablo>& yer)
{
    if (!yer) {
        if constexpr (std::is_constructible_v<Tablo, std::shared_ptr<SqlBaglanti>, Veritabani&>)
            yer = std::make_unique<Tablo>(_acikBaglanti(), *this);
        else
            yer = std::make_unique<Tablo>(_acikBaglanti());
    }
    return *yer;
}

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
