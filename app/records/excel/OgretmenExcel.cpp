#include "records/excel/OgretmenExcel.h"

#include "foundation/util/Gelecek.h"
#include "records/excel/ExcelAktarim.h"

#include "foundation/db/Veritabani.h"
#include "foundation/files/FileHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/StringExtension.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "languages/DilOrtam.h"
#include "reports/documents/workers/ArkaplanExcel.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QPromise>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <memory>
#include <numeric>
#include <tuple>

namespace {

constexpr int gunSayisi = 7;
// A lesson's feature: its day and hour, with its class or branch letter.
using DersOzelligi = std::pair<std::pair<qint64, qint64>, QString>;

// "10E" -> "E": the letters after a class's grade.
QString subeHarfi(const QString& sinifSube)
{
    qsizetype i = 0;
    while (i < sinifSube.size() && sinifSube.at(i).isDigit())
        ++i;
    return sinifSube.mid(i);
}

constexpr int sablonOgretmenSayisi = 50;

// The lessons a day that the hour headings above the lessons give, as the
// export writes them: 1 to k under each day, from the first lesson column,
// for at least two days. Nothing for a row that holds no such headings.
std::optional<int> basliktakiGunlukDersSayisi(const QStringList& satir, int ilkSutun)
{
    QList<int> saatler;
    for (int c = ilkSutun; c < satir.size(); ++c) {
        QString metin = satir.at(c).trimmed();
        if (metin.isEmpty())
            break;
        for (QChar& h : metin) {
            if (h.isDigit() && h.digitValue() >= 0)
                h = QChar(u'0' + h.digitValue());
        }
        bool ok = false;
        const int saat = metin.toInt(&ok);
        if (!ok)
            return std::nullopt;
        saatler.append(saat);
    }
    int k = 0;
    while (k < saatler.size() && saatler.at(k) == k + 1)
        ++k;
    if (k == 0 || saatler.size() % k != 0 || saatler.size() / k < 2 || saatler.size() / k > gunSayisi)
        return std::nullopt;
    for (qsizetype i = k; i < saatler.size(); ++i) {
        if (saatler.at(i) != i % k + 1)
            return std::nullopt;
    }
    return k;
}

} // namespace

QList<OgretmenEntity> OgretmenExcel::sablonOgretmenleri(int gunlukDersSayisi)
{
    QList<OgretmenEntity> liste;
    liste.reserve(sablonOgretmenSayisi);
    for (int i = 0; i < sablonOgretmenSayisi; ++i) {
        OgretmenEntity o;
        for (int gun = 0; gun < gunSayisi; ++gun) {
            for (int saat = 1; saat <= gunlukDersSayisi; ++saat) {
                OgretmenProgramEntity p;
                p.gun = gun;
                p.saat = saat;
                o.programlar.append(p);
            }
        }
        liste.append(std::move(o));
    }
    return liste;
}

QList<qsizetype> OgretmenExcel::yazimSirasi(const QList<OgretmenEntity>& ogretmenler)
{
    QList<qsizetype> sira(ogretmenler.size());
    std::iota(sira.begin(), sira.end(), qsizetype(0));
    // Teachers of one name by uid, the one order they keep whatever list
    // they come in.
    std::stable_sort(sira.begin(), sira.end(), [&ogretmenler](qsizetype a, qsizetype b) {
        const OgretmenEntity& x = ogretmenler.at(a);
        const OgretmenEntity& y = ogretmenler.at(b);
        return std::tie(x.adSoyad, x.uid) < std::tie(y.adSoyad, y.uid);
    });
    return sira;
}

ExcelSayfa OgretmenExcel::sayfaOlustur(const QList<OgretmenEntity>& ogretmenler, bool isSablon)
{
    const DilGenel& g = DilGenel::inst();
    int n = 0;
    for (const OgretmenEntity& o : ogretmenler)
        for (const OgretmenProgramEntity& p : o.programlar)
            n = std::max<int>(n, int(p.saat));

    QList<const OgretmenEntity*> sirali;
    sirali.reserve(ogretmenler.size());
    for (const qsizetype i : yazimSirasi(ogretmenler))
        sirali.append(&ogretmenler.at(i));

    ExcelSayfa sayfa;
    sayfa.ad = Dil::inst().ogretmenler();
    sayfa.isOtomatikGenislik = !isSablon;
    sayfa.sutunGenislikleri = {4, 20, 4};
    for (int i = 0; i < gunSayisi * n; ++i)
        sayfa.sutunGenislikleri.append(3);

    const auto dersSutunu = [n](int gun, int saat) { return 2 + n * gun + saat; };
    // Positions, lesson counts and lesson hours are numbers; the names and
    // the lessons' classes ("10", "1E5") are texts.
    const auto sayiHucresi = [](bool isBaslik, int x, int y, const QString& icerik) {
        ExcelHucre h(isBaslik, x, y, icerik);
        h.isSayi = true;
        return h;
    };
    if (n > 0) {
        for (int gun = 0; gun < gunSayisi; ++gun) {
            ExcelHucre h(true, dersSutunu(gun, 1), 0, ZamanHelper::getGunAd(gun + 1));
            h.sutunBirlesme = n;
            sayfa.hucreler.append(h);
        }
    }
    sayfa.hucreler.append(ExcelHucre(true, 0, 1, g.sira()));
    sayfa.hucreler.append(ExcelHucre(true, 1, 1, g.adSoyad()));
    sayfa.hucreler.append(ExcelHucre(true, 2, 1, g.saat()));
    for (int gun = 0; gun < gunSayisi; ++gun)
        for (int saat = 1; saat <= n; ++saat)
            sayfa.hucreler.append(sayiHucresi(true, dersSutunu(gun, saat), 1, QString::number(saat)));

    int satir = 2;
    for (const OgretmenEntity* o : sirali) {
        sayfa.hucreler.append(sayiHucresi(false, 0, satir, QString::number(satir - 1)));
        sayfa.hucreler.append(ExcelHucre(false, 1, satir, o->adSoyad));
        sayfa.hucreler.append(
            sayiHucresi(false, 2, satir, isSablon ? QString() : QString::number(o->programlar.size())));
        for (const OgretmenProgramEntity& p : o->programlar) {
            if (p.gun < 0 || p.gun >= gunSayisi || p.saat < 1)
                continue;
            sayfa.hucreler.append(ExcelHucre(false, dersSutunu(int(p.gun), int(p.saat)), satir, p.sinifSube));
        }
        ++satir;
    }
    return sayfa;
}

QFuture<std::optional<DosyaData>> OgretmenExcel::_exceleKaydet(const ExcelSayfa& sayfa)
{
    auto isci = std::make_shared<ArkaplanExcel>();
    return Gelecek::devam(isci->getFileSayfalar({sayfa}), qApp, [isci](const ArkaplanIsci::Cevap& cevap) -> std::optional<DosyaData> {
        isci->kill();
        if (!cevap)
            return std::nullopt;
        return DosyaData::fromByteArray(Dil::inst().ogretmenler(), *cevap, QStringLiteral("xlsx"));
    });
}

QFuture<void> OgretmenExcel::exceleAktar(const QList<OgretmenEntity>& liste, const ExcelBaglanti& baglanti)
{
    const Dil& d = Dil::inst();
    auto bitti = std::make_shared<QPromise<void>>();
    bitti->start();
    QFuture<void> sonuc = bitti->future();
    try {
        const bool isSablon = liste.isEmpty();
        QList<OgretmenEntity> ogretmenler = liste;
        if (isSablon) {
            const auto adet = Dialoglar::adedDialog(d.gunlukDersSayisi(), d.gunlukDersSayisi());
            if (!adet || *adet < 1) {
                Bildirim::uyari(DilGenel::inst().itemSecmediniz(d.gunlukDersSayisi()));
                bitti->finish();
                return sonuc;
            }
            ogretmenler = sablonOgretmenleri(*adet);
        }
        _exceleKaydet(sayfaOlustur(ogretmenler, isSablon))
            .then(qApp, [bitti, baglanti](const std::optional<DosyaData>& dosya) {
                ExcelAktarim::aktarildi(dosya, bitti, baglanti, Dil::inst().ogretmenler(), QStringLiteral("OgretmenExcel->exceleAktar"));
            });
    } catch (const std::exception& e) {
        ExcelAktarim::hataGoster(e, QStringLiteral("OgretmenExcel->exceleAktar"));
        bitti->finish();
    }
    return sonuc;
}

QString OgretmenExcel::sinifMetni(const QString& hucre)
{
    // Composed letters, so that 9Ç matches the class of its students.
    // Compiled once: a week's grid of cells goes through here per teacher.
    static const QRegularExpression satirSonuIfadesi(QStringLiteral("[\r\n]"));
    QString metin = UniqEntity::birlesikBicim(hucre);
    const qsizetype satirSonu = metin.indexOf(satirSonuIfadesi);
    if (satirSonu >= 0)
        metin.truncate(satirSonu);
    for (const QChar c : {u' ', u'\t', u'-', u'_', u'\\', u'/'})
        metin.remove(c);
    return UniqEntity::subeBuyuk(metin);
}

QList<OgretmenEntity> OgretmenExcel::oku(const ExcelOkuyucu::Sonuc& sayfalar, const OgretmenExcelAyar& ayar)
{
    return okuma(sayfalar, ayar).ogretmenler;
}

OgretmenExcel::Okuma OgretmenExcel::okuma(const ExcelOkuyucu::Sonuc& sayfalar, const OgretmenExcelAyar& ayar)
{
    const DilGenel& g = DilGenel::inst();
    Okuma sonuc;
    sonuc.gunlukDersSayisi = std::max(0, ayar.gunlukDersSayisi);
    const int ilkSutun = std::max(0, ayar.dersSutun);
    // No lessons a day: the names alone are read.
    const int dersHucresi = gunSayisi * sonuc.gunlukDersSayisi;
    SatirHatasi::Toplayici hatalar;
    // Two fields: the name, and the week's lessons as one, so that a double
    // lesson typed once over two merged columns is two lessons. A name
    // merged across the lessons, or a lesson number merged down into them,
    // hides the lessons it covers.
    const int adSutunu = ayar.ogretmenSutun;
    const QList<ExcelOkuyucu::Alan> alanlar{{adSutunu, adSutunu}, {ilkSutun, ilkSutun + dersHucresi - 1}};
    for (const ExcelOkuyucu::Sayfa& okunan : sayfalar) {
        // Read with another number of lessons a day than the sheet's
        // headings give, every lesson would move to another day and hour.
        if (sonuc.gunlukDersSayisi > 0) {
            const std::optional<int> baslikta = basliktakiGunlukDersSayisi(okunan.baslikSatiri, ilkSutun);
            // The book reads well: what is wrong is the number the import was set to.
            if (baslikta && *baslikta != sonuc.gunlukDersSayisi)
                throw ExcelOkuyucu::OkumaHatasi(
                    g.adetItemBasliktakiGunlukDersSayisi(*baslikta, DilOrtam::sayiYaz(sonuc.gunlukDersSayisi)),
                    g.gunlukDersSayisiniBasliklaraEsitleyin(), {}, g.gunlukDersSayilariUyusmuyor());
        }
        const ExcelOkuyucu::Sayfa sayfa = okunan.birlesimleriYayilmis(alanlar);
        // A teacher being read: a name merged down over rows is one teacher
        // with the lessons of all of them.
        struct Taslak
        {
            OgretmenEntity ogretmen;
            bool hatali = false;
            // Per lesson cell of the week: where its lesson was read, and its class.
            struct Ders
            {
                qint64 satir;
                int sutun;
                QString sinif;
            };
            QHash<int, Ders> dersler{};
            QSet<int> bildirilen{}; // lesson cells already named as wrong
        };
        QList<Taslak> taslaklar;
        QHash<const ExcelOkuyucu::Birlesim*, qsizetype> birlesikAdlar;
        for (qsizetype r = 0; r < sayfa.satirlar.size(); ++r) {
            const QStringList& satir = sayfa.satirlar.at(r);
            const auto hucre = [&satir](int sutun) { return sutun >= 0 && sutun < satir.size() ? satir.at(sutun) : QString(); };
            // Whether a cell keeps a value of its own, unseen, under a range
            // that hides it or shows another value over it.
            const auto kendiDegeri = [&](int sutun) {
                const ExcelOkuyucu::Gizli* g = sayfa.gizli(r, sutun);
                if (!g)
                    g = sayfa.ortulu(r, sutun);
                return g && !UniqEntity::adBos(g->metin);
            };
            // What a read cell shows or keeps of its own.
            const auto dolu = [&](int sutun) { return !UniqEntity::adBos(hucre(sutun)) || kendiDegeri(sutun); };
            const auto dersVar = [&] {
                for (int i = 0; i < dersHucresi; ++i)
                    if (dolu(ilkSutun + i))
                        return true;
                return false;
            };
            // Invisible characters alone leave a cell empty, as they leave a
            // name; a row that shows nothing and hides nothing is blank.
            const bool bos = std::all_of(satir.cbegin(), satir.cend(), [](const QString& h) { return UniqEntity::adBos(h); })
                             && !dolu(adSutunu) && !dersVar();
            if (bos)
                continue;
            const qint64 satirNo = std::max(0, ayar.ogretmenSatir) + r + 1;
            // A row that ends before the name column cannot be read: the
            // import stops rather than leave its teacher out unseen.
            if (adSutunu < 0 || adSutunu >= satir.size()) {
                hatalar.ekle({sayfa.ad, satirNo, adSutunu, g.adSoyad(), g.itemBulunmuyor(g.adSoyad())});
                continue;
            }
            const QString ad = satir.at(adSutunu);
            // A lesson cell's heading, made only for a wrong cell: the
            // lessons of a week are many.
            const auto baslik = [&](int i) {
                return ZamanHelper::getGunAd(i / sonuc.gunlukDersSayisi + 1) + QStringLiteral(", ")
                    + g.adetinciSaat(i % sonuc.gunlukDersSayisi + 1);
            };
            // No name: no teacher. A hidden name is none of that unless the
            // row has no lesson either (a heading merged down over an empty
            // row). A cell of a row without a name that keeps a value of its
            // own unseen is a wrong cell all the same: under a range whose
            // first cell is empty, the name itself may be hidden.
            if (sayfa.gizli(r, adSutunu) ? !dolu(adSutunu) && !dersVar() : UniqEntity::adBos(ad)) {
                for (int i = -1; i < dersHucresi; ++i) {
                    const int sutun = i < 0 ? adSutunu : ilkSutun + i;
                    if (!kendiDegeri(sutun))
                        continue;
                    if (const std::optional<QString> neden = ExcelAktarim::degerDegil(sayfa, r, sutun))
                        hatalar.ekle({sayfa.ad, satirNo, sutun, i < 0 ? g.adSoyad() : baslik(i), *neden});
                }
                continue;
            }
            // The teacher of this row: a new one, or the one whose name is
            // merged down over it from a row above.
            const ExcelOkuyucu::Birlesim* adBirlesimi = sayfa.birlesim(r, adSutunu);
            if (adBirlesimi && adBirlesimi->sonSatir == adBirlesimi->ilkSatir)
                adBirlesimi = nullptr;
            qsizetype taslakYeri = adBirlesimi ? birlesikAdlar.value(adBirlesimi, -1) : -1;
            const bool yeni = taslakYeri < 0;
            if (yeni) {
                taslakYeri = taslaklar.size();
                taslaklar.append(Taslak{});
                if (adBirlesimi)
                    birlesikAdlar.insert(adBirlesimi, taslakYeri);
            }
            Taslak& taslak = taslaklar[taslakYeri];
            const auto hataliHucre = [&](qint64 no, int sutun, const QString& sutunBasligi, const QString& neden) {
                hatalar.ekle({sayfa.ad, no, sutun, sutunBasligi, neden});
                taslak.hatali = true;
            };
            // The name's column (no lesson, -1) or the lesson cell i.
            const auto degerDegil = [&](int sutun, int i) {
                const std::optional<QString> neden = ExcelAktarim::degerDegil(sayfa, r, sutun);
                if (neden)
                    hataliHucre(satirNo, sutun, i < 0 ? g.adSoyad() : baslik(i), *neden);
                return neden.has_value();
            };
            OgretmenEntity& o = taslak.ogretmen;
            // The name as it is stored and matched: the same teacher typed
            // with another system's decomposed letters is no new teacher.
            if (!degerDegil(adSutunu, -1) && yeni)
                o.adSoyad = UniqEntity::adKirp(ad);
            // The week's lesson cells, Monday's first; a cell beyond the row
            // is empty.
            for (int i = 0; i < dersHucresi; ++i) {
                const int sutun = ilkSutun + i;
                if (degerDegil(sutun, i))
                    continue;
                const QString sinif = sinifMetni(hucre(sutun));
                if (sinif.isEmpty())
                    continue;
                if (const auto onceki = taslak.dersler.constFind(i); onceki != taslak.dersler.cend()) {
                    // Two rows of one teacher with a lesson at one hour: the
                    // same class is the same lesson; two classes cannot both
                    // be, and which one was meant no one can tell.
                    if (onceki->sinif == sinif)
                        continue;
                    const QString neden = g.itemBirlesikAdAyniSaatteIkiDers(adBirlesimi->aralik);
                    if (!taslak.bildirilen.contains(i)) {
                        hataliHucre(onceki->satir, onceki->sutun, baslik(i), neden);
                        taslak.bildirilen.insert(i);
                    }
                    hataliHucre(satirNo, sutun, baslik(i), neden);
                    continue;
                }
                taslak.dersler.insert(i, {satirNo, sutun, sinif});
                OgretmenProgramEntity p;
                p.gun = i / sonuc.gunlukDersSayisi;
                p.saat = i % sonuc.gunlukDersSayisi + 1;
                p.sinifSube = sinif;
                o.programlar.append(p);
            }
        }
        for (Taslak& taslak : taslaklar) {
            if (taslak.hatali)
                continue;
            sonuc.ogretmenler.append(std::move(taslak.ogretmen));
            // The sheet's last column is only the last lesson any teacher
            // has: cells of the grid the settings describe that lie beyond it
            // are empty, not unread.
            sonuc.okunanHucreler.append(dersHucresi);
        }
    }
    hatalar.bitir();
    return sonuc;
}

QFuture<std::optional<OgretmenExcel::Okuma>> OgretmenExcel::_exceldenOku(const ExcelBaglanti& baglanti)
{
    using Cevap = std::optional<Okuma>;
    const QList<DosyaData> dosyalar = FileHelper::dosyaDataSecDialog(true);
    if (dosyalar.isEmpty() || !baglanti.ogretmenExcelAyarSor)
        return QtFuture::makeReadyFuture<Cevap>(std::nullopt);
    return baglanti.ogretmenExcelAyarSor().then(qApp, [dosyalar](const std::optional<OgretmenExcelAyar>& ayar) -> Cevap {
        if (!ayar)
            return std::nullopt;
        const QString yer = QStringLiteral("OgretmenExcel->exceldenAl");
        // A workbook that cannot be read stops the whole import, so no
        // teacher is offered for deletion only because it was not read.
        const auto kitaplar = ExcelAktarim::kitaplariOku(dosyalar, std::max(0, ayar->ogretmenSatir), yer);
        if (!kitaplar)
            return std::nullopt;
        Okuma sonuc;
        sonuc.gunlukDersSayisi = std::max(0, ayar->gunlukDersSayisi);
        const bool tamam = SatirHatasi::dosyalarSirayla(
            dosyalar,
            [&](qsizetype i) {
                const Okuma kitap = okuma(kitaplar->at(i), *ayar);
                sonuc.ogretmenler.append(kitap.ogretmenler);
                sonuc.okunanHucreler.append(kitap.okunanHucreler);
            },
            yer);
        if (!tamam)
            return std::nullopt;
        return sonuc;
    });
}

QFuture<std::optional<QList<OgretmenEntity>>> OgretmenExcel::exceldenAl(const ExcelBaglanti& baglanti)
{
    return _exceldenOku(baglanti).then(qApp, [](const std::optional<Okuma>& okuma) -> std::optional<QList<OgretmenEntity>> {
        if (!okuma)
            return std::nullopt;
        return okuma->ogretmenler;
    });
}

bool OgretmenExcel::birlestir(const std::optional<QList<OgretmenEntity>>& okunanlar)
{
    if (!okunanlar) {
        Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
        return false;
    }
    // Whole timetables given: every cell counts as read.
    Okuma okuma;
    okuma.ogretmenler = *okunanlar;
    return birlestir(okuma);
}

namespace {

// Whether the row of the teacher at index i read the cell of p (a stored
// teacher, i < 0, is seen through the grid every row reads).
bool okunduMu(const OgretmenExcel::Okuma& okuma, qsizetype i, const OgretmenProgramEntity& p)
{
    if (i < 0 && !okuma.okunanHucreler.isEmpty())
        i = 0;
    if (i < 0 || i >= okuma.okunanHucreler.size())
        return true;
    const int n = okuma.gunlukDersSayisi;
    if (n < 1 || p.gun < 0 || p.saat < 1 || p.saat > n)
        return false;
    return p.gun * n + (p.saat - 1) < okuma.okunanHucreler.at(i);
}

} // namespace

ListeKiyaslama<OgretmenEntity> OgretmenExcel::eslestir(const QList<OgretmenEntity>& hepsi, const Okuma& okuma)
{
    // Stored teachers that agree equally with rows pair with them in the
    // order the export writes them, so that its own book changes nothing.
    QList<OgretmenEntity> kayitlilar;
    kayitlilar.reserve(hepsi.size());
    for (const qsizetype i : yazimSirasi(hepsi))
        kayitlilar.append(hepsi.at(i));
    // The lessons a teacher shows in the workbook's grid: class by day and hour.
    const auto dersler = [&okuma](const OgretmenEntity& o) {
        QMap<std::pair<qint64, qint64>, QString> l;
        for (const OgretmenProgramEntity& p : o.programlar)
            if (okunduMu(okuma, -1, p))
                l.insert({p.gun, p.saat}, p.sinifSube);
        return l;
    };
    const auto program = [&dersler](const OgretmenEntity& o) {
        QStringList l;
        const auto d = dersler(o);
        for (auto it = d.cbegin(); it != d.cend(); ++it)
            l << QStringLiteral("%1 %2 %3").arg(it.key().first).arg(it.key().second).arg(it.value());
        return l.join(QChar(0x1F));
    };
    using Kurallar = ListeKiyaslama<OgretmenEntity>::EnCokUyum<QString, DersOzelligi>;
    Kurallar k;
    // The same name and lessons first.
    k.anahtarlar = {[&program](const OgretmenEntity& o) -> std::optional<QString> {
        return o.adSoyad + QChar(0x1E) + program(o);
    }};
    // Then among namesakes (letter case aside, the four i's one letter),
    // the pairing whose lessons agree most: in day and hour, then at those
    // hours in class, then in branch letter (a promoted class keeps its
    // letter); a class never outweighs an hour. Classes and letters as
    // stored: 10I and 10İ are two classes. Then the name as stored.
    k.baglar = [](const OgretmenEntity& o) { return QList<QString>{StringExtension::adKatla(o.adSoyad)}; };
    k.tur = [&program](const OgretmenEntity& o) { return o.adSoyad + QChar(0x1E) + program(o); };
    k.puan = [&dersler](const OgretmenEntity& m, const OgretmenEntity& y) {
        const auto a = dersler(m);
        const auto b = dersler(y);
        ListeKiyaslama<OgretmenEntity>::UyumPuani p{};
        for (auto it = a.cbegin(); it != a.cend(); ++it) {
            const auto o = b.constFind(it.key());
            if (o == b.cend())
                continue;
            ++p[0];
            p[1] += *o == it.value();
            p[2] += subeHarfi(*o) == subeHarfi(it.value());
        }
        // Of rows that agree alike, the one of the name as stored.
        p[3] = m.adSoyad == y.adSoyad;
        return std::optional(p);
    };
    // Groups too large to weigh exactly: the same order as weights.
    k.ozellikler = [&dersler](const OgretmenEntity& o) {
        constexpr quint64 saat = quint64(1) << 32, sinif = quint64(1) << 16;
        QList<std::pair<DersOzelligi, quint64>> l;
        const auto d = dersler(o);
        for (auto it = d.cbegin(); it != d.cend(); ++it) {
            const std::pair<qint64, qint64> an = it.key();
            l.append({{an, QString()}, saat});
            l.append({{an, QChar(u'C') + it.value()}, sinif});
            l.append({{an, QChar(u'H') + subeHarfi(it.value())}, 1});
        }
        return l;
    };
    return ListeKiyaslama<OgretmenEntity>::enCokUyumIle<QString, DersOzelligi>(kayitlilar, okuma.ogretmenler, k);
}

bool OgretmenExcel::birlestir(const Okuma& okuma)
{
    const DilGenel& g = DilGenel::inst();
    if (okuma.ogretmenler.isEmpty()) {
        Bildirim::uyari(g.islemGerceklestirilemedi());
        return false;
    }
    try {
        OgretmenDbTablo& tablo = Veritabani::inst().ogretmen();
        const auto kiyas = eslestir(tablo.listeleHizli(), okuma);
        // The duties stay; the workbook's grid replaces the stored cells
        // inside it, and cells outside it (all of them with 0 lessons a day) stay.
        return ExcelAktarim::birlestir<OgretmenEntity>(
            tablo, kiyas,
            [&kiyas, &okuma](OgretmenEntity& o, const OgretmenEntity& yeni) {
                const qsizetype i = &yeni - kiyas.yeniler().constData();
                QList<OgretmenProgramEntity> programlar;
                for (const OgretmenProgramEntity& p : o.programlar)
                    if (!okunduMu(okuma, i, p))
                        programlar.append(p);
                programlar.append(yeni.programlar);
                o.adSoyad = yeni.adSoyad;
                o.programlar = programlar;
            },
            Dil::inst().ogretmen(), QStringLiteral("OgretmenExcel->birlestir"));
    } catch (const std::exception& e) {
        ExcelAktarim::hataGoster(e, QStringLiteral("OgretmenExcel->birlestir"));
        return false;
    }
}

QFuture<bool> OgretmenExcel::iceAktar(const ExcelBaglanti& baglanti)
{
    return _exceldenOku(baglanti).then(qApp, [](const std::optional<Okuma>& okuma) {
        // Stopped, or a workbook not read: the user was told (once) already.
        if (!okuma)
            return false;
        return birlestir(*okuma);
    });
}
