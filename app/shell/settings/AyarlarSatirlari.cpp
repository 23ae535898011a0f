/*
 * Describes the settings rows as data and carries out a choice made in them. A row reads its value
 * from the settings service by key, and choosing runs in a fixed order: the assistant's question,
 * the write, then the row's follow-up, such as a redraw or a notice. The list is put together anew
 * on each call, with texts in the language of that moment, while values are read only when a row
 * is asked for them.
 */
#include "shell/settings/AyarlarSatirlari.h"

#include "foundation/platform/PlatformServis.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/util/StringExtension.h"
#include "help/servis/YuzenDugmeServis.h"
#include "languages/DilGenel.h"

namespace {

AyarServis* servis()
{
    // Null until the general settings are set up; callers have to check it.
    return GenelAyar::inst().isInit() ? &GenelAyar::inst().ayarServis() : nullptr;
}

bool asistanSor(int yeni)
{
    // Only choice 2, switching the assistant off, needs consent; 0 and 1 pass without a dialog.
    if (yeni != 2)
        return true;
    const DilGenel& g = DilGenel::inst();
    DialogArgumanlari soru;
    soru.baslik = g.uyari();
    soru.mesaj = StringExtension::cumleleriBirlestir(g.asistanDevreDisiKalacak(), g.devamEtmekIstediginizdenEminMisiniz());
    soru.olumsuzYazi = g.iptal();
    soru.olumluYazi = g.evet();
    if (!Dialoglar::goster(soru))
        return false;
    DialogArgumanlari bilgi;
    bilgi.baslik = g.uyari();
    bilgi.mesaj = g.asistaniEtkinlestirmeYolu();
    bilgi.olumluYazi = g.tamam();
    // This second dialog only informs, so its answer is ignored and the choice goes ahead.
    Dialoglar::goster(bilgi);
    return true;
}

} // namespace

int AyarlarSatiri::deger() const
{
    AyarServis* s = servis();
    // Before the settings are set up, the key's default stands in for the stored value.
    return int(s ? s->getAyarInt(anahtar) : AyarServis::varsayilan(anahtar));
}

QString AyarlarSatiri::altBaslik() const
{
    const int d = deger();
    for (const AyarSecenegi& s : secenekler) {
        if (s.deger == d)
            return ornekGoster ? s.ornek : s.yazi;
    }
    return {};
}

bool AyarlarSatiri::sec(int yeni) const
{
    // Asked before anything is written, so a cancel leaves the stored value untouched.
    if (sonra == Sonra::asistan && !asistanSor(yeni))
        return false;
    // The write precedes the follow-up because a redraw builds the rows again from the stored
    // values.
    if (AyarServis* s = servis())
        s->setDeger(anahtar, yeni);
    switch (sonra) {
    case Sonra::hicbiri:
        break;
    case Sonra::yenidenCiz:
        GenelAyar::inst().arayuzuYenidenCiz();
        break;
    case Sonra::kaplamalar:
        // Full screen counts 0 as active, so choice 0 passes false for the system bars and choice
        // 1 passes true.
        PlatformServis::inst().sistemCubuklari(yeni != 0);
        break;
    case Sonra::arkaplanUyarisi:
        Bildirim::uyari(DilGenel::inst().uygulamayiTamamenKapatipYenidenAcmalisiniz());
        break;
    case Sonra::asistan:
        YuzenDugmeServis::inst().durumDegisti();
        break;
    }
    return true;
}

namespace AyarlarSatirlari {

namespace {

// Every sample reads 0 to 9 from left to right, in either interface
// direction: the hyphens between Arabic-Indic digits would take the digits'
// right-to-left run, so each is held by left-to-right marks, and the whole
// sample is isolated from the text around it.
QString soldanSagaOrnek(QString ornek)
{
    // "0-1" becomes 0, mark, hyphen, mark, 1. This runs after the digits are converted, and the
    // isolate opened by U+2066 must be closed by U+2069.
    ornek.replace(QLatin1Char('-'), QStringLiteral("\u200E-\u200E"));
    return QChar(0x2066) + ornek + QChar(0x2069);
}

QString rakamlar(int sayiSistemi)
{
    const QString ornek = QStringLiteral("0-1-2-3-4-5-6-7-8-9");
    if (!GenelAyar::inst().isInit())
        return ornek;
    GenelAyar& a = GenelAyar::inst();
    // Choice 0 follows the language in use, while 2, 3 and 4 name a fixed language so that their
    // digits show under any interface language. Choice 1 and unknown numbers keep the Latin
    // sample.
    switch (sayiSistemi) {
    case 0: return a.rakamlariDileGoreCevir(a.kullanimdakiDilKodu(), ornek, 0);
    case 2: return a.rakamlariDileGoreCevir(QStringLiteral("ar"), ornek, 2);
    case 3: return a.rakamlariDileGoreCevir(QStringLiteral("fa"), ornek, 3);
    case 4: return a.rakamlariDileGoreCevir(QStringLiteral("ta"), ornek, 4);
    default: return ornek;
    }
}

} // namespace

QString rakamOrnegi(int sayiSistemi)
{
    return soldanSagaOrnek(rakamlar(sayiSistemi));
}

QList<AyarlarSatiri> liste()
{
    const DilGenel& g = DilGenel::inst();
    using S = AyarlarSatiri::Sonra;
    using A = AyarServis::Anahtar;
    // Active is 0 and passive is 1, the reverse of a usual boolean.
    const QList<AyarSecenegi> aktifPasif = {{0, g.aktif(), {}}, {1, g.pasif(), {}}};
    // The braces fill the fields in the order the struct declares them. The choice numbers are
    // what gets stored, so renumbering them would change the meaning of settings already saved.
    QList<AyarlarSatiri> satirlar = {
        {QStringLiteral("TemaAyarWidget"), g.tema(), Ikon::renkTers, A::tema,
         {{0, g.sistem(), {}}, {1, g.parlak(), {}}, {2, g.koyu(), {}}}, false, S::yenidenCiz},
        {QStringLiteral("TemaGorunumAyarWidget"), g.gorunum(), Ikon::isilti, A::temaGorunum,
         {{0, g.klasik(), {}}, {1, g.modern(), {}}}, false, S::yenidenCiz},
        {QStringLiteral("MetinYonuAyarWidget"), g.metinYonu(), Ikon::yon, A::metinYonu,
         {{0, g.dileGore(), {}}, {1, g.soldanSaga(), {}}, {2, g.sagdanSola(), {}}}, false, S::yenidenCiz},
        {QStringLiteral("MetinOlcekWidget"), g.metinOlcekleme(), Ikon::metinBuyut, A::metinOlcek,
         {{0, g.sistem(), {}}, {1, g.kucuk(), {}}, {2, g.normal(), {}}, {3, g.buyuk(), {}}, {4, g.cokBuyuk(), {}}}, false, S::yenidenCiz},
        {QStringLiteral("SayiSistemiAyarWidget"), g.sayiSistemi(), Ikon::sayi, A::sayiSistemi,
         {{0, g.dileGore(), rakamOrnegi(0)}, {1, g.latinSayiSistemi(), rakamOrnegi(1)}, {2, g.doguArap(), rakamOrnegi(2)},
          {3, g.farsca(), rakamOrnegi(3)}, {4, g.tamilce(), rakamOrnegi(4)}}, true, S::yenidenCiz},
        {QStringLiteral("SesliBildirimAyarWidget"), g.sesliBildirim(), Ikon::muzik, A::sesliBildirim, aktifPasif, false, S::hicbiri},
        {QStringLiteral("AsistanAyarWidget"), g.asistan(), Ikon::destek, A::asistan,
         {{0, g.ekraninKenarinda(), {}}, {1, g.ekraninDisinda(), {}}, {2, g.devreDisi(), {}}}, false, S::asistan},
        {QStringLiteral("SistemKaplamaAyarWidget"), g.tamEkran(), Ikon::tamEkran, A::tamEkran, aktifPasif, false, S::kaplamalar},
        {QStringLiteral("ArkaplanIslemleriWidget"), g.arkaplanIslemleri(), Ikon::servis, A::arkaplanIslemleri, aktifPasif, false, S::arkaplanUyarisi},
        {QStringLiteral("EkranAlintisiAyarWidget"), g.ekranAlintisi(), Ikon::kirp, A::ekranAlintisi, aktifPasif, false, S::hicbiri},
    };
    return satirlar;
}

} // namespace AyarlarSatirlari
