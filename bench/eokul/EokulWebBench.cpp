// e-Okul's web fetch: parsing a 1 MB grade-entry page of 1,000 rows, reading
// hidden fields and options at two sizes, and a primary-school walk of 40
// classes against a local fake e-Okul. Prints each figure with its instance
// size.

#include "eokul/web/CokAlanliSayfa.h"
#include "eokul/web/SahteEokul.h"

#include "eokul/web/BilgiAliciController.h"
#include "eokul/web/WebParser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// Builds a page of roughly hedefBayt bytes: a fixed head with a 200,000 byte hidden field, then
// satir rows padded through a title attribute. satir must not be 0, since the padding is found by
// dividing by it.
QByteArray notSayfasi(int satir, int hedefBayt)
{
    QByteArray s = "<html><head><meta charset=utf-8></head><body><form>"
                   "<input type=hidden name=__VIEWSTATE value=\"" + QByteArray(200000, 'x') + "\">"
                   "<table id=dgListem><tr><td>No</td><td>Adı Soyadı</td><td>1. Sınav</td><td>2. Sınav</td><td>Detay</td></tr>";
    // Shares what is left after the head among the rows and takes off 160 bytes for each row's own
    // markup. With 1,000 rows and 1,048,576 bytes, about 848 bytes fall to each row and the
    // padding is 688. A target smaller than the head gives 0 instead of a negative length.
    const int dolgu = std::max(0, (hedefBayt - int(s.size())) / satir - 160);
    for (int i = 0; i < satir; ++i)
        s += "<tr><td>" + QByteArray::number(1000 + i) + "</td><td>Öğrenci Adı Soyadı" + QByteArray::number(i)
             + "</td><td><input name=n1 value=85></td><td><span title=\"" + QByteArray(dolgu, 'a')
             + "\">90</span></td><td><a href=\"../../ilkOgretim/OKL/Detay.aspx?no=" + QByteArray::number(i) + "\">D</a></td></tr>";
    return s + "</table></form></body></html>";
}

// Times the same page twice: first parsed and read the way a caller would, then only parsed. The
// difference between the two figures is the cost of reading the fields and cells.
void ayristirmaOlc()
{
    const QByteArray sayfa = notSayfasi(1000, 1 << 20);
    const int tekrar = 20;
    qint64 satirToplam = 0;
    QElapsedTimer t;
    t.start();
    double toplam = 0;
    for (int k = 0; k < tekrar; ++k) {
        const HtmlBelge b = WebParser::getDocument(sayfa, "text/html; charset=utf-8");
        SiraliHarita gizli;
        WebParser::gizliVerileriEkle(gizli, b);
        // The heading is a tr of the same table, so this loop sees 1,001 rows per page.
        for (const HtmlEleman& satir : b.getElementById(QStringLiteral("dgListem")).elemanlar(QStringLiteral("tr"))) {
            // value(0) and value(1) would give an empty element for a missing cell, but last()
            // needs at least one cell. The generated rows all have five.
            const QList<HtmlEleman> h = satir.elemanlar(QStringLiteral("td"));
            // Counts data rows only: the heading's "No" does not convert and gives 0, while the
            // numbers start at 1000. Twenty rounds add up to 20,000, and dividing by tekrar prints
            // 1,000.
            satirToplam += h.value(0).text().trimmed().toInt() > 0;
            (void)h.value(1).text();
            (void)h.last().ilk(QStringLiteral("a")).attr(QStringLiteral("href"));
        }
    }
    toplam = double(t.nsecsElapsed()) / 1e6 / tekrar;
    t.restart();
    for (int k = 0; k < tekrar; ++k)
        (void)WebParser::getDocument(sayfa, "text/html; charset=utf-8");
    const double yalnizAyristirma = double(t.nsecsElapsed()) / 1e6 / tekrar;
    std::printf("  of which the HTML parser alone: %.2f ms\n", yalnizAyristirma);
    std::printf("parse+read grade-entry page: %.2f MB, %lld rows: %.2f ms per page (aim < 20 ms)\n",
                sayfa.size() / 1048576.0, satirToplam / tekrar, toplam);
}

// Reading n hidden fields and n options, and 4n of each: about 4 times the
// time is linear, about 16 quadratic.
void alanlarOlc()
{
    // Returns the time in milliseconds to read n hidden fields and n options. The page is parsed
    // before the clock starts, so only the reading is compared between the two sizes.
    auto sure = [](int n) {
        const HtmlBelge b = WebParser::getDocument(cokAlanliSayfa(n));
        const HtmlEleman secim = b.getElementById(QStringLiteral("s"));
        // Starts at the largest value so that the first run replaces it. The shortest of five runs
        // is the one least disturbed by other work on the machine.
        qint64 enKisa = std::numeric_limits<qint64>::max();
        for (int tekrar = 0; tekrar < 5; ++tekrar) {
            QElapsedTimer t;
            t.start();
            SiraliHarita gizli;
            WebParser::gizliVerileriEkle(gizli, b);
            (void)WebParser::getSelectValueTextListe(secim);
            enKisa = std::min(enKisa, t.nsecsElapsed());
        }
        // At least 1 ns is returned, because the caller divides by the smaller size's time.
        return double(std::max<qint64>(enKisa, 1)) / 1e6;
    };
    const double kucuk = sure(15000);
    // Four times the smaller size. If 15,000 take 2 ms, a linear reader needs about 8 ms here and
    // a quadratic one about 32, so the aim of 9 lies between the ratios 4 and 16.
    const double buyuk = sure(60000);
    std::printf("hidden fields + options: 15,000 each %.2f ms, 60,000 each %.2f ms, ratio %.1f (aim < 9; linear is about 4)\n",
                kucuk, buyuk, buyuk / kucuk);
}

// Walks a whole fake school with the real controller. The fake is filled completely before kur()
// is called and before the walk starts.
void yuruyusOlc()
{
    SahteEokul o;
    KayitliSunucu sunucu;
    o.ilk = true;
    o.altbilgiSatiri = false;
    // Ten classes share a grade: s = 17 becomes "6. Sınıf / H Şubesi" with the key "17" and the
    // students 1700 to 1729. Numbers cannot meet between classes, because a class has 30 students
    // and a range of 100.
    for (int s = 0; s < 40; ++s) {
        SahteEokul::Sinif sinif{QString::number(s), QStringLiteral("%1. Sınıf / %2 Şubesi").arg(5 + s / 10).arg(QChar(u'A' + s % 10)),
                                {QStringLiteral("Türkçe"), QStringLiteral("Matematik"), QStringLiteral("Fen")}, {}};
        for (int i = 0; i < 30; ++i)
            sinif.ogrenciler.append({s * 100 + i, QStringLiteral("Öğrenci %1 Soyad").arg(i), {}, {}, {}, 0});
        o.ilkSiniflari << sinif;
    }
    o.setOturum(QStringLiteral("ASP.NET_SessionId=bench"));
    o.kur();
    // Time spent building pages in the fake server, to subtract it.
    BilgiAliciController c;
    auto sonuc = std::make_shared<EokulSonucData>();
    c.sonucData = sonuc;
    // Answers the controller's question in place of a user: it asks for courses and returns a
    // future that is already finished, so the walk does not wait here.
    c.kancalar.ekBilgileriSor = [](const std::shared_ptr<EokulAlinacakData>& a, const EokulTalepData&) {
        a->isDers = true;
        return QtFuture::makeReadyFuture();
    };
    QElapsedTimer t;
    t.start();
    QFuture<void> f = baslat(c.baslat());
    bekleBitsin(f, 600000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    // The fake records requests on two servers, and the time per request needs both.
    const qsizetype istek = o.eokul.istekler.size() + o.ikinci.istekler.size();
    // Each shown item is followed by a pause of 1 ms so the list can redraw.
    const double duraklama = c.eklenenSayisi;
    // A walk without a result still prints: value(0) gives null for an empty list and the counts
    // become 0, and the divisor is never less than 1.
    std::printf("walk of 40 classes x 3 courses x 30 students: %lld requests, %lld students, %lld courses, %.1f ms "
                "(%.2f ms per request incl. loopback server)\n",
                qint64(istek), qint64(sonuc->okullar.value(0) ? sonuc->okullar[0]->ogrenciler.size() : 0),
                qint64(sonuc->okullar.value(0) ? sonuc->okullar[0]->dersler.size() : 0), ms, ms / std::max<qsizetype>(1, istek));
    std::printf("  without the %d ms of item pauses: %.2f ms per request, loopback server and page parsing included (aim < 1 ms client time)\n",
                int(duraklama), (ms - duraklama) / std::max<qsizetype>(1, istek));
}

} // namespace

int main(int argc, char** argv)
{
    // Moves the standard paths to Qt's test locations, away from the user's own data and settings.
    // It comes first so that no path is looked up before it.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    ayristirmaOlc();
    alanlarOlc();
    yuruyusOlc();
    return 0;
}
