/*
 * Serves the pages, the register and the pictures of two schools from the lists a test fills in.
 * Fill the lists first, then call kur(): it registers the routes, and the detail and picture
 * addresses are made from the students present at that moment, while other replies read the lists
 * at each request. Posting a search or opening a detail page sets secili, and the gender replies
 * and the primary school picture look that student up with bul. The handlers capture this, so the
 * object must stay where it is while its servers run.
 */
#pragma once

#include "EokulTestOrtam.h"

#include <QBuffer>
#include <QImage>
#include <QUrlQuery>

// A fake e-Okul on two local hosts: pages built from a small school model,
// forms read back, and the student a search or detail page selected kept per
// session, as e-Okul does.
struct SahteEokul : EokulTestOrtam
{
    struct Ogrenci
    {
        // 0 leaves the OGR_NO element out of the register's reply, as for a student without a
        // number.
        qint64 no;
        // Split at blanks: the last word is the surname and the rest the given names, so "Ali Can
        // Kaya" becomes "Ali Can" and "Kaya". Detail links carry the first word alone.
        QString ad;          // "Ad Soyad"
        QString tc;
        QString sinifMetni;  // high school register text, e.g. "9. Sınıf/A (Sayısal)"
        QString cinsiyet;    // "KIZ", "ERKEK" or anything
        int resimEn = 0;     // 0: no picture
    };
    struct Sinif
    {
        // The option value of the class drop-down; a post is matched to its class by this text.
        QString deger;
        QString metin;       // "5. Sınıf / A Şubesi"
        // The position gives the option value, counted from 1: the first course is "1", the second
        // "2".
        QStringList dersler; // course names
        QList<Ogrenci> ogrenciler;
    };

    bool lise = false;
    bool ilk = false;
    QString liseAdi = QStringLiteral("ANKARA / ÇANKAYA / Deneme Lisesi (111)");
    QString ilkAdi = QStringLiteral("İZMİR / KONAK / Deneme Ortaokulu (222)");
    QList<Sinif> liseSiniflari;
    QList<Sinif> ilkSiniflari;
    QList<Ogrenci> kayit;          // the high-school register
    bool altbilgiSatiri = true;    // a "Toplam" row under each table
    bool detayUyari = false;       // the warning box; student rows then carry two attributes
    QString secili;                // the student the session selected: tc or number
    // With 2 for a path, calls one and two are normal and the third and later ones show the error
    // page; with 0 the first call already does.
    QHash<QByteArray, int> hataSayfasi;   // path -> after how many calls it shows the error page
    // Counts the paths answered through sayfaYaniti; routes with a fixed reply do not appear here.
    QHash<QByteArray, int> sayac;

    static QByteArray sayfa(const QString& govde)
    {
        return (QStringLiteral("<html><body><form><input type=hidden name=__VIEWSTATE value=vs>") + govde
                + QStringLiteral("</form></body></html>")).toUtf8();
    }
    // The id serves as the name too, and "Seçiniz" with value -1 comes first, so a reader has to
    // skip that entry. An empty secilen marks no option as selected unless an option's own value
    // is empty.
    static QString secim(const QString& id, const QList<std::pair<QString, QString>>& secenekler, const QString& secilen = {})
    {
        QString s = QStringLiteral("<select id=%1 name=%1><option value=-1>Seçiniz</option>").arg(id);
        for (const auto& [d, m] : secenekler)
            s += QStringLiteral("<option value=\"%1\"%3>%2</option>").arg(d, m, d == secilen ? QStringLiteral(" selected") : QString());
        return s + QStringLiteral("</select>");
    }
    static QByteArray resim(int en)
    {
        // The + 1 keeps the height above zero for small widths: 100 gives 100 x 51, and 1 gives 1
        // x 1.
        QImage r(en, en / 2 + 1, QImage::Format_RGB32);
        r.fill(Qt::red);
        QByteArray b;
        QBuffer t(&b);
        t.open(QIODevice::WriteOnly);
        r.save(&t, "PNG");
        return b;
    }
    // The form fields of a post, decoded.
    static QHash<QString, QString> form(const SahteHttpSunucu::Istek& i)
    {
        // Fields are split before they are decoded, so an encoded & or = stays inside its value.
        // When a name is repeated, the last value wins.
        QHash<QString, QString> h;
        for (QByteArray parca : i.govde.split('&')) {
            // Must come before percent-decoding: "a+b%2Bc" gives "a b+c", while the other order
            // would turn the real plus into a blank.
            parca.replace('+', ' ');
            const qsizetype e = parca.indexOf('=');
            // Skips parts without an equals sign and parts with an empty name.
            if (e > 0)
                h.insert(QUrl::fromPercentEncoding(parca.left(e)), QUrl::fromPercentEncoding(parca.mid(e + 1)));
        }
        return h;
    }
    static QString alan(const SahteHttpSunucu::Istek& i, const QString& ad)
    {
        // A field that is missing reads as an empty string, the same as one posted empty.
        return form(i).value(ad);
    }
    const Ogrenci* bul(const QString& anahtar) const
    {
        // The register is searched before the classes, and high school before primary. The first
        // match on tc or number wins, so a number used in both schools finds the high school
        // student; give students distinct numbers when that matters. The pointer is good until the
        // lists change.
        for (const QList<Ogrenci>* l : {&kayit})
            for (const Ogrenci& o : *l)
                if (o.tc == anahtar || QString::number(o.no) == anahtar)
                    return &o;
        for (const QList<Sinif>* ls : {&liseSiniflari, &ilkSiniflari})
            for (const Sinif& s : *ls)
                for (const Ogrenci& o : s.ogrenciler)
                    if (o.tc == anahtar || QString::number(o.no) == anahtar)
                        return &o;
        return nullptr;
    }
    SahteHttpSunucu::Yanit sayfaYaniti(const QByteArray& yol, const QString& govde)
    {
        // Counted on each call, including those that get the error page, so once the limit is
        // passed the path keeps failing.
        const int n = ++sayac[yol];
        if (hataSayfasi.contains(yol) && n > hataSayfasi.value(yol))
            return html(sayfa(QStringLiteral("<img src='images/hata.jpg'> Hata Kaynağı")));
        return html(sayfa(govde));
    }
    QString tablo(const Sinif& s, const QString& detayOnEki) const
    {
        QString t = QStringLiteral("<table id=dgListem><tr><td>No</td><td>Adı Soyadı</td><td>Not</td></tr>");
        if (detayUyari)
            t = QStringLiteral("<div id=divDetayUyari>Detay</div>") + t;
        // Gives the rows two attributes, so a parser that expects a bare tr tag would miss them.
        const QString satirAttr = detayUyari ? QStringLiteral(" class=s onclick=\"sec()\"") : QString();
        // The number stands between blanks and has to be trimmed by the reader. The first arg()
        // fills both places of %1, in the cell and in the link; the second fills %2 to %4 in one
        // pass.
        for (const Ogrenci& o : s.ogrenciler)
            t += QStringLiteral("<tr") + satirAttr + QStringLiteral("><td> %1 </td><td>%2</td><td><a href=\"%3OKLDetay.aspx?no=%1&amp;ad=%4\">Detay</a></td></tr>")
                     .arg(o.no).arg(o.ad, detayOnEki, o.ad.section(QLatin1Char(' '), 0, 0));
        // This row has two cells and no link, unlike a student's three, and must not be read as a
        // student.
        if (altbilgiSatiri)
            t += QStringLiteral("<tr><td>Toplam</td><td>%1</td></tr>").arg(s.ogrenciler.size());
        return t + QStringLiteral("</table>");
    }

    void kur()
    {
        // The flags are read at request time, so a test may still change lise and ilk after kur().
        eokul.yol("GET", "/Main.aspx", [this](const auto&) {
            return sayfaYaniti("/Main.aspx", QString(lise ? QStringLiteral("<div id=mdlOOK></div>") : QString())
                                                 + (ilk ? QStringLiteral("<div id=mdlIOO></div>") : QString()));
        });
        // High school.
        eokul.yol("GET", "/OrtaOgretim/OGR/OOG00001.aspx", [this](const auto&) { return sayfaYaniti("/OrtaOgretim/OGR/OOG00001.aspx", QStringLiteral("oturum")); });
        eokul.yol("GET", "/OrtaOgretim/OGR/OOG01001.aspx", [this](const auto&) {
            return sayfaYaniti("/OrtaOgretim/OGR/OOG01001.aspx",
                               QStringLiteral("<span id=OOMPageHeader1_lblKurumIlIlceYeni>%1</span>").arg(liseAdi)
                                   + secim(QStringLiteral("OGRMenu1_ddlOkulAltTurYeni"), {{QStringLiteral("3"), QStringLiteral("Anadolu Lisesi")}})
                                   + secim(QStringLiteral("OGRMenu1_ddlHizliOgretimYiliYeni"), {{QStringLiteral("52"), QStringLiteral("2025")}}, QStringLiteral("52")));
        });
        eokul.yol("POST", "/OrtaOgretim/OGR/OOG01001.aspx", [this](const SahteHttpSunucu::Istek& i) {
            // The posted value holds more than the key; the part before the first @ is kept, so
            // "123@x" selects "123".
            secili = alan(i, QStringLiteral("hdnSecimKnt")).section(QLatin1Char('@'), 0, 0);
            return html(sayfa(QStringLiteral("secildi")));
        });
        // The register is the one reply that comes from the second host, and it is XML and not a
        // page.
        ikinci.yol("POST", "/OrtaOgretim/OGR/OOG01001.aspx/GetKayitlar", [this](const auto&) {
            // Given names are padded with blanks and the class text is escaped, so the reader has
            // to trim the one and decode the other.
            QString x = QStringLiteral("<NewDataSet>");
            for (const Ogrenci& o : kayit)
                x += QStringLiteral("<Table><TCKIMLIKNO>%1</TCKIMLIKNO><OGR_ADI> %2 </OGR_ADI><OGR_SOYADI>%3</OGR_SOYADI>%4<SINIFI>%5</SINIFI></Table>")
                         .arg(o.tc, o.ad.section(QLatin1Char(' '), 0, -2), o.ad.section(QLatin1Char(' '), -1),
                              o.no ? QStringLiteral("<OGR_NO>%1</OGR_NO>").arg(o.no) : QString(), o.sinifMetni.toHtmlEscaped());
            return SahteHttpSunucu::Yanit{200, (x + QStringLiteral("</NewDataSet>")).toUtf8(), "text/xml; charset=utf-8"};
        });
        // A fixed reply, made once here: it is not counted in sayac, and hataSayfasi has no effect
        // on it.
        eokul.yol("GET", "/OrtaOgretim/OGR/OOG02003.aspx", html(sayfa(QStringLiteral("cinsiyet"))));
        eokul.yol("POST", "/OrtaOgretim/OGR/OOG02003.aspx/getVeri", [this](const auto&) { return cinsiyetYaniti(); });
        eokul.yol("GET", "/OrtaOgretim/OKL/OOK00001.aspx", html(sayfa(QStringLiteral("not"))));
        eokul.yol("GET", "/OrtaOgretim/OKL/OOK07003.aspx", [this](const auto&) {
            QList<std::pair<QString, QString>> s;
            for (const Sinif& x : liseSiniflari)
                s.append({x.deger, x.metin});
            return sayfaYaniti("/OrtaOgretim/OKL/OOK07003.aspx",
                               secim(QStringLiteral("OKLMenu1_ddlHizliOgretimYili"), {{QStringLiteral("52"), QStringLiteral("2025")}}, QStringLiteral("52"))
                                   + secim(QStringLiteral("Us_SinifSube1_ddlSinifSube"), s));
        });
        eokul.yol("POST", "/OrtaOgretim/OKL/OOK07003.aspx", [this](const SahteHttpSunucu::Istek& i) {
            // High school detail links get no prefix and so are relative to this page; the primary
            // school route passes a directory prefix instead.
            return notSayfasi(i, liseSiniflari, QStringLiteral("Us_SinifSube1$ddlSinifSube"), QString());
        });
        // Primary and middle school.
        eokul.yol("GET", "/ilkOgretim/OGR/IOG00001.aspx", [this](const auto&) {
            return sayfaYaniti("/ilkOgretim/OGR/IOG00001.aspx",
                               secim(QStringLiteral("OGRMenu1_ddlHizliOgretimYili"), {{QStringLiteral("52"), QStringLiteral("2025")}}, QStringLiteral("52")));
        });
        eokul.yol("GET", "/ilkOgretim/OGR/IOG01001.aspx", [this](const auto&) {
            return sayfaYaniti("/ilkOgretim/OGR/IOG01001.aspx", QStringLiteral("<span id=IOMPageHeader1_lblKurumIlIlce>%1</span>").arg(ilkAdi));
        });
        eokul.yol("POST", "/ilkOgretim/OGR/IOG01001.aspx", [this](const SahteHttpSunucu::Istek& i) {
            // The primary school search selects by school number; bul accepts that as well as a
            // tc.
            secili = alan(i, QStringLiteral("txtOkulNo"));
            return html(sayfa(QStringLiteral("bulundu")));
        });
        // The directory is spelt IlkOgretim in this route and the next but ilkOgretim in the other
        // primary school routes; a byte-wise path comparison keeps them apart.
        eokul.yol("GET", "/IlkOgretim/OGR/IOG02003.aspx", html(sayfa(QStringLiteral("cinsiyet"))));
        eokul.yol("POST", "/IlkOgretim/OGR/IOG02003.aspx/getVeri", [this](const auto&) { return cinsiyetYaniti(); });
        eokul.yol("GET", "/ilkOgretim/OKL/IOK00001.aspx", html(sayfa(QStringLiteral("not"))));
        eokul.yol("GET", "/ilkOgretim/OKL/IOK10007.aspx", [this](const auto&) {
            QList<std::pair<QString, QString>> s;
            for (const Sinif& x : ilkSiniflari)
                s.append({x.deger, x.metin});
            return sayfaYaniti("/ilkOgretim/OKL/IOK10007.aspx",
                               secim(QStringLiteral("OKLMenu1_ddlHizliOgretimYili"), {{QStringLiteral("52"), QStringLiteral("2025")}}, QStringLiteral("52"))
                                   + secim(QStringLiteral("ddlSinifiSubesi"), s) + QStringLiteral("<input type=hidden name=RaporEkranKodu value=R>"));
        });
        eokul.yol("POST", "/ilkOgretim/OKL/IOK10007.aspx", [this](const SahteHttpSunucu::Istek& i) {
            return notSayfasi(i, ilkSiniflari, QStringLiteral("ddlSinifiSubesi"), QStringLiteral("../../ilkOgretim/OKL/"));
        });
        eokul.yol("GET", "/ilkOgretim/OKL/OKLResimGoster.aspx", [this](const auto&) {
            const Ogrenci* o = bul(secili);
            // A student without a picture, or no selected student, gives status 200 with an empty
            // body and not an error.
            return o && o->resimEn ? SahteHttpSunucu::Yanit{200, resim(o->resimEn), "image/png"} : SahteHttpSunucu::Yanit{200, "", "image/png"};
        });
        for (const QList<Sinif>* ls : {&ilkSiniflari})
            for (const Sinif& s : *ls)
                for (const Ogrenci& o : s.ogrenciler) {
                    const QString ad = o.ad.section(QLatin1Char(' '), 0, 0);
                    // The name is percent-encoded as UTF-8, so "Çağla" is registered as
                    // "%C3%87a%C4%9Fla", while the table's link holds the plain letters. The
                    // client has to encode them to reach this route.
                    QByteArray yol = "/ilkOgretim/OKL/OKLDetay.aspx?no=" + QByteArray::number(o.no) + "&ad=" + QUrl::toPercentEncoding(ad);
                    const QString no = QString::number(o.no);
                    // no is copied into the handler because o refers to a list element that may be
                    // gone by the time of the request.
                    eokul.yol("GET", yol, [this, no](const auto&) {
                        secili = no;
                        return html(sayfa(QStringLiteral("detay")));
                    });
                }
        // High school pictures are addressed by tc and do not depend on secili. Students without a
        // picture get no route at all.
        for (const Ogrenci& o : kayit)
            if (o.resimEn)
                eokul.yol("GET", "/OrtaOgretim/OKL/OKLResimGosterListe.aspx?dataTC=" + o.tc.toUtf8(),
                          SahteHttpSunucu::Yanit{200, resim(o.resimEn), "image/png"});
    }
    SahteHttpSunucu::Yanit cinsiyetYaniti() const
    {
        const Ogrenci* o = bul(secili);
        // With nobody selected the reply keeps its shape and cinsiyet is an empty string.
        return SahteHttpSunucu::Yanit{200, "{\"d\":[{\"cinsiyet\":\"" + (o ? o->cinsiyet.toUtf8() : QByteArray()) + "\"}]}", "application/json"};
    }
    SahteHttpSunucu::Yanit notSayfasi(const SahteHttpSunucu::Istek& i, const QList<Sinif>& siniflar, const QString& sinifAlani,
                                      const QString& detayOnEki)
    {
        // Takes the class from the school's own field and falls back to ddlSinifiSubesi when that
        // is missing or empty.
        const QString sinifDegeri = alan(i, sinifAlani).isEmpty() ? alan(i, QStringLiteral("ddlSinifiSubesi")) : alan(i, sinifAlani);
        const QString ders = alan(i, QStringLiteral("ddlDersler"));
        for (const Sinif& s : siniflar) {
            if (s.deger != sinifDegeri)
                continue;
            QList<std::pair<QString, QString>> d;
            for (int k = 0; k < s.dersler.size(); ++k)
                d.append({QString::number(k + 1), s.dersler[k]});
            QString govde = secim(QStringLiteral("ddlDersler"), d, ders);
            // Posting a class alone, or with "Seçiniz" (-1), returns just the course list; the
            // student table needs a chosen course. So the client posts twice, first for the
            // courses and then for the table. The course number is not checked against the list,
            // and each course shows the same students.
            if (ders != QLatin1String("-1") && !ders.isEmpty())
                govde += tablo(s, detayOnEki);
            return html(sayfa(govde));
        }
        // No class has the posted value: the page then has neither a course list nor a table.
        return html(sayfa(QStringLiteral("yok")));
    }
};
