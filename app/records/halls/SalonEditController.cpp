/*
 * Keeps the texts of the form and the hall record in step while the user types. Each change
 * handler stores the text for the screen and updates the record. The two count fields both lead to
 * onBlokSayisiDegisti, which adjusts the block list and ends in duzenDegisti, where the capacity
 * is recomputed and the screen told. Before a save, _isGecerli checks the field rules first and
 * then looks for another hall with the same grade and branch.
 */
#include "records/halls/SalonEditController.h"

#include "foundation/db/Veritabani.h"
#include "foundation/entities/UniqEntity.h"
#include "foundation/util/SayiExtension.h"
#include "languages/AdliSablon.h"
#include "languages/Dil.h"
#include "records/liste/AlanKurallari.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace {

// An empty text is reported before the bound is looked at. The bound itself is allowed: with 40,
// the text 40 passes and 41 gets the message.
std::optional<QString> sinirli(const QString& metin, int enFazla, const QString& alanAdi)
{
    if (auto h = AlanKurallari::bos(metin))
        return h;
    if (AlanKurallari::sayi(metin) > enFazla)
        return DilGenel::inst().itemGecersiz(alanAdi) + QStringLiteral(" (≤ ") + SayiExtension::toStringDil(enFazla)
               + QLatin1Char(')');
    return std::nullopt;
}

} // namespace

SalonEditController::SalonEditController()
{
    itemAdi = Dil::inst().salon();
}

std::optional<QString> SalonEditController::blokSayisiKurali(const QString& metin)
{
    return sinirli(metin, enFazlaBlok, Dil::inst().blokSayisi());
}

std::optional<QString> SalonEditController::siraSayisiKurali(const QString& metin)
{
    return sinirli(metin, enFazlaSira, Dil::inst().bloktakiSiraSayisi());
}

void SalonEditController::yuklendi()
{
    siraAlani.set(QString::number(ayar.varsayilanSiraAdedi()));
    if (arguman && arguman->salon) {
        verilen = arguman->salon;
        // Blocks are later addressed by their position in the list, so they have to stand in
        // blokNo order before the copy is made.
        std::sort(verilen->bloklar.begin(), verilen->bloklar.end(),
                  [](const SalonBlokEntity& a, const SalonBlokEntity& b) { return a.blokNo < b.blokNo; });
        kayit = verilen->getKopya();
        isDuzenleme.set(true);
        // A clone keeps the location and the layout but none of the identity: with the uids at 0
        // it counts as a new hall. Grade and branch are emptied because _isGecerli would refuse
        // the pair of the source hall.
        if (arguman->isKlon) {
            isKlon = true;
            isDuzenleme.set(false);
            verilen.reset();
            kayit.uid = 0;
            for (SalonBlokEntity& b : kayit.bloklar) {
                b.uid = 0;
                b.salonUid = 0;
            }
            kayit.sinif.reset();
            kayit.sube.clear();
        }
    }
    sinifAlani.set(kayit.sinif ? QString::number(*kayit.sinif) : QString());
    subeAlani.set(kayit.sube);
    konumAlani.set(kayit.konum);
    blokSayisiAlani.set(QString::number(kayit.bloklar.size()));
    // Passing true protects the loaded layout: blocks of 6, 8 and 6 desks stay so, while false
    // would give all three the default.
    onBlokSayisiDegisti(true);
}

void SalonEditController::sinifDegisti(const QString& metin)
{
    sinifAlani.set(metin);
    // An empty field means no grade, which is kept apart from any number.
    if (metin.isEmpty())
        kayit.sinif.reset();
    else
        kayit.sinif = AlanKurallari::sayi(metin);
}

void SalonEditController::subeDegisti(const QString& metin)
{
    subeAlani.set(UniqEntity::subeBuyuk(metin));
    kayit.sube = UniqEntity::subeBuyuk(metin);
}

void SalonEditController::konumDegisti(const QString& metin)
{
    konumAlani.set(metin);
    kayit.konum = metin;
}

void SalonEditController::blokSayisiDegisti(const QString& metin)
{
    blokSayisiAlani.set(metin);
    onBlokSayisiDegisti(true);
}

void SalonEditController::siraAdediDegisti(const QString& metin)
{
    siraAlani.set(metin);
    const qint64 n = metin.isEmpty() ? 6 : AlanKurallari::sayi(metin);
    // Stored before the call below, which reads this setting for the blocks it adds. An empty
    // field stores 6, and 55 is stored as 40.
    ayar.setVarsayilanSiraAdedi(int(std::min<qint64>(n, enFazlaSira)));
    onBlokSayisiDegisti(false);
}

// Fits the block list to the count field. From blocks of 6 and 8 desks, a count of 4 appends two
// with the default and 1 keeps just the first. When the count already matches, false overwrites
// the desks of every block and true changes nothing.
void SalonEditController::onBlokSayisiDegisti(bool isBloklarSabit)
{
    const QString& metin = blokSayisiAlani.sessizDeger();
    if (metin.isEmpty()) {
        kayit.bloklar.clear();
    } else {
        // Beyond the bound the field shows its message and no blocks are built.
        const qint64 n = std::min<qint64>(AlanKurallari::sayi(metin), enFazlaBlok);
        if (kayit.bloklar.size() < n) {
            const int varsayilan = std::min(ayar.varsayilanSiraAdedi(), enFazlaSira);
            for (qint64 no = kayit.bloklar.size(); no < n; ++no) {
                SalonBlokEntity b;
                b.salonUid = kayit.uid;
                b.blokNo = no;
                b.siraSayisi = varsayilan;
                kayit.bloklar.append(b);
            }
        } else if (kayit.bloklar.size() > n) {
            // This runs at each keystroke: shortening 12 to 1 drops eleven blocks, and typing 12
            // again brings them back with the default, not with their earlier desk counts.
            kayit.bloklar.resize(n);
        } else if (!isBloklarSabit) {
            const qint64 sira = std::min<qint64>(AlanKurallari::sayi(siraAlani.sessizDeger()), enFazlaSira);
            for (SalonBlokEntity& b : kayit.bloklar)
                b.siraSayisi = sira;
        }
    }
    duzenDegisti();
}

void SalonEditController::blokSiraDegisti(int blokNo, const QString& metin)
{
    if (blokNo < 0 || blokNo >= kayit.bloklar.size())
        return;
    qint64 n = AlanKurallari::sayi(metin);
    if (n > enFazlaSira) {
        // The dereference holds because a count above the bound always yields a message.
        Bildirim::uyari(*siraSayisiKurali(metin));
        n = enFazlaSira;
    }
    kayit.bloklar[blokNo].siraSayisi = n;
    duzenDegisti();
}

// kayit.bloklar is plain data that no observer follows, so a change to it has to end with this
// call.
void SalonEditController::duzenDegisti()
{
    kapasite.set(kayit.getKapasite());
    _yenile();
}

// Changes the stored default only; the desks field and the present blocks stay as they are.
void SalonEditController::varsayilanSiraAyari(int deger)
{
    ayar.setVarsayilanSiraAdedi(std::clamp(deger, 0, enFazlaSira));
}

// Returns the first error in the order grade, branch, desks per block, block count.
std::optional<QString> SalonEditController::alanHatasi() const
{
    for (const auto& h : {AlanKurallari::bos(sinifAlani.sessizDeger()), AlanKurallari::sube(subeAlani.sessizDeger()),
                          siraSayisiKurali(siraAlani.sessizDeger()), blokSayisiKurali(blokSayisiAlani.sessizDeger())}) {
        if (h)
            return h;
    }
    return std::nullopt;
}

bool SalonEditController::_isGecerli()
{
    if (!_formTamam(alanHatasi()))
        return false;
    if (!kayit.sinif) {
        Bildirim::uyari(DilGenel::inst().itemGecersiz(Dil::inst().sinif()));
        return false;
    }
    const auto mevcut = Veritabani::inst().salon().getirFromSinifSube(*kayit.sinif, kayit.sube);
    // A hall found under its own uid is the one being edited, so saving it with an unchanged grade
    // and branch passes.
    if (mevcut && mevcut->uid != kayit.uid) {
        Bildirim::uyari(adliSablon([](const QString& s) { return DilGenel::inst().itemZatenMevcut(s); }, kayit.ad()));
        return false;
    }
    return true;
}

bool SalonEditController::_tabloyaEkle(SalonEntity& k)
{
    return Veritabani::inst().salon().ekle(k);
}

bool SalonEditController::_tablodaGuncelle(SalonEntity& k)
{
    return Veritabani::inst().salon().guncelle(k);
}

// Empties the form for the next hall; the desks field keeps its text, and the empty block count
// clears the blocks. A clone is made once, so its screen closes instead.
void SalonEditController::_eklendi()
{
    sinifAlani.set(QString());
    subeAlani.set(QString());
    konumAlani.set(QString());
    blokSayisiAlani.set(QString());
    onBlokSayisiDegisti(true);
    if (isKlon)
        _kapatSorusuz();
}

QByteArray SalonEditController::_iz() const
{
    QByteArray iz;
    QDataStream d(&iz, QIODevice::WriteOnly);
    // Strings are written with their length, so grade 1 with branch 2 differs from grade 12 with
    // no branch.
    d << sinifAlani.sessizDeger() << subeAlani.sessizDeger() << konumAlani.sessizDeger() << siraAlani.sessizDeger()
      << blokSayisiAlani.sessizDeger();
    for (const SalonBlokEntity& b : kayit.bloklar)
        d << b.blokNo << b.siraSayisi;
    return iz;
}

#include "moc_SalonEditController.cpp"
