#include "records/excel/SatirHatasi.h"

#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "languages/DilGenel.h"

SatirHatasi SatirHatasi::hucre(const QString& sayfa, qint64 satir, int sutun, const QString& neden)
{
    const DilGenel& g = DilGenel::inst();
    // Joined, not filled in: a sheet name may hold a "%1" of its own.
    const QString yer = sayfa + QStringLiteral(", ") + g.satir() + u' ' + QString::number(satir) + QStringLiteral(", ")
                        + g.sutun() + u' ' + sutunAdi(sutun);
    return SatirHatasi((yer + QStringLiteral(": ") + neden).toStdString());
}

QString SatirHatasi::sutunAdi(int sutun)
{
    QString ad;
    for (int n = sutun + 1; n > 0; n = (n - 1) / 26)
        ad.prepend(QChar(u'A' + (n - 1) % 26));
    return ad;
}

QString SatirHatasi::hucreMetni(const QString& metin)
{
    constexpr qsizetype enFazla = 40;
    QString kisa = metin.simplified();
    if (kisa.size() > enFazla)
        kisa = kisa.left(enFazla - 1) + QChar(0x2026);
    return kisa;
}

bool SatirHatasi::dosyalarSirayla(const QList<DosyaData>& dosyalar, const std::function<void(qsizetype)>& oku,
                                  const QString& yer)
{
    for (qsizetype i = 0; i < dosyalar.size(); ++i) {
        try {
            oku(i);
        } catch (const SatirHatasi& e) {
            const QString mesaj = dosyalar.at(i).tamAd() + QStringLiteral(": ") + QString::fromUtf8(e.what());
            LogHelper::inst().ekle(mesaj, yer);
            Bildirim::uyari(mesaj);
            return false;
        }
    }
    return true;
}
