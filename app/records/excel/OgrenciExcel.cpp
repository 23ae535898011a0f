#include "records/excel/OgrenciExcel.h"

#include "foundation/util/Gelecek.h"
#include "records/excel/ExcelAktarim.h"
#include "records/excel/SatirHatasi.h"

#include "foundation/db/Veritabani.h"
#include "foundation/files/FileHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/SiralamaHelper.h"
#include "foundation/util/OgrenciEslesme.h"
#include "foundation/util/StringExtension.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "reports/documents/workers/ArkaplanExcel.h"

#include <QCoreApplication>
#include <QHash>
#include <QPromise>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <memory>

namespace {

// The title and heading rows above the students.
constexpr int kBaslikSatirlari = 2;

QString sayiDil(qint64 sayi)
{
    return GenelAyar::inst().toStringDil(QString::number(sayi));
}

bool isTurkce()
{
    return GenelAyar::inst().isInit() && GenelAyar::inst().isTurkce();
}

bool isRtl()
{
    return GenelAyar::inst().textDirection() == Qt::RightToLeft;
}

} // namespace

const DokumanTema& OgrenciExcel::tema()
{
    static const DokumanTema t{0xFF4E38B0, 0xFFFFFFFF, 0xFFD8E6F9, 0xFFA8E6C7, 0xFFF4F4F4, 0xFF303D5C, 0xFF0B1B40};
    return t;
}

QString OgrenciExcel::erkekHarfi()
{
    return isTurkce() ? QStringLiteral("E") : QStringLiteral("M");
}

QString OgrenciExcel::kizHarfi()
{
    return isTurkce() ? QStringLiteral("K") : QStringLiteral("F");
}

QString OgrenciExcel::cinsiyetBasligi()
{
    const QString baslik = Dil::inst().cinsiyetBasligi();
    const QString kiz = kizHarfi() + QStringLiteral(" ="), erkek = erkekHarfi() + QStringLiteral(" =");
    if (baslik.contains(kiz) && baslik.contains(erkek))
        return baslik;
    // A table of another language than the one in use names other letters:
    // name those the import reads.
    const DilGenel& g = DilGenel::inst();
    return g.cinsiyet() + QStringLiteral(" (") + kiz + u' ' + g.kiz() + QStringLiteral(", ") + erkek + u' ' + g.erkek()
           + u')';
}

QString OgrenciExcel::sinifAnahtari(const OgrenciEntity& ogrenci)
{
    return QString::number(ogrenci.sinif) + ogrenci.sube;
}

std::optional<qint64> OgrenciExcel::tamSayiOku(const QString& hucre)
{
    // Digits of any script count, so a workbook written with other numerals
    // keeps its numbers.
    QString metin = hucre.trimmed();
    if (metin.isEmpty())
        return 0;
    for (QChar& c : metin) {
        if (c.isDigit() && c.digitValue() >= 0)
            c = QChar(u'0' + c.digitValue());
    }
    bool ok = false;
    const double sayi = metin.toDouble(&ok);
    if (!ok || !std::isfinite(sayi) || std::fabs(sayi) >= 9.0e15 || sayi != std::trunc(sayi))
        return std::nullopt;
    return static_cast<qint64>(sayi);
}

std::optional<qint64> OgrenciExcel::cinsiyetOku(const QString& hucre)
{
    const QString metin = hucre.trimmed();
    if (metin.isEmpty())
        return 0;
    // Both languages' letters, so a workbook reads whatever language wrote it.
    const QChar harf = metin.at(0).toUpper();
    if (harf == u'E' || harf == u'M')
        return 1;
    if (harf == u'K' || harf == u'F')
        return 2;
    return std::nullopt;
}

QList<qsizetype> OgrenciExcel::yazimSirasi(const QList<OgrenciEntity>& ogrenciler)
{
    // The classes in their natural order; two that the natural order holds
    // equal by their code units, so that every class has one place.
    QStringList anahtarlar;
    QHash<QString, qsizetype> sinifSirasi;
    for (const OgrenciEntity& o : ogrenciler) {
        const QString a = sinifAnahtari(o);
        if (!sinifSirasi.contains(a)) {
            sinifSirasi.insert(a, 0);
            anahtarlar.append(a);
        }
    }
    std::sort(anahtarlar.begin(), anahtarlar.end(), [](const QString& a, const QString& b) {
        const int k = SiralamaHelper::compareTo(a, b);
        return k != 0 ? k < 0 : a < b;
    });
    for (qsizetype i = 0; i < anahtarlar.size(); ++i)
        sinifSirasi[anahtarlar.at(i)] = i;

    QList<qsizetype> sinifi(ogrenciler.size());
    for (qsizetype i = 0; i < ogrenciler.size(); ++i)
        sinifi[i] = sinifSirasi.value(sinifAnahtari(ogrenciler.at(i)));
    QList<qsizetype> sira(ogrenciler.size());
    std::iota(sira.begin(), sira.end(), qsizetype(0));
    // Students of one class and number by uid, the one order they keep
    // whatever list they come in.
    std::stable_sort(sira.begin(), sira.end(), [&](qsizetype a, qsizetype b) {
        const OgrenciEntity& x = ogrenciler.at(a);
        const OgrenciEntity& y = ogrenciler.at(b);
        return std::tie(sinifi.at(a), x.numara, x.uid) < std::tie(sinifi.at(b), y.numara, y.uid);
    });
    return sira;
}

DokumanData OgrenciExcel::dokumanOlustur(const QList<OgrenciEntity>& ogrenciler)
{
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();

    // One table per class, in the order of yazimSirasi.
    QStringList anahtarlar;
    QList<QList<const OgrenciEntity*>> siniflar;
    for (const qsizetype i : yazimSirasi(ogrenciler)) {
        const OgrenciEntity& o = ogrenciler.at(i);
        const QString a = sinifAnahtari(o);
        if (anahtarlar.isEmpty() || anahtarlar.last() != a) {
            anahtarlar.append(a);
            siniflar.append(QList<const OgrenciEntity*>());
        }
        siniflar.last().append(&o);
    }

    const QString cinsiyetBaslik = cinsiyetBasligi();
    const QStringList baslik{g.sira(), d.sinif(), d.sube(), g.ogrenciNumara(), g.adSoyad(), cinsiyetBaslik};

    QList<TabloData> tablolar;
    tablolar.reserve(anahtarlar.size());
    for (qsizetype s = 0; s < anahtarlar.size(); ++s) {
        const QString& anahtar = anahtarlar.at(s);
        const QList<const OgrenciEntity*>& liste = siniflar.at(s);
        TabloData tablo;
        tablo.baslikEkle(d.sinif(), anahtar);
        tablo.hizalamalar = {HizalamaType::orta, HizalamaType::orta, HizalamaType::orta,
                             HizalamaType::orta, HizalamaType::sol, HizalamaType::sol};
        // Position, grade and number are numbers, as the import reads them;
        // the branch, the name and the gender letter are texts.
        tablo.sayiSutunlari = {true, true, false, true, false, false};
        tablo.satirlar.reserve(liste.size() + 1);
        tablo.satirlar.append(baslik);
        int sira = 0;
        for (const OgrenciEntity* o : liste) {
            QString cinsiyet;
            if (o->cinsiyet == 1)
                cinsiyet = erkekHarfi();
            else if (o->cinsiyet == 2)
                cinsiyet = kizHarfi();
            tablo.satirlar.append({sayiDil(++sira), o->sinif == 0 ? QString() : sayiDil(o->sinif), o->sube,
                                   o->numara == 0 ? QString() : sayiDil(o->numara), o->adSoyad, cinsiyet});
        }
        tablolar.append(std::move(tablo));
    }
    return DokumanData(g.sayfa(), 0, 0, std::nullopt, isRtl(), 0, tablolar, tema());
}

QFuture<std::optional<DosyaData>> OgrenciExcel::_exceleKaydet(const QList<OgrenciEntity>& ogrenciler,
                                                               const QString& dosyaAdi)
{
    auto isci = std::make_shared<ArkaplanExcel>();
    const QFuture<ArkaplanIsci::Cevap> is = isci->getFile(dokumanOlustur(ogrenciler));
    return Gelecek::devam(is, qApp, [isci, dosyaAdi](const ArkaplanIsci::Cevap& cevap) -> std::optional<DosyaData> {
        isci->kill();
        if (!cevap)
            return std::nullopt;
        return DosyaData::fromByteArray(dosyaAdi, *cevap, QStringLiteral("xlsx"));
    });
}

QFuture<void> OgrenciExcel::exceleAktar(const std::optional<QList<OgrenciEntity>>& liste, const ExcelBaglanti& baglanti)
{
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    auto bitti = std::make_shared<QPromise<void>>();
    bitti->start();
    QFuture<void> sonuc = bitti->future();
    try {
        if (liste && liste->isEmpty()) {
            Bildirim::uyari(g.itemBulunmuyor(d.ogrenci()));
            bitti->finish();
            return sonuc;
        }
        QList<OgrenciEntity> ogrenciler;
        QString dosyaAdi = d.ogrenciler();
        if (liste) {
            ogrenciler = *liste;
        } else {
            ogrenciler.resize(1000);
            dosyaAdi = d.bosOgrenciSablonu();
        }
        _exceleKaydet(ogrenciler, dosyaAdi).then(qApp, [bitti, baglanti](const std::optional<DosyaData>& dosya) {
            ExcelAktarim::aktarildi(dosya, bitti, baglanti, Dil::inst().ogrenciler(), QStringLiteral("OgrenciExcel->exceleAktar"));
        });
    } catch (const std::exception& e) {
        ExcelAktarim::hataGoster(e, QStringLiteral("OgrenciExcel->exceleAktar"));
        bitti->finish();
    }
    return sonuc;
}

QList<OgrenciEntity> OgrenciExcel::oku(const ExcelOkuyucu::Sonuc& sayfalar)
{
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    // What each column holds, named beside its letter where a cell is wrong.
    const QStringList basliklar{g.sira(), d.sinif(), d.sube(), g.ogrenciNumara(), g.adSoyad(), g.cinsiyet()};
    SatirHatasi::Toplayici hatalar;
    QList<OgrenciEntity> sonuc;
    // Each column from B on is a field of its own: a grade merged down the
    // rows of a class belongs to each of its students, a grade merged over
    // the branch hides the branch.
    QList<ExcelOkuyucu::Alan> alanlar;
    for (int sutun = 1; sutun < basliklar.size(); ++sutun)
        alanlar.append({sutun, sutun});
    for (const ExcelOkuyucu::Sayfa& okunan : sayfalar) {
        const ExcelOkuyucu::Sayfa sayfa = okunan.birlesimleriYayilmis(alanlar);
        for (qsizetype r = 0; r < sayfa.satirlar.size(); ++r) {
            const QStringList& satir = sayfa.satirlar.at(r);
            const auto hucre = [&satir](int i) { return i < satir.size() ? satir.at(i) : QString(); };
            // A wrong cell stops the import: stored as 0 it would quietly
            // move the student to another class or number. Every wrong cell
            // of the file is gathered, so that one round of corrections does.
            bool hatali = false;
            const auto hataliHucre = [&](int sutun, const QString& neden) {
                hatalar.ekle({sayfa.ad, kBaslikSatirlari + r + 1, sutun, basliklar.at(sutun), neden});
                hatali = true;
            };
            // A cell a merged range hides, a truth value or a formula's error
            // is no value of any column; the number and the name are one
            // student's, never a range's over several rows.
            const auto deger = [&](int sutun) {
                const std::optional<QString> neden = ExcelAktarim::degerDegil(sayfa, r, sutun, sutun == 3 || sutun == 4);
                if (neden)
                    hataliHucre(sutun, *neden);
                return !neden;
            };
            const auto sayi = [&](int sutun) -> qint64 {
                if (!deger(sutun))
                    return 0;
                const QString metin = SatirHatasi::hucreMetni(hucre(sutun));
                const std::optional<qint64> sayi = tamSayiOku(hucre(sutun));
                if (!sayi)
                    hataliHucre(sutun, g.itemTamSayiDegil(metin));
                else if (*sayi < 0)
                    hataliHucre(sutun, g.itemSifirdanKucuk(metin));
                return sayi.value_or(0);
            };
            // What a cell keeps of its own, unseen, under a range that hides
            // it or shows another value over it; nothing when it keeps nothing.
            const auto kendiDegeri = [&](int sutun) -> const ExcelOkuyucu::Gizli* {
                const ExcelOkuyucu::Gizli* g = sayfa.gizli(r, sutun);
                if (!g)
                    g = sayfa.ortulu(r, sutun);
                return g && !UniqEntity::adBos(g->metin) ? g : nullptr;
            };
            // A name of only invisible characters is no name: the row is
            // blank. A hidden name is no empty one, unless the row shows and
            // hides nothing at all (a heading merged down over an empty row).
            bool adsiz = UniqEntity::adBos(hucre(4));
            if (sayfa.gizli(r, 4)) {
                adsiz = std::all_of(alanlar.cbegin(), alanlar.cend(), [&](const ExcelOkuyucu::Alan& a) {
                    return UniqEntity::adBos(hucre(a.ilkSutun)) && !kendiDegeri(a.ilkSutun);
                });
            }
            // A row without a name is no student; but a cell of it that keeps
            // a value of its own unseen is a wrong cell all the same: under a
            // range whose first cell is empty, the name itself may be hidden.
            if (adsiz) {
                for (const ExcelOkuyucu::Alan& a : alanlar)
                    if (kendiDegeri(a.ilkSutun))
                        deger(a.ilkSutun);
                continue;
            }
            // The cells in column order, as the list of wrong cells names them.
            OgrenciEntity o;
            o.sinif = sayi(1);
            if (deger(2)) {
                // The branch as the store holds it: a "b" typed is the stored "B".
                o.sube = UniqEntity::adKirpBuyuk(hucre(2));
                o.sube.remove(QLatin1Char('\\'));
                o.sube.remove(QLatin1Char('/'));
            }
            o.numara = sayi(3);
            // Names as they are stored and matched: a pasted line break or
            // another system's decomposed letters do not come in.
            if (deger(4))
                o.adSoyad = UniqEntity::adKirp(hucre(4));
            if (deger(5)) {
                const std::optional<qint64> cinsiyet = cinsiyetOku(hucre(5));
                if (!cinsiyet)
                    hataliHucre(5, g.itemCinsiyetHarfiDegil(SatirHatasi::hucreMetni(hucre(5))) + u' '
                                       + cinsiyetBasligi());
                o.cinsiyet = cinsiyet.value_or(0);
            }
            if (!hatali)
                sonuc.append(std::move(o));
        }
    }
    hatalar.bitir();
    return sonuc;
}

std::optional<QList<OgrenciEntity>> OgrenciExcel::exceldenAl()
{
    const DilGenel& g = DilGenel::inst();
    if (!Dialoglar::goster({.baslik = g.uyari(), .mesaj = g.uygulamaExcelSablonunuSecin(), .olumluYazi = g.tamam(),
                            .olumsuzYazi = g.iptal()}))
        return std::nullopt;
    const QList<DosyaData> dosyalar = FileHelper::dosyaDataSecDialog(true);
    if (dosyalar.isEmpty())
        return std::nullopt;
    // A workbook that cannot be read stops the whole import: merging the
    // files before it would offer to delete every student not yet read.
    const QString yer = QStringLiteral("OgrenciExcel->exceldenAl");
    const auto kitaplar = ExcelAktarim::kitaplariOku(dosyalar, kBaslikSatirlari, yer);
    if (!kitaplar)
        return std::nullopt;
    QList<OgrenciEntity> sonuc;
    if (!SatirHatasi::dosyalarSirayla(dosyalar, [&](qsizetype i) { sonuc.append(oku(kitaplar->at(i))); }, yer))
        return std::nullopt;
    return sonuc;
}

bool OgrenciExcel::birlestir(const QList<OgrenciEntity>& okunanlar)
{
    const DilGenel& g = DilGenel::inst();
    if (okunanlar.isEmpty()) {
        Bildirim::uyari(g.islemGerceklestirilemedi());
        return false;
    }
    try {
        OgrenciDbTablo& tablo = Veritabani::inst().ogrenci();
        // Stored students that agree equally with rows pair with them in
        // the order the export writes them, so that its own book changes nothing.
        const QList<OgrenciEntity> hepsi = tablo.listeleHizli();
        QList<OgrenciEntity> kayitlilar;
        kayitlilar.reserve(hepsi.size());
        for (const qsizetype i : yazimSirasi(hepsi))
            kayitlilar.append(hepsi.at(i));
        const auto kiyas = OgrenciEslesme::eslestir(kayitlilar, okunanlar);
        // Photo, flags and course links stay as stored.
        return ExcelAktarim::birlestir<OgrenciEntity>(
            tablo, kiyas,
            [](OgrenciEntity& o, const OgrenciEntity& yeni) {
                // A grade or gender the book does not give keeps the stored one.
                if (yeni.sinif != 0)
                    o.sinif = yeni.sinif;
                o.sube = yeni.sube;
                o.numara = yeni.numara;
                o.adSoyad = yeni.adSoyad;
                if (yeni.cinsiyet != 0)
                    o.cinsiyet = yeni.cinsiyet;
            },
            Dil::inst().ogrenci(), QStringLiteral("OgrenciExcel->birlestir"));
    } catch (const std::exception& e) {
        ExcelAktarim::hataGoster(e, QStringLiteral("OgrenciExcel->birlestir"));
        return false;
    }
}

bool OgrenciExcel::iceAktar()
{
    const auto okunanlar = exceldenAl();
    if (!okunanlar)
        return false;
    return birlestir(*okunanlar);
}
