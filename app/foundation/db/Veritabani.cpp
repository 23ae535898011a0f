#include "foundation/db/Veritabani.h"

#include "foundation/db/SqlMetni.h"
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
    static const QStringList komutlar = [] {
        using SqlMetni::indeksOlustur;
        using SqlMetni::tabloOlustur;
        QStringList k;
        {
            using K = DersDbTablo::Kolon;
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

QStringList Veritabani::tabloAdlari()
{
    return {DersDbTablo::tablo,          DersOgrenciDbTablo::tablo,     OgrenciDbTablo::tablo,
            OgretmenDbTablo::tablo,      OgretmenGorevDbTablo::tablo,   OgretmenProgramDbTablo::tablo,
            PlanDbTablo::tablo,          PlanDagilimDbTablo::tablo,     SalonDbTablo::tablo,
            SalonBlokDbTablo::tablo};
}

QString Veritabani::getSqlliteVeritabaniYol()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QString::fromLatin1(dosyaAdi));
}

QString Veritabani::acikYol() const
{
    return _baglanti ? _baglanti->yol() : QString();
}

void Veritabani::onceHazirla()
{
    SqlBaglanti::olusturmayaBasla(getSqlliteVeritabaniYol(), surum, &Veritabani::_onCreate);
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
