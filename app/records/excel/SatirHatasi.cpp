/*
 * Collects the wrong cells of import workbooks, carries them in one exception and turns them into
 * text for the user. Cells go into a Toplayici while rows are read, and bitir throws them together
 * at the end; dosyalarSirayla catches that for each file, goes on with the next one and shows a
 * single dialog after the last. The lists are cut at enFazlaGosterilen, but the counts that travel
 * with them cover the cut cells too.
 */
#include "records/excel/SatirHatasi.h"

#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "languages/DilGenel.h"
#include "reports/documents/excel/ExcelOkuyucu.h"

QString SatirHatasi::Hucre::metin() const
{
    const DilGenel& g = DilGenel::inst();
    // Joined, not filled in: a sheet name may hold a "%1" of its own.
    QString yer = sayfa + QStringLiteral(", ") + g.satir() + u' ' + QString::number(satir) + QStringLiteral(", ")
                  + g.sutun() + u' ' + sutunAdi(sutun);
    if (!baslik.isEmpty())
        yer += QStringLiteral(" (") + baslik + u')';
    return yer + QStringLiteral(": ") + neden;
}

void SatirHatasi::Toplayici::ekle(Hucre hucre)
{
    // Counted before the limit is checked, so the total stays true: 25 wrong cells leave 20 in the
    // list and 25 here.
    ++_adet;
    if (_hucreler.size() < enFazlaGosterilen)
        _hucreler.append(std::move(hucre));
}

void SatirHatasi::Toplayici::bitir() const
{
    if (_adet > 0)
        throw SatirHatasi(_hucreler, _adet);
}

// The base class is initialised before the members, so it reads the first cell's text while the
// list is still whole; only then is the list moved.
SatirHatasi::SatirHatasi(QList<Hucre> hucreler, qsizetype adet)
    : KullaniciHatasi(hucreler.isEmpty() ? QString() : hucreler.first().metin())
    , _hucreler(std::move(hucreler))
    , _adet(adet)
{
}

SatirHatasi SatirHatasi::hucre(const QString& sayfa, qint64 satir, int sutun, const QString& neden,
                               const QString& baslik)
{
    return SatirHatasi({Hucre{sayfa, satir, sutun, baslik, neden}}, 1);
}

QString SatirHatasi::sutunAdi(int sutun)
{
    QString ad;
    // The letters have no zero, hence the n - 1 in both places. Column 27 starts with n = 28,
    // which gives B, then n = 1 gives A: "AB".
    for (int n = sutun + 1; n > 0; n = (n - 1) / 26)
        ad.prepend(QChar(u'A' + (n - 1) % 26));
    return ad;
}

QString SatirHatasi::hucreMetni(const QString& metin)
{
    constexpr qsizetype enFazla = 40;
    QString kisa = metin.simplified();
    // Measured after runs of blanks are collapsed; a cut text is 39 characters and the ellipsis,
    // 40 in all.
    if (kisa.size() > enFazla)
        kisa = kisa.left(enFazla - 1) + QChar(0x2026);
    return kisa;
}

QString SatirHatasi::liste(const QList<std::pair<QString, SatirHatasi>>& dosyalar)
{
    const DilGenel& g = DilGenel::inst();
    QStringList satirlar;
    qsizetype gosterilen = 0;
    qsizetype toplam = 0;
    for (const auto& [dosya, hata] : dosyalar) {
        toplam += hata.adet();
        // Goes on instead of leaving the loop, so that later files still add to the total though
        // their names are not listed.
        if (gosterilen == enFazlaGosterilen)
            continue;
        satirlar << dosya;
        for (const Hucre& h : hata.hucreler()) {
            if (gosterilen == enFazlaGosterilen)
                break;
            satirlar << h.metin();
            ++gosterilen;
        }
    }
    // Files with 25 and 3 wrong cells show 20 and report 8 more, among them the 5 that the first
    // file's own list had already dropped.
    if (toplam > gosterilen)
        satirlar << g.veAdetDahaFazla(toplam - gosterilen);
    return satirlar.join(u'\n');
}

QString SatirHatasi::mesaj(const QList<std::pair<QString, SatirHatasi>>& dosyalar)
{
    return liste(dosyalar) + QStringLiteral("\n\n") + DilGenel::inst().hucreleriDuzeltipYenidenAktarin();
}

bool SatirHatasi::dosyalarSirayla(const QList<DosyaData>& dosyalar, const std::function<void(qsizetype)>& oku,
                                  const QString& yer)
{
    QList<std::pair<QString, SatirHatasi>> hatalar;
    for (qsizetype i = 0; i < dosyalar.size(); ++i) {
        try {
            oku(i);
        } catch (const SatirHatasi& e) {
            hatalar.append({dosyalar.at(i).tamAd(), e});
        } catch (const std::exception& e) {
            // Damage found only as the rows are read (overlapping merged
            // ranges): told as for a workbook that cannot be read at all.
            ExcelOkuyucu::hataGoster(dosyalar.at(i).tamAd(), e, yer);
            return false;
        }
    }
    if (hatalar.isEmpty())
        return true;
    const QString metin = mesaj(hatalar);
    LogHelper::inst().ekle(metin, yer);
    const DilGenel& g = DilGenel::inst();
    // Read at leisure, closed only by its button: a list of cells to mend
    // outlasts any toast. The list scrolls; what to do stays in view under it.
    try {
        Dialoglar::goster({.baslik = g.hataliHucreler(), .mesaj = liste(hatalar),
                           .sonNot = g.hucreleriDuzeltipYenidenAktarin(), .olumluYazi = g.tamam(),
                           .barrierDismissible = false});
    } catch (const std::exception& e) {
        // Without the dialog the same cells still reach the user, as a toast.
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), yer);
        Bildirim::uyari(metin);
    }
    return false;
}
