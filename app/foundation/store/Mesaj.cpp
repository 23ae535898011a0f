/*
 * Stores support messages as eight numbered fields, creates new ones, and derives from the fields
 * what a reader sees: the archived state, the text to show and whether the attachment is stored.
 * The factories build on bos, and the attachment lookup goes through dosyaAnahtari, which turns
 * the message id into a box key.
 */
#include "foundation/store/Mesaj.h"

Mesaj::Mesaj(qint64 id, QString metin, std::optional<QString> ceviri, std::optional<QString> dosyaAdi, qint64 olusturmaUtc, qint64 okunmaUtc, qint64 gelen, std::optional<qint64> dosyaBoyutu)
    : id(std::move(id)), metin(std::move(metin)), ceviri(std::move(ceviri)), dosyaAdi(std::move(dosyaAdi)), olusturmaUtc(std::move(olusturmaUtc)), okunmaUtc(std::move(okunmaUtc)), gelen(std::move(gelen)), dosyaBoyutu(std::move(dosyaBoyutu))
{
}

void Mesaj::yaz(KayitYazici& yazici) const
{
    yazici.alan(0, id);
    yazici.alan(1, metin);
    yazici.alan(2, ceviri);
    yazici.alan(3, dosyaAdi);
    yazici.alan(4, olusturmaUtc);
    yazici.alan(5, okunmaUtc);
    yazici.alan(6, gelen);
    yazici.alan(7, dosyaBoyutu);
}

std::shared_ptr<Mesaj> Mesaj::oku(const KayitOkuyucu& okuyucu)
{
    // Each number must name the field that yaz wrote under it, in the order of the constructor's
    // parameters.
    return std::make_shared<Mesaj>(okuyucu.tamsayi(0), okuyucu.metin(1), okuyucu.metinYoksa(2), okuyucu.metinYoksa(3), okuyucu.tamsayi(4), okuyucu.tamsayi(5), okuyucu.tamsayi(6), okuyucu.tamsayiYoksa(7));
}

#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/KayitOrtami.h"

#include <QDateTime>

#include <limits>

namespace {
qint64 simdi() { return QDateTime::currentSecsSinceEpoch(); }
}

std::shared_ptr<Mesaj> Mesaj::bos()
{
    // The file name is present but empty, which isDosya treats as no file.
    return std::make_shared<Mesaj>(0, QString(), std::nullopt, QString(), simdi(), 0, 0, 0);
}

std::shared_ptr<Mesaj> Mesaj::mesaj(const QString& metin)
{
    auto m = bos();
    m->metin = metin;
    return m;
}

std::shared_ptr<Mesaj> Mesaj::dosya(const QString& dosyaAdi)
{
    auto m = bos();
    m->metin = dosyaAdi;
    m->dosyaAdi = dosyaAdi;
    return m;
}

// 604800 seconds are seven days; at exactly that age a message is not yet archived. An okunmaUtc
// of 0 means unread and is tested first, or unread messages would count as read in 1970.
bool Mesaj::isArsivlenmis() const { return okunmaUtc != 0 && simdi() - okunmaUtc > 604800; }

bool Mesaj::isResim() const { return KayitOrtami::isResimDosyasi(dosyaAdi); }

std::optional<quint32> Mesaj::idAnahtari(qint64 id)
{
    // The range is checked before the narrowing cast: 4294967296 would otherwise wrap to 0.
    if (id < 1 || id > qint64(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    return quint32(id);
}

std::optional<KutuAnahtari> Mesaj::dosyaAnahtari(qint64 id)
{
    if (const auto anahtar = idAnahtari(id))
        return KutuAnahtari(*anahtar);
    // Id 7 gives the number key 7 and id -7 the text key "-7"; 0 and ids above the 32-bit range
    // have no key.
    if (id < 0)
        return KutuAnahtari(QString::number(id));
    return std::nullopt;
}

bool Mesaj::isDosyaMevcut() const
{
    const auto anahtar = dosyaAnahtari();
    const auto& kutu = GenelKutuServis::inst().mesajDosya;
    // The box is asked for the record only once there is a key and the box is open.
    return anahtar && kutu.isAcik() && kutu.getir(*anahtar) != nullptr;
}

QString Mesaj::mesajGorunecek() const
{
    if (!ceviri || ceviri->isEmpty())
        return metin;
    // Application 255 sees the conversation from the other end: it shows the translation where
    // gelen is 0 and the original otherwise, the reverse of the other applications.
    const bool destekUygulamasi = KayitOrtami::uygulamaId() == 255;
    if (gelen != 0)
        return destekUygulamasi ? metin : *ceviri;
    return destekUygulamasi ? *ceviri : metin;
}

// The box link, the key and the in-memory sending state stay those of this record.
void Mesaj::guncelle(const Mesaj& diger)
{
    id = diger.id;
    metin = diger.metin;
    ceviri = diger.ceviri;
    dosyaAdi = diger.dosyaAdi;
    olusturmaUtc = diger.olusturmaUtc;
    okunmaUtc = diger.okunmaUtc;
    gelen = diger.gelen;
    dosyaBoyutu = diger.dosyaBoyutu;
}
