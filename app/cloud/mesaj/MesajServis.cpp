#include "cloud/mesaj/MesajServis.h"

#include "cloud/mesaj/MesajDto.h"
#include "help/servis/YuzenDugmeServis.h"
#include "cloud/kullanici/KullaniciServis.h"
#include "cloud/servis/Cevap.h"
#include "cloud/servis/HalvorenServis.h"
#include "foundation/device/CihazData.h"
#include "foundation/files/FileHelper.h"
#include "foundation/log/LogHelper.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/store/KayitOrtami.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/SesHelper.h"
#include "foundation/util/Gelecek.h"
#include "foundation/util/UniqIdHelper.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/DilGenel.h"

#include <QJsonDocument>

#include <cmath>

namespace {

const QString konum = QStringLiteral("MesajServis");
const QString bildirimSesi = QStringLiteral("assets/_standart/ses/bildirim_geldi.mp3");
// Texts not accepted by the service yet are kept under "y1", "y2", ...
const QString yerelOnEk = QStringLiteral("y");

template<class T>
QFuture<T> hazir(T deger)
{
    return QtFuture::makeReadyFuture(std::move(deger));
}

QString metin(const QByteArray& json) { return QString::fromUtf8(json); }

} // namespace

MesajServis& MesajServis::inst()
{
    static MesajServis servis;
    return servis;
}

MesajServis::MesajServis()
{
    // The record layer decides pictures by the file helpers' rule.
    KayitOrtami::setResimDosyasiTesti([](const std::optional<QString>& ad) { return FileHelper::isResimDosyasi(ad); });
}

qint64 MesajServis::_kullaniciIdsi()
{
    return KullaniciServis::inst().getKullaniciData().a;
}

void MesajServis::setOkunmamisMesajSayisi(int sayi)
{
    if (sayi == _okunmamis)
        return;
    _okunmamis = sayi;
    emit okunmamisMesajSayisiDegisti(sayi);
}

QList<std::shared_ptr<Mesaj>> MesajServis::mesajlar() const
{
    const auto& kutu = GenelKutuServis::inst().mesaj;
    return kutu.isAcik() ? kutu.degerler() : QList<std::shared_ptr<Mesaj>>();
}

std::shared_ptr<Mesaj> MesajServis::bul(qint64 id) const
{
    // Unsent texts all carry 0 (or a local negative number): no id from
    // outside may find one of them and overwrite it.
    const auto& kutu = GenelKutuServis::inst().mesaj;
    if (!Mesaj::idAnahtari(id) || !kutu.isAcik())
        return nullptr;
    return kutu.bul([id](const Mesaj& m) { return m.id == id; });
}

int MesajServis::okunmamisSay() const
{
    int sayi = 0;
    for (const auto& m : mesajlar())
        if (m->okunmaUtc == 0 && m->gelen == 1)
            ++sayi;
    return sayi;
}

std::shared_ptr<MesajDosya> MesajServis::getMesajDosya(qint64 mesajId) const
{
    const auto a = Mesaj::dosyaAnahtari(mesajId);
    const auto& kutu = GenelKutuServis::inst().mesajDosya;
    if (!a || !kutu.isAcik())
        return nullptr;
    return kutu.getir(*a);
}

double MesajServis::ilerleme(qint64 sayi, qint64 toplam)
{
    if (sayi > 0 && sayi == toplam)
        return 1;
    if (toplam == 0)
        return 0;
    const double oran = double(sayi) / double(toplam);
    return (std::isnan(oran) || oran < 0 || oran > 1) ? 0 : oran;
}

void MesajServis::_ilerlemeYaz(Mesaj* m, double deger)
{
    m->ilerleme = deger;
    emit ilerlemeDegisti(m);
}

void MesajServis::iptalEt(const Mesaj* m)
{
    const auto bulunan = _iptaller.find(m);
    if (bulunan != _iptaller.end())
        bulunan->iptal.iptalEt();
    _ilerlemeYaz(const_cast<Mesaj*>(m), 0);
}

MesajServis::Aktarim MesajServis::_aktarimBaslat(const Mesaj* m)
{
    // A new transfer of the same message takes over its cancel token.
    const Aktarim aktarim{++_sonAktarimNo, HttpIptal()};
    _iptaller.insert(m, aktarim);
    return aktarim;
}

void MesajServis::_aktarimBitti(const Mesaj* m, int no)
{
    const auto bulunan = _iptaller.find(m);
    if (bulunan != _iptaller.end() && bulunan->no == no)
        _iptaller.erase(bulunan);
}

// ---- fetch -----------------------------------------------------------------

QFuture<bool> MesajServis::esle(bool isTumMesajlariGetir)
{
    // The time of the last fetch is a setting, read from its box.
    try {
        if (!InternetHelper::internetVar(false))
            return hazir(false);
        const qint64 since = isTumMesajlariGetir ? 0 : GenelAyar::inst().ayarServis().mesajSonEsitlemeUtc();
        const MesajEslemeTalepDto talep{CihazData::inst().id, since};
        return HalvorenServis::inst()
            .postJson(islemEsle, servisNo, {.data = metin(talep.getJson())})
            .then(QtFuture::Launch::Sync, [this](const std::optional<Cevap>& cevap) {
                if (!cevap || !cevap->d)
                    return false;
                return _esleCevabi(cevap->d);
            });
    } catch (...) {
        return Gelecek::hatali<bool>();
    }
}

bool MesajServis::_esleCevabi(const std::optional<QString>& d)
{
    MesajEslemeCevapDto cevap;
    try {
        cevap = MesajEslemeCevapDto::fromJson(*d);
    } catch (const std::exception& e) {
        // An error reply (its text was shown by the client) or a broken one.
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), konum + QStringLiteral("->esle"));
        return false;
    }
    for (const MesajDto& dto : cevap.a) {
        if (!Mesaj::idAnahtari(dto.a)) {
            LogHelper::inst().ekle(QStringLiteral("A fetched message has the id %1, which is no message id; it was skipped")
                                       .arg(dto.a),
                                   konum + QStringLiteral("->esle"));
            continue;
        }
        const auto yeni = dto.getMesajEntity();
        auto kayitli = bul(yeni->id);
        if (!kayitli) {
            sakla(yeni);
            _getirmeNolari.insert(yeni->id, ++_sonGetirmeNo);
            kayitli = yeni;
        } else {
            kayitli->guncelle(*yeni);
            kayitli->kaydet();
        }
        const bool kucuk = kayitli->dosyaBoyutu.value_or(0) < otomatikIndirmeSiniri;
        if (kayitli->isDosya() && !getMesajDosya(kayitli->id) && !kayitli->isArsivlenmis() && kucuk)
            dosyaIndir(kayitli);
    }
    GenelAyar::inst().ayarServis().setMesajSonEsitlemeUtc(ZamanHelper::getTimeStamp());
    return !cevap.a.isEmpty();
}

QFuture<void> MesajServis::okundu()
{
    const MesajOkunduTalepDto talep{CihazData::inst().id, 1};
    return HalvorenServis::inst()
        .postJson(islemOkundu, servisNo, {.data = metin(talep.getJson())})
        .then(QtFuture::Launch::Sync, [this](const std::optional<Cevap>&) {
            const qint64 simdi = ZamanHelper::getTimeStamp();
            for (const auto& m : mesajlar()) {
                if (m->okunmaUtc != 0 || m->gelen != 1)
                    continue;
                m->okunmaUtc = simdi;
                m->kaydet();
            }
        });
}

// ---- sending ---------------------------------------------------------------

KutuAnahtari MesajServis::_yerelAnahtar()
{
    const Kutu& kutu = GenelKutuServis::inst().mesaj.kutu();
    for (int n = 1;; ++n) {
        const KutuAnahtari a(yerelOnEk + QString::number(n));
        if (!kutu.icerir(a))
            return a;
    }
}

void MesajServis::sakla(const std::shared_ptr<Mesaj>& m)
{
    auto& kutu = GenelKutuServis::inst().mesaj;
    const auto a = Mesaj::idAnahtari(m->id);
    const std::optional<KutuAnahtari> eski = m->kutuAnahtari();
    const bool buKutuda = m->isBagli() && m->kutu().get() == &kutu.kutu();
    if (!a) {
        // Not accepted by the service yet: under a text key, which no
        // service id can take.
        if (buKutuda && eski->isMetin())
            m->kaydet();
        else if (buKutuda)
            kutu.kutu().tasi(*eski, _yerelAnahtar());
        else
            kutu.koy(_yerelAnahtar(), m);
        return;
    }
    // A different message under this id's key (a text kept by older versions
    // under the next free key) moves aside instead of being replaced.
    const KutuAnahtari hedef(*a);
    if (const auto orada = kutu.getir(hedef); orada && orada != m && orada->id != m->id)
        kutu.kutu().tasi(hedef, _yerelAnahtar());
    if (!buKutuda) {
        kutu.koy(hedef, m);
        return;
    }
    if (*eski != hedef) {
        // The id is saved under the old key first: a power cut inside the
        // move then leaves a copy that the box opening recognises and drops
        // (or moves on), never a second unsent text.
        m->kaydet();
        kutu.kutu().tasi(*eski, hedef);
        return;
    }
    m->kaydet();
}

std::optional<QString> MesajServis::_idSorunu(qint64 id, const Mesaj& m) const
{
    const QString ne = m.isDosya() ? QStringLiteral("file") : QStringLiteral("text");
    if (!Mesaj::idAnahtari(id))
        return QStringLiteral("The service answered the id %1 for a sent %2, which is no message id; it stays unsent").arg(id).arg(ne);
    // A service that gives an id twice must not cost the message that
    // already holds it: the new one stays unsent, to be sent again.
    if (const auto orada = bul(id); orada && orada.get() != &m) {
        return QStringLiteral("The service answered the id %1 for a sent %2, which another stored message holds; it stays unsent")
            .arg(id)
            .arg(ne);
    }
    return std::nullopt;
}

std::shared_ptr<Mesaj> MesajServis::_getirilmisKopya(qint64 id, const Mesaj& m) const
{
    // A fetch that ran while the text was on its way may have stored it
    // already: under the answered id, written here, with the same text.
    const auto a = Mesaj::idAnahtari(id);
    if (!a || m.isDosya())
        return nullptr;
    const auto orada = GenelKutuServis::inst().mesaj.getir(KutuAnahtari(*a));
    if (!orada || orada.get() == &m || orada->id != id || orada->gelen != 0 || orada->isDosya() || orada->metin != m.metin)
        return nullptr;
    return orada;
}

std::shared_ptr<Mesaj> MesajServis::_getirilmisDosya(const MesajEkleCevapDto& c, const Mesaj& m, const QByteArray& bytes,
                                                     quint64 yuklemeBasi) const
{
    // As with a text: a fetch during the upload may have stored the file
    // under the answered id. The name may be the one the service gave it.
    const auto a = Mesaj::idAnahtari(c.a);
    if (!a || !m.isDosya())
        return nullptr;
    const auto orada = GenelKutuServis::inst().mesaj.getir(KutuAnahtari(*a));
    if (!orada || orada.get() == &m || orada->id != c.a || orada->gelen != 0 || !orada->isDosya())
        return nullptr;
    const bool ayniAd = orada->dosyaAdi == m.dosyaAdi || (!c.c.isEmpty() && orada->dosyaAdi == c.c);
    if (!ayniAd || orada->dosyaBoyutu != bytes.size())
        return nullptr;
    // Name and size do not make it the same file: an older file of this
    // device under a repeated id would take the user's place. Its bytes
    // must be the uploaded ones; without bytes yet, a fetch must have
    // brought it while this upload ran.
    if (const auto ek = getMesajDosya(orada->id); ek && ek->veri)
        return *ek->veri == bytes ? orada : nullptr;
    return _getirmeNolari.value(orada->id) > yuklemeBasi ? orada : nullptr;
}

std::shared_ptr<Mesaj> MesajServis::_getirilmisDosyayiBenimse(const std::shared_ptr<Mesaj>& getirilen, const Mesaj& m,
                                                             const QByteArray& bytes)
{
    // The fetched record has no bytes until its download ends. They go under
    // its id before the local copy is removed, and the local bytes last: a
    // cut between the writes leaves the file twice or unused bytes, never a
    // message without its file.
    if (const auto ek = getMesajDosya(getirilen->id); !ek || !ek->veri)
        _dosyaSakla(getirilen->id, bytes);
    _yerelKopyayiSil(m);
    if (m.id < 0) {
        if (const auto yerel = Mesaj::dosyaAnahtari(m.id))
            GenelKutuServis::inst().mesajDosya.sil(*yerel);
    }
    return getirilen;
}

void MesajServis::_yerelKopyayiSil(const Mesaj& m)
{
    auto& kutu = GenelKutuServis::inst().mesaj;
    if (m.isBagli() && m.kutu().get() == &kutu.kutu())
        kutu.sil(*m.kutuAnahtari());
}

QFuture<std::shared_ptr<Mesaj>> MesajServis::mesajGonder(std::shared_ptr<Mesaj> m)
{
    // A box that cannot be written fails the future: the caller keeps the
    // text it has taken from the input.
    try {
        return _mesajGonder(std::move(m));
    } catch (...) {
        return Gelecek::hatali<std::shared_ptr<Mesaj>>();
    }
}

QFuture<std::shared_ptr<Mesaj>> MesajServis::_mesajGonder(std::shared_ptr<Mesaj> m)
{
    if (!InternetHelper::internetVar(true)) {
        sakla(m);
        return hazir(m);
    }
    // A file kept unsent goes again as the file it is, not as its name.
    if (const auto ek = getMesajDosya(m->id); ek && ek->veri && m->isDosya() && !Mesaj::idAnahtari(m->id))
        return _dosyaTekrarGonder(m, *ek->veri);
    const MesajEkleTalepDto talep{CihazData::inst().id, m->metin, 0, _kullaniciIdsi(), 0, QString()};
    return HalvorenServis::inst()
        .postJson(islemMesajEkle, servisNo, {.data = metin(talep.getJson())})
        .then(QtFuture::Launch::Sync, [this, m](const std::optional<Cevap>& cevap) {
            if (cevap && cevap->d) {
                try {
                    const auto c = MesajEkleCevapDto::fromJson(*cevap->d);
                    if (auto getirilen = _getirilmisKopya(c.a, *m)) {
                        _yerelKopyayiSil(*m);
                        return getirilen;
                    }
                    // An id that names no message, or another message's,
                    // leaves the text unsent, so that it can be sent again.
                    if (const auto sorun = _idSorunu(c.a, *m))
                        throw CevapHatasi(sorun->toStdString());
                    m->id = c.a;
                    m->olusturmaUtc = c.b;
                } catch (const std::exception& e) {
                    LogHelper::inst().ekle(QString::fromUtf8(e.what()), konum + QStringLiteral("->mesajGonder"));
                }
            }
            sakla(m);
            return m;
        });
}

QFuture<std::shared_ptr<Mesaj>> MesajServis::_dosyaTekrarGonder(std::shared_ptr<Mesaj> m, const QByteArray& bytes)
{
    const qint64 yerelId = m->id;
    return _yukle(m, bytes).then(QtFuture::Launch::Sync, [this, m, yerelId](const std::shared_ptr<Mesaj>& sonuc) {
        // Stored by a fetch meanwhile: that message is the file now.
        if (sonuc && sonuc != m)
            return sonuc;
        if (!sonuc || !Mesaj::idAnahtari(m->id))
            return m;
        // Sent: the message moves to its id's key, the bytes kept for a
        // resend go once the message is there.
        sakla(m);
        if (const auto yerel = Mesaj::dosyaAnahtari(yerelId))
            GenelKutuServis::inst().mesajDosya.sil(*yerel);
        return m;
    });
}

QFuture<std::shared_ptr<Mesaj>> MesajServis::dosyaGonder(std::shared_ptr<Mesaj> m, const QByteArray& bytes,
                                                         bool isOrjinalBoyuttaResim)
{
    try {
        if (isOrjinalBoyuttaResim || !FileHelper::isResimDosyasi(m->metin))
            return _yukle(m, bytes);
        if (!_resimCizici)
            return hazir(std::shared_ptr<Mesaj>());
        // One future from the drawing to the upload's end, failures included.
        return _resimCizici(bytes)
            .then(QtFuture::Launch::Sync, [this, m](const std::optional<QByteArray>& png) {
                if (!png)
                    return hazir(std::shared_ptr<Mesaj>());
                return _yukle(m, *png);
            })
            .unwrap();
    } catch (...) {
        return Gelecek::hatali<std::shared_ptr<Mesaj>>();
    }
}

QFuture<std::shared_ptr<Mesaj>> MesajServis::_yukle(std::shared_ptr<Mesaj> m, const QByteArray& bytes)
{
    const MesajEkleTalepDto talep{CihazData::inst().id, m->metin, 0, _kullaniciIdsi(), 0, QString()};
    // What a fetch stores from now on may be this upload's own copy.
    const quint64 yuklemeBasi = _sonGetirmeNo;
    const Aktarim aktarim = _aktarimBaslat(m.get());
    return HalvorenServis::inst()
        .postDosya(m->metin, islemDosyaEkle, servisNo, metin(talep.getJson()), bytes, aktarim.iptal,
                   [this, m](qint64 gonderilen, qint64 toplam) { _ilerlemeYaz(m.get(), ilerleme(gonderilen, toplam)); })
        .then(QtFuture::Launch::Sync, [this, m, no = aktarim.no, yuklemeBasi, boyut = bytes.size(), bytes](const std::optional<Cevap>& cevap) {
            _aktarimBitti(m.get(), no);
            _ilerlemeYaz(m.get(), 0);
            if (!cevap || !cevap->d)
                return std::shared_ptr<Mesaj>();
            MesajEkleCevapDto c;
            try {
                c = MesajEkleCevapDto::fromJson(*cevap->d);
            } catch (const std::exception& e) {
                // An error text is a refused upload. A record means the
                // service may have taken the file, yet its id cannot be read
                // (not a whole number): the file stays unsent.
                const QString hata = QString::fromUtf8(e.what());
                if (!QJsonDocument::fromJson(cevap->d->toUtf8()).isObject()) {
                    LogHelper::inst().ekle(hata, konum + QStringLiteral("->dosyaGonder"));
                    return std::shared_ptr<Mesaj>();
                }
                LogHelper::inst().ekle(QStringLiteral("The service's answer for a sent file cannot be read (%1); it stays unsent").arg(hata),
                                       konum + QStringLiteral("->dosyaGonder"));
                m->gelen = 0;
                m->dosyaBoyutu = boyut;
                return _gonderilmemisSakla(m, bytes);
            }
            m->gelen = 0;
            m->dosyaBoyutu = boyut;
            if (auto getirilen = _getirilmisDosya(c, *m, bytes, yuklemeBasi))
                return _getirilmisDosyayiBenimse(getirilen, *m, bytes);
            if (const auto sorun = _idSorunu(c.a, *m)) {
                LogHelper::inst().ekle(*sorun, konum + QStringLiteral("->dosyaGonder"));
                return _gonderilmemisSakla(m, bytes);
            }
            m->id = c.a;
            m->olusturmaUtc = c.b;
            if (!c.c.isEmpty())
                m->dosyaAdi = c.c;
            _dosyaSakla(m->id, bytes);
            return m;
        });
}

std::shared_ptr<Mesaj> MesajServis::_gonderilmemisSakla(const std::shared_ptr<Mesaj>& m, const QByteArray& bytes)
{
    // The bytes are kept under the message's local number, which every
    // message made on the message screen has; one made elsewhere gets one.
    if (m->id >= 0) {
        try {
            m->id = -UniqIdHelper::getUniqueInt();
        } catch (const std::exception& e) {
            LogHelper::inst().ekle(QString::fromUtf8(e.what()), konum + QStringLiteral("->dosyaGonder"));
            return nullptr;
        }
    }
    _dosyaSakla(m->id, bytes);
    sakla(m);
    return m;
}

void MesajServis::_dosyaSakla(qint64 mesajId, const QByteArray& bytes)
{
    const auto a = Mesaj::dosyaAnahtari(mesajId);
    if (!a) {
        LogHelper::inst().ekle(QStringLiteral("Attachment of message %1 has no box key").arg(mesajId), konum);
        return;
    }
    GenelKutuServis::inst().mesajDosya.koy(*a, std::make_shared<MesajDosya>(bytes));
}

// ---- download --------------------------------------------------------------

QFuture<bool> MesajServis::dosyaIndir(std::shared_ptr<Mesaj> m, bool isMesajGoster)
{
    try {
        if (getMesajDosya(m->id))
            return hazir(false);
        if (!Mesaj::idAnahtari(m->id)) {
            // Not sent: the service holds nothing under its number.
            if (isMesajGoster)
                Bildirim::uyari(DilGenel::inst().itemBulunmuyor(DilGenel::inst().dosya()));
            return hazir(false);
        }
        const Aktarim aktarim = _aktarimBaslat(m.get());
        const MesajDosyaIndirTalepDto talep{m->id};
        return HalvorenServis::inst()
            .dosyaIndir(metin(talep.getJson()), islemDosyaIndir, servisNo, aktarim.iptal,
                        [this, m](qint64 alinan, qint64 toplam) { _ilerlemeYaz(m.get(), ilerleme(alinan, toplam)); })
            .then(QtFuture::Launch::Sync, [this, m, no = aktarim.no, isMesajGoster](const std::optional<QByteArray>& bytes) {
                try {
                    _aktarimBitti(m.get(), no);
                    _ilerlemeYaz(m.get(), 0);
                    if (!bytes) {
                        if (isMesajGoster)
                            Bildirim::uyari(DilGenel::inst().itemBulunmuyor(DilGenel::inst().dosya()));
                        return false;
                    }
                    m->dosyaBoyutu = bytes->size();
                    if (m->isBagli())
                        m->kaydet();
                    _dosyaSakla(m->id, *bytes);
                    return true;
                } catch (const std::exception& e) {
                    LogHelper::inst().ekle(QString::fromUtf8(e.what()), konum);
                    return false;
                }
            });
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), konum);
        return hazir(false);
    }
}

// ---- start-up ----------------------------------------------------------------

QFuture<void> MesajServis::esitleVeOkunmamisMesajSayisiniHesapla()
{
    return esle().then(QtFuture::Launch::Sync, [this](bool) {
        const int sayi = okunmamisSay();
        setOkunmamisMesajSayisi(sayi);
        if (sayi <= 0)
            return;
        YuzenDugmeServis::inst().mesajDugmeGoster(false);
        SesHelper::cal(bildirimSesi);
    });
}

#include "moc_MesajServis.cpp"
