/*
 * Chains the first-run checks through callbacks: each awaited step receives the rest of the
 * sequence as a function and calls it when its screen closes. The settings record what has been
 * done, so a later run passes over it. The callbacks hold `this`, so the object must outlive the
 * whole chain.
 */
#include "shell/startup/IlkAcilisSirasi.h"

#include <QDateTime>

void IlkAcilisSirasi::calistir(Bitti bitti)
{
    if (kullanimBayragi)
        kullanimBayragi(kullanimGoster ? kullanimGoster() : true);
    // The question is put twice in a row: a screen closed without an answer
    // asks once more at once.
    _kurulumSorusu(2, [this, bitti] { _sonrasi(bitti); });
}

void IlkAcilisSirasi::_kurulumSorusu(int tur, Bitti devam)
{
    // Starting at 2, a screen closed unanswered leads to 1 and a second question, then to 0 and
    // onwards. An answer, even false, stores 1, so the next round stops here at once.
    if (tur == 0 || _oku(Anahtar::isOgretmenlerIcinUyariGosterildi) != 0 || !kurulumEkrani) {
        devam();
        return;
    }
    kurulumEkrani([this, tur, devam](std::optional<bool> sonuc) {
        if (sonuc.has_value() && ayarYaz)
            ayarYaz(Anahtar::isOgretmenlerIcinUyariGosterildi, 1);
        _kurulumSorusu(tur - 1, devam);
    });
}

void IlkAcilisSirasi::_sonrasi(Bitti bitti)
{
    const qint64 an = simdi ? simdi() : QDateTime::currentSecsSinceEpoch();
    // Written only while it is still 0, so later runs keep the first time.
    if (_oku(Anahtar::kurulumTarihi) == 0 && ayarYaz)
        ayarYaz(Anahtar::kurulumTarihi, an);

    auto turlarVeSonrasi = [this, bitti] {
        // At most one tour starts per run: the side-menu tour is considered only when the main one
        // was shown before.
        if (anaTurGosterildi && !anaTurGosterildi()) {
            if (anaTurBaslat)
                anaTurBaslat();
        } else if (solTurGosterildi && !solTurGosterildi()) {
            if (solTurBaslat)
                solTurBaslat();
        }

        auto son = [this, bitti] {
            if (eokulDogrulama)
                eokulDogrulama();
            if (bitti)
                bitti();
        };
        const qint64 kurulum = _oku(Anahtar::kurulumTarihi);
        const qint64 simdiki = simdi ? simdi() : QDateTime::currentSecsSinceEpoch();
        const bool turlarGosterildi = solTurGosterildi && solTurGosterildi() && anaTurGosterildi && anaTurGosterildi();
        // The wait is inclusive: installed at 1000000, the prompt is due at 1172800 but not at
        // 1172799. A time of 0 means none was stored and must not count as long ago.
        if (_oku(Anahtar::isYardimUyari) == 0 && kurulum != 0 && simdiki - kurulum >= yardimVideoBeklemesi && turlarGosterildi) {
            if (ayarYaz)
                ayarYaz(Anahtar::isYardimUyari, 1);
            if (yardimVideoIstemi) {
                yardimVideoIstemi(son);
                return;
            }
        }
        son();
    };

    if (_oku(Anahtar::isKullanimOgreticisiGosterildi) == 0 && kullanimIstemi) {
        kullanimIstemi([this, turlarVeSonrasi] {
            // Stored only when the prompt has finished, whereas the help-video flag is stored
            // before its dialog opens.
            if (ayarYaz)
                ayarYaz(Anahtar::isKullanimOgreticisiGosterildi, 1);
            turlarVeSonrasi();
        });
        return;
    }
    turlarVeSonrasi();
}
