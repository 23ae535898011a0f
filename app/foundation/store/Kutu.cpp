/*
 * Keeps a box of keyed values in one file of frames, with an index from each key to its latest
 * frame. Opening takes the lock, settles what a compaction left behind and replays the frames
 * through _uygula, cutting the file at the first bad one. Puts, deletions and moves end in _yaz,
 * which checks, encodes and writes before handing the frames to _uygula, so a reopened box ends up
 * with the same entries. Superseded frames pile up until sikistir rewrites the file. In-memory
 * boxes hold their values in the index, on-demand boxes only the place of each frame.
 */
#include "foundation/store/Kutu.h"

#include "foundation/store/KutuCerceve.h"
#include "foundation/store/KutuHatasi.h"
#include "foundation/store/KutuKaydi.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <cerrno>

namespace {

// A compaction stopped by a test at one of its steps, as a crash would.
struct SikistirmaKesildi {};

// Sequential reads of a file through a fixed buffer; a frame larger than the
// buffer is read on its own.
class OkumaPenceresi
{
public:
    explicit OkumaPenceresi(KutuDosyasi& dosya, qint64 boy) : _dosya(dosya), _boy(boy) {}

    // Makes at least min(n, bytes left in the file) bytes from `ofset` on
    // available; answers the pointer and sets `var` to the count available.
    const char* al(qint64 ofset, qint64 n, qint64& var)
    {
        // Clamped at the end of the file: asking for 4 bytes with 2 left is met by 2, so callers
        // must look at var.
        const qint64 istenen = qMin(n, _boy - ofset);
        // With bytes 0 to 999 buffered, a request for 4 bytes at 900 gets a pointer 900 bytes in
        // and a count of 100. The pointer holds only until the next call, which may refill the
        // buffer.
        if (ofset >= _bas && ofset + istenen <= _bas + _tampon.size()) {
            var = _bas + _tampon.size() - ofset;
            return _tampon.constData() + (ofset - _bas);
        }
        // Reads a full window when the file has that much left, so many small frames share one
        // read and a larger frame still fits whole.
        const qint64 okunacak = qMin(qMax(istenen, Kutu::OKUMA_TAMPONU), _boy - ofset);
        _tampon.resize(okunacak);
        const qint64 okunan = _dosya.oku(ofset, _tampon.data(), okunacak);
        if (okunan < 0)
            throw KutuHatasi(QStringLiteral("Reading a box file failed: %1").arg(_dosya.hata()));
        _tampon.resize(okunan);
        _bas = ofset;
        var = okunan;
        return _tampon.constData();
    }

private:
    KutuDosyasi& _dosya;
    qint64 _boy;
    QByteArray _tampon;
    qint64 _bas = 0;
};

QString sorunMetni(KutuCerceve::Sorun sorun)
{
    switch (sorun) {
    case KutuCerceve::Sorun::Kisa:
        return QStringLiteral("the file ends inside a frame");
    case KutuCerceve::Sorun::GecersizUzunluk:
        return QStringLiteral("a frame has an impossible length");
    case KutuCerceve::Sorun::Saglama:
        return QStringLiteral("a frame fails its checksum");
    case KutuCerceve::Sorun::Yok:
        break;
    }
    return {};
}

} // namespace

Kutu::Kutu(const QString& klasor, const QString& ad, KutuTuru tur, const AdapterKaydi& adapterler,
           KutuSecenekleri secenekler)
    : _klasor(klasor), _ad(ad.toLower()), _tur(tur), _adapterler(adapterler), _secenekler(std::move(secenekler))
{
    // Callers may supply their own file object; the default set here lets _ac call the factory
    // without a check.
    if (!_secenekler.dosyaFabrikasi)
        _secenekler.dosyaFabrikasi = [] { return std::make_unique<KutuDosyasi>(); };
}

Kutu::~Kutu()
{
    if (_acik)
        kapat();
}

std::shared_ptr<Kutu> Kutu::ac(const QString& klasor, const QString& ad, KutuTuru tur, const AdapterKaydi& adapterler,
                               KutuSecenekleri secenekler)
{
    // Opening is a second step because loading attaches records with weak_from_this, which works
    // only once a shared_ptr owns the box. If _ac throws, the half-built box is destroyed here and
    // the caller gets no handle.
    std::shared_ptr<Kutu> kutu(new Kutu(klasor, ad, tur, adapterler, std::move(secenekler)));
    kutu->_ac();
    return kutu;
}

// Replays the file into a sorted map without taking the lock or repairing anything, then answers
// the value of the lowest key, which need not be the first frame. A missing, oversized or empty
// file gives none; a bad frame ends the replay, and what came before it still counts.
std::optional<KutuDeger> Kutu::ilkDegeriOku(const QString& klasor, const QString& ad, const AdapterKaydi& adapterler)
{
    // Only small boxes are worth a glance; a large one is left alone.
    constexpr qint64 enFazla = 1 << 20;
    QFile dosya(QDir(klasor).filePath(ad.toLower() + QStringLiteral(".kutu")));
    if (!dosya.open(QIODevice::ReadOnly) || dosya.size() > enFazla)
        return std::nullopt;
    const QByteArray veri = dosya.read(enFazla);
    std::map<KutuAnahtari, KutuDeger> degerler;
    for (qint64 ofset = 0; ofset < veri.size();) {
        quint32 uzunluk = 0;
        if (KutuCerceve::denetle(veri.constData() + ofset, veri.size() - ofset, uzunluk) != KutuCerceve::Sorun::Yok)
            break;
        try {
            auto cozulmus = KutuCerceve::coz(veri.constData() + ofset, uzunluk, adapterler);
            if (cozulmus.silme)
                degerler.erase(cozulmus.anahtar);
            else
                degerler[cozulmus.anahtar] = cozulmus.deger.value_or(KutuDeger());
        } catch (const KutuBicimHatasi&) {
            break;
        }
        ofset += uzunluk;
    }
    if (degerler.empty())
        return std::nullopt;
    return degerler.begin()->second;
}

QString Kutu::dosyaYolu() const { return QDir(_klasor).filePath(_ad + QStringLiteral(".kutu")); }
QString Kutu::kilitYolu() const { return QDir(_klasor).filePath(_ad + QStringLiteral(".lock")); }
QString Kutu::kopyaYolu() const { return QDir(_klasor).filePath(_ad + QStringLiteral(".kutuc")); }

void Kutu::_ac()
{
    if (!QDir().mkpath(_klasor))
        throw KutuYazmaHatasi(QStringLiteral("The folder of the record boxes cannot be created: %1").arg(_klasor));

    // The lock comes first, so a second copy of the program never touches the
    // files of a box that the first one is compacting.
    _kilit.setFileName(kilitYolu());
    // The lock is a file of its own, so it stays held while compaction closes and replaces the box
    // file.
    if (!_kilit.open(QIODevice::ReadWrite))
        throw KutuYazmaHatasi(QStringLiteral("The lock file %1 cannot be opened: %2").arg(kilitYolu(), _kilit.errorString()));
    if (!KutuDosyaIslem::kilitle(_kilit)) {
        _kilit.close();
        throw KutuKilitliHatasi(_ad);
    }

    const bool veriVar = QFileInfo::exists(dosyaYolu());
    const bool kopyaVar = QFileInfo::exists(kopyaYolu());
    // The old file is still there, so the copy may be incomplete. It is dropped and the box file
    // remains the source.
    if (veriVar && kopyaVar) {
        QFile::remove(kopyaYolu());
    } else if (kopyaVar) {
        // A compaction stopped after its copy was complete and the old file gone.
        QString hata;
        if (!KutuDosyaIslem::yenidenAdlandir(kopyaYolu(), dosyaYolu(), &hata))
            throw KutuYazmaHatasi(QStringLiteral("The compacted copy of box \"%1\" cannot be renamed: %2").arg(_ad, hata));
        KutuDosyaIslem::klasoruEsitle(_klasor);
    }

    _dosya = _secenekler.dosyaFabrikasi();
    if (!_dosya->ac(dosyaYolu()))
        throw KutuYazmaHatasi(QStringLiteral("The box file %1 cannot be opened: %2").arg(dosyaYolu(), _dosya->hata()));
    _acik = true;
    try {
        _yukle();
    } catch (...) {
        // Closing also releases the lock, so a failed load does not keep the box locked for a
        // later attempt.
        kapat();
        throw;
    }
}

void Kutu::_yukle()
{
    const qint64 boy = _dosya->boyut();
    OkumaPenceresi pencere(*_dosya, boy);
    // On-demand boxes ask the decoder to skip values; their index needs only the key, offset and
    // length.
    const bool degerAtla = _tur == KutuTuru::Istenince;
    qint64 ofset = 0;
    QString sorun;
    while (ofset < boy) {
        qint64 var = 0;
        // Four bytes are enough to learn the frame length, and the window usually holds the whole
        // frame already.
        const char* p = pencere.al(ofset, 4, var);
        quint32 uzunluk = 0;
        auto durum = KutuCerceve::denetle(p, var, uzunluk);
        // Too short here may only mean that the frame runs past the buffered window. If its length
        // is plausible and ends within the file, it is fetched whole and checked again; otherwise
        // the file really ends inside it.
        if (durum == KutuCerceve::Sorun::Kisa && var >= 4 && uzunluk >= KutuCerceve::EN_KUCUK_CERCEVE
            && ofset + uzunluk <= boy) {
            p = pencere.al(ofset, uzunluk, var);
            durum = KutuCerceve::denetle(p, var, uzunluk);
        }
        if (durum != KutuCerceve::Sorun::Yok) {
            sorun = sorunMetni(durum);
            break;
        }
        try {
            auto cozulmus = KutuCerceve::coz(p, uzunluk, _adapterler, degerAtla);
            // An empty optional means deletion to _uygula, so a put that comes without a decoded
            // value is passed as a null value instead.
            _uygula(cozulmus.anahtar, cozulmus.silme ? std::nullopt : std::optional<KutuDeger>(cozulmus.deger.value_or(KutuDeger())),
                    ofset, uzunluk);
        } catch (const KutuBicimHatasi& e) {
            // A frame that passes the check but cannot be decoded is handled like damage: it and
            // everything after it are cut off.
            sorun = e.mesaj();
            break;
        }
        ofset += uzunluk;
    }
    // This is the end of the last good frame, where the next write starts. It equals the file size
    // unless damage was found.
    _son = ofset;
    if (ofset < boy)
        _hasarOnar(ofset, boy, sorun);
}

void Kutu::_hasarOnar(qint64 ofset, qint64 boy, const QString& sorun)
{
    // Keep the whole damaged file for support before cutting it.
    const QString zaman = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString kopya = dosyaYolu() + QLatin1Char('.') + zaman + QStringLiteral(".hasarli");
    // If a copy with the same time stamp exists, the name gets a counter from 2 upwards, so an
    // earlier kept file is not overwritten.
    for (int i = 2; QFileInfo::exists(kopya); ++i)
        kopya = dosyaYolu() + QLatin1Char('.') + zaman + QLatin1Char('-') + QString::number(i) + QStringLiteral(".hasarli");
    // Without a kept copy nothing is cut: the file stays as it is and the
    // opening fails with a message the user can act on.
    if (!_dosya->kopyala(kopya))
        throw KutuYazmaHatasi(QStringLiteral("The record box \"%1\" is damaged and a copy of it cannot be kept aside "
                                             "(is the disk full?); nothing was changed.").arg(_ad));

    // The cut is synced before the box is used, so new frames are not added behind a damaged tail
    // that a power cut could bring back.
    if (!_dosya->kes(ofset) || !_dosya->esitle())
        throw KutuYazmaHatasi(QStringLiteral("The damaged box file %1 cannot be repaired: %2").arg(dosyaYolu(), _dosya->hata()));
    _bildir(QStringLiteral("Record box \"%1\" was damaged at byte %2 of %3 (%4); it was opened with the records before "
                           "that point. The damaged file was kept as %5.")
                .arg(_ad).arg(ofset).arg(boy).arg(sorun, QFileInfo(kopya).fileName()));
}

void Kutu::_bildir(const QString& mesaj) const
{
    qWarning().noquote() << mesaj;
    if (_secenekler.olayBildir)
        _secenekler.olayBildir(mesaj);
}

void Kutu::_acikMi() const
{
    if (!_acik)
        throw KutuHatasi(QStringLiteral("The record box \"%1\" is not open").arg(_ad));
}

// Answers a copy of the keys in index order, so a caller may delete or move records while looping
// over it, as GenelKutuServis does for messages.
QList<KutuAnahtari> Kutu::anahtarlar() const
{
    QList<KutuAnahtari> liste;
    liste.reserve(qsizetype(_dizin.size()));
    for (const auto& [anahtar, giris] : _dizin)
        liste.append(anahtar);
    return liste;
}

// The index of an on-demand box holds only null placeholders, so listing its values is refused
// rather than answered with nulls.
void Kutu::_degerlerOkunabilir() const
{
    _acikMi();
    if (_tur != KutuTuru::Bellekte)
        throw KutuHatasi(QStringLiteral("The values of the on-demand box \"%1\" are read one by one").arg(_ad));
}

QList<KutuDeger> Kutu::degerler() const
{
    _degerlerOkunabilir();
    QList<KutuDeger> liste;
    liste.reserve(qsizetype(_dizin.size()));
    for (const auto& [anahtar, giris] : _dizin)
        liste.append(giris.deger);
    return liste;
}

std::optional<KutuDeger> Kutu::ilk() const
{
    _acikMi();
    // Tested before the box type, so an empty on-demand box answers none and only a filled one
    // throws.
    if (_dizin.empty())
        return std::nullopt;
    if (_tur != KutuTuru::Bellekte)
        throw KutuHatasi(QStringLiteral("The values of the on-demand box \"%1\" are read one by one").arg(_ad));
    return _dizin.begin()->second.deger;
}

// An in-memory box answers the indexed value, so callers share the same record object. An
// on-demand box reads and decodes the frame on each call, which gives a separate object every
// time.
std::optional<KutuDeger> Kutu::getir(const KutuAnahtari& anahtar)
{
    _acikMi();
    const auto it = _dizin.find(anahtar);
    if (it == _dizin.end())
        return std::nullopt;
    if (_tur == KutuTuru::Bellekte)
        return it->second.deger;

    QByteArray cerceve(it->second.uzunluk, Qt::Uninitialized);
    const qint64 okunan = _dosya->oku(it->second.ofset, cerceve.data(), cerceve.size());
    quint32 uzunluk = 0;
    // The frame was checked when it was loaded or written, but the file may have changed since; a
    // short read, a failed check or another length is reported instead of decoded.
    if (okunan != cerceve.size()
        || KutuCerceve::denetle(cerceve.constData(), cerceve.size(), uzunluk) != KutuCerceve::Sorun::Yok
        || uzunluk != it->second.uzunluk)
        throw KutuBicimHatasi(QStringLiteral("The record \"%1\" of box \"%2\" can no longer be read").arg(anahtar.toString(), _ad));
    auto cozulmus = KutuCerceve::coz(cerceve.constData(), uzunluk, _adapterler);
    KutuDeger deger = cozulmus.deger.value_or(KutuDeger());
    // Attaching the fresh object lets it be saved again under this key, while _bagliligiDenetle
    // refuses it under another.
    _bagla(deger, anahtar);
    return deger;
}

quint32 Kutu::ekle(const KutuDeger& deger)
{
    _acikMi();
    // Key 4294967295 is the last one. Storing under it moves the counter to 4294967296, so the
    // next call fails here instead of wrapping round to 0 and overwriting a record.
    if (_sonrakiAnahtar > 0xFFFFFFFFLL)
        throw KutuHatasi(QStringLiteral("The record box \"%1\" has no integer keys left").arg(_ad));
    const quint32 anahtar = quint32(_sonrakiAnahtar);
    // The counter moves on in _uygula, after the write, so a failed write does not use up the key.
    koy(anahtar, deger);
    return anahtar;
}

void Kutu::koy(const KutuAnahtari& anahtar, const KutuDeger& deger) { _yaz({{anahtar, deger}}); }

// Passes all entries to _yaz as one batch, so a refused record or a failed write leaves the index
// without any of them.
void Kutu::koyHepsi(const QList<QPair<KutuAnahtari, KutuDeger>>& girisler)
{
    QList<QPair<KutuAnahtari, std::optional<KutuDeger>>> liste;
    for (const auto& [anahtar, deger] : girisler)
        liste.append({anahtar, deger});
    _yaz(liste);
}

// Renames a key by writing a put for the new key and a deletion for the old one in a single batch.
// The record is detached first, because _bagliligiDenetle would refuse it under a second key. A
// record already under the new key is replaced.
void Kutu::tasi(const KutuAnahtari& eskiAnahtar, const KutuAnahtari& yeniAnahtar)
{
    // Copies: the keys may be the record's own, which detaching clears.
    const KutuAnahtari eski = eskiAnahtar;
    const KutuAnahtari yeni = yeniAnahtar;
    _acikMi();
    if (eski == yeni)
        return;
    const auto deger = getir(eski);
    if (!deger)
        throw KutuHatasi(QStringLiteral("The record box \"%1\" holds no key %2").arg(_ad, eski.toString()));
    // The record leaves its old key within this write; the new frame comes
    // first so that a cut after it leaves a copy rather than nothing.
    _coz(*deger);
    try {
        _yaz({{yeni, *deger}, {eski, std::nullopt}});
    } catch (...) {
        // The failed batch left the index as it was, with the record under its old key, so its
        // attachment is put back to match.
        _bagla(*deger, eski);
        throw;
    }
    // Removing the old key detached the same object again.
    _bagla(*deger, yeni);
}

void Kutu::sil(const KutuAnahtari& anahtar) { silHepsi({anahtar}); }

// Keys that are not present are skipped, and if none remain the file is not touched.
void Kutu::silHepsi(const QList<KutuAnahtari>& anahtarlar)
{
    QList<QPair<KutuAnahtari, std::optional<KutuDeger>>> liste;
    QList<KutuAnahtari> gorulen;
    for (const auto& anahtar : anahtarlar) {
        // One deletion frame per present key, even when a key is named twice.
        if (!icerir(anahtar) || gorulen.contains(anahtar))
            continue;
        gorulen.append(anahtar);
        liste.append({anahtar, std::nullopt});
    }
    if (!liste.isEmpty())
        _yaz(liste);
}

// Lets a record through when it is unattached or already belongs to this box under this same key,
// which is how an edited record is saved again. Any other attachment is refused, so one object
// never answers for two places.
void Kutu::_bagliligiDenetle(const KutuDeger& deger, const KutuAnahtari& anahtar) const
{
    const auto* kayit = std::get_if<std::shared_ptr<KutuKaydi>>(&deger);
    if (!kayit || !*kayit || !(*kayit)->isBagli())
        return;
    if ((*kayit)->kutu().get() != this || *(*kayit)->kutuAnahtari() != anahtar)
        throw KutuHatasi(QStringLiteral("The record already belongs to box \"%1\" under the key %2")
                             .arg((*kayit)->kutu()->ad(), (*kayit)->kutuAnahtari()->toString()));
}

// The record refers to its box weakly: the index may own the record, and a strong reference back
// would keep both alive for good. Plain values and null records are left alone.
void Kutu::_bagla(const KutuDeger& deger, const KutuAnahtari& anahtar)
{
    if (const auto* kayit = std::get_if<std::shared_ptr<KutuKaydi>>(&deger); kayit && *kayit) {
        (*kayit)->_kutu = weak_from_this();
        (*kayit)->_anahtar = anahtar;
    }
}

void Kutu::_coz(const KutuDeger& deger)
{
    if (const auto* kayit = std::get_if<std::shared_ptr<KutuKaydi>>(&deger); kayit && *kayit) {
        (*kayit)->_kutu.reset();
        (*kayit)->_anahtar.reset();
    }
}

// Applies a batch in four stages: check, encode, write, then update the index. An empty value
// stands for a deletion. Since the index is touched last, an error in an earlier stage leaves it
// describing the frames that were there before.
void Kutu::_yaz(const QList<QPair<KutuAnahtari, std::optional<KutuDeger>>>& girisler)
{
    _acikMi();
    // Catches one new object given under two keys in the same batch. _bagliligiDenetle cannot see
    // this, as records are attached only after the write. The same object twice under one key is
    // allowed.
    QHash<const KutuKaydi*, KutuAnahtari> buCagrida;
    for (const auto& [anahtar, deger] : girisler) {
        if (!deger)
            continue;
        _bagliligiDenetle(*deger, anahtar);
        const auto* kayit = std::get_if<std::shared_ptr<KutuKaydi>>(&*deger);
        if (!kayit || !*kayit)
            continue;
        const auto onceki = buCagrida.constFind(kayit->get());
        if (onceki != buCagrida.constEnd() && *onceki != anahtar)
            throw KutuHatasi(QStringLiteral("A record cannot be stored under two keys"));
        buCagrida.insert(kayit->get(), anahtar);
    }

    // All frames are encoded in memory first, so a value that cannot be encoded throws before any
    // byte reaches the file.
    QByteArray tampon;
    tampon.reserve(4096);
    QList<quint32> uzunluklar;
    for (const auto& [anahtar, deger] : girisler) {
        const qsizetype once = tampon.size();
        KutuCerceve::yaz(tampon, anahtar, deger ? &*deger : nullptr, _adapterler);
        uzunluklar.append(quint32(tampon.size() - once));
    }

    // Writes at the end of the last good frame, not at the physical end of the file, which may lie
    // further on after a failed write.
    const qint64 onceki = _son;
    bool tamam = _dosya->yaz(onceki, tampon.constData(), tampon.size());
    if (tamam && _secenekler.herYazmadaEsitle)
        tamam = _dosya->esitle();
    if (!tamam) {
        // Error text and code are taken before the cut, so the exception reports the failed write
        // and not the cleanup.
        const QString hata = _dosya->hata();
        const int kod = _dosya->hataKodu();
        // Whatever part reached the file is cut now or overwritten by the next write.
        _dosya->kes(onceki);
        throw KutuYazmaHatasi(QStringLiteral("Writing to the record box \"%1\" failed: %2").arg(_ad, hata), kod);
    }

    // Each frame is indexed at its own place: with _son at 100 and frames of 40 and 25 bytes, the
    // entries get offsets 100 and 140, and _son becomes 165.
    qint64 ofset = onceki;
    for (qsizetype i = 0; i < girisler.size(); ++i) {
        _uygula(girisler[i].first, girisler[i].second, ofset, uzunluklar[i]);
        ofset += uzunluklar[i];
    }
    _son = ofset;
    // Must come last, because compaction copies the frames that the index names and reads no
    // further than _son.
    _sikistirmaKurali();
}

// Applies one frame to the index, both when a file is loaded and after a write. Deleting an absent
// key changes nothing. A replaced or deleted entry adds one to _eskiSayisi, which feeds the
// compaction rule.
void Kutu::_uygula(const KutuAnahtari& anahtar, std::optional<KutuDeger> deger, qint64 ofset, quint32 uzunluk)
{
    auto it = _dizin.find(anahtar);
    if (!deger) {
        if (it != _dizin.end()) {
            _coz(it->second.deger);
            _dizin.erase(it);
            ++_eskiSayisi;
        }
        return;
    }
    // Explicit integer keys also push the counter on: after a put under 7, ekle hands out 8 or
    // higher. Text keys and deletions leave it alone.
    if (!anahtar.isMetin() && qint64(anahtar.sayi()) >= _sonrakiAnahtar)
        _sonrakiAnahtar = qint64(anahtar.sayi()) + 1;
    // Has to precede the next statement, which may move the value into the index and leave deger
    // without its record.
    _bagla(*deger, anahtar);
    Giris giris{_tur == KutuTuru::Bellekte ? std::move(*deger) : KutuDeger(), ofset, uzunluk};
    if (it != _dizin.end()) {
        ++_eskiSayisi;
        const KutuDeger eski = std::move(it->second.deger);
        it->second = std::move(giris);
        // The same object saved again stays attached.
        const auto* eskiKayit = std::get_if<std::shared_ptr<KutuKaydi>>(&eski);
        const auto* yeniKayit = std::get_if<std::shared_ptr<KutuKaydi>>(&it->second.deger);
        if (!(eskiKayit && yeniKayit && *eskiKayit == *yeniKayit))
            _coz(eski);
    } else {
        _dizin.emplace(anahtar, std::move(giris));
    }
}

// Cuts the file to nothing and syncs it before clearing the index. Each record is detached so that
// it can be stored again, integer keys restart at 0, and the number of removed entries is
// returned.
int Kutu::temizle()
{
    _acikMi();
    if (!_dosya->kes(0) || !_dosya->esitle())
        throw KutuYazmaHatasi(QStringLiteral("Emptying the record box \"%1\" failed: %2").arg(_ad, _dosya->hata()),
                              _dosya->hataKodu());
    const int adet = int(_dizin.size());
    for (auto& [anahtar, giris] : _dizin)
        _coz(giris.deger);
    _dizin.clear();
    _son = 0;
    _eskiSayisi = 0;
    _sonrakiAnahtar = 0;
    return adet;
}

void Kutu::_sikistirmaKurali()
{
    if (_eskiSayisi <= SIKISTIRMA_ESIGI)
        return;
    // Superseded entries are weighed against live ones: 90 against 30 gives 3.0. An empty box
    // counts as infinite, so past the threshold it is compacted whatever the ratio limit.
    const double oran = _dizin.empty() ? std::numeric_limits<double>::infinity() : double(_eskiSayisi) / double(_dizin.size());
    if (oran <= SIKISTIRMA_ORANI)
        return;
    try {
        sikistir();
    } catch (const KutuHatasi& e) {
        // The write itself succeeded; the box stays usable on its old file.
        _bildir(QStringLiteral("Compacting the record box \"%1\" failed: %2").arg(_ad, e.mesaj()));
    }
}

// Reports a step to the optional callback; an answer of false stops the compaction there. Without
// a callback it does nothing.
void Kutu::_adim(SikistirmaAdimi adim)
{
    if (_secenekler.sikistirmaKesintisi && !_secenekler.sikistirmaKesintisi(adim))
        throw SikistirmaKesildi{};
}

// Copies the live frames byte for byte into a second file, syncs it, renames it over the box file
// and reopens that. Index offsets change only at the very end, so until the swap they fit the old
// file.
void Kutu::sikistir()
{
    _acikMi();
    if (_sikistiriliyor)
        return;
    _sikistiriliyor = true;
    // Clears the flag on every way out, exceptions included; otherwise one failure would make
    // later compactions return at once.
    struct Bayrak {
        bool& b;
        ~Bayrak() { b = false; }
    } bayrak{_sikistiriliyor};

    // These pointers into the index stay valid because no entry is added or removed before the
    // offsets are updated below.
    std::vector<Giris*> canli;
    canli.reserve(_dizin.size());
    for (auto& [anahtar, giris] : _dizin)
        canli.push_back(&giris);
    // File order lets the read window move forward only; key order could jump about and refill it
    // for nearly every frame.
    std::sort(canli.begin(), canli.end(), [](const Giris* a, const Giris* b) { return a->ofset < b->ofset; });

    // Tells the error handler whether the old file was already closed and has to be opened again.
    bool veriKapali = false;
    try {
        QFile kopya(kopyaYolu());
        if (!kopya.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw KutuYazmaHatasi(QStringLiteral("The compacted copy %1 cannot be made: %2").arg(kopyaYolu(), kopya.errorString()));
        _adim(SikistirmaAdimi::KopyaAcildi);

        // Bounded by _son, so leftover bytes of a failed write are not read.
        OkumaPenceresi pencere(*_dosya, _son);
        QByteArray cikis;
        cikis.reserve(OKUMA_TAMPONU * 2);
        auto bosalt = [&] {
            // Cleared so that the code passed on belongs to this write and not to an earlier call.
            errno = 0;
            if (kopya.write(cikis) != cikis.size()) {
                const int kod = errno;
                throw KutuYazmaHatasi(QStringLiteral("Writing the compacted copy failed: %1").arg(kopya.errorString()), kod);
            }
            cikis.clear();
            _adim(SikistirmaAdimi::ParcaYazildi);
        };
        for (const Giris* giris : canli) {
            qint64 var = 0;
            const char* p = pencere.al(giris->ofset, giris->uzunluk, var);
            // The window may hold more than the frame, so only a smaller count is an error;
            // copying on would put a cut-off frame into the new file.
            if (var < giris->uzunluk)
                throw KutuHatasi(QStringLiteral("A frame of box \"%1\" could not be read while compacting").arg(_ad));
            cikis.append(p, giris->uzunluk);
            if (cikis.size() >= OKUMA_TAMPONU)
                bosalt();
        }
        if (!cikis.isEmpty())
            bosalt();
        errno = 0;
        // The copy must be on disk before it takes the name of the box file; otherwise a power cut
        // after the rename could leave incomplete data under that name.
        if (!KutuDosyaIslem::esitle(kopya)) {
            const int kod = errno;
            throw KutuYazmaHatasi(QStringLiteral("Syncing the compacted copy failed: %1").arg(kopya.errorString()), kod);
        }
        kopya.close();
        _adim(SikistirmaAdimi::KopyaTamam);

        // Closed before the rename, since some systems refuse to replace a file that is still
        // open.
        _dosya->kapat();
        veriKapali = true;
        _adim(SikistirmaAdimi::DosyaKapandi);

        QString hata;
        if (!KutuDosyaIslem::yenidenAdlandir(kopyaYolu(), dosyaYolu(), &hata))
            throw KutuYazmaHatasi(QStringLiteral("The compacted copy cannot replace the box file: %1").arg(hata));
        // Syncs the folder as well, because the rename is a change to the folder and not to the
        // file's contents.
        KutuDosyaIslem::klasoruEsitle(_klasor);
        _adim(SikistirmaAdimi::YenidenAdlandirildi);
    } catch (const SikistirmaKesildi&) {
        // Closes the box but leaves both files as they are, so the next opening meets the same
        // state as after a crash. Other errors remove the copy instead.
        kapat();
        throw KutuHatasi(QStringLiteral("The compaction of box \"%1\" was interrupted").arg(_ad));
    } catch (...) {
        QFile::remove(kopyaYolu());
        // After a failed swap the box goes on with its old file; if that cannot be opened, the box
        // is closed.
        if (veriKapali && !_dosya->ac(dosyaYolu())) {
            kapat();
            throw KutuYazmaHatasi(QStringLiteral("The box file %1 cannot be opened again").arg(dosyaYolu()));
        }
        throw;
    }

    if (!_dosya->ac(dosyaYolu())) {
        kapat();
        throw KutuYazmaHatasi(QStringLiteral("The compacted box file %1 cannot be opened: %2").arg(dosyaYolu(), _dosya->hata()));
    }
    // Lengths are unchanged, so the offsets follow from adding them up: live frames of 40 bytes at
    // 0 and 25 bytes at 100 move to 0 and 40, and _son becomes 65.
    qint64 ofset = 0;
    for (Giris* giris : canli) {
        giris->ofset = ofset;
        ofset += giris->uzunluk;
    }
    _son = ofset;
    _eskiSayisi = 0;
}

// Leaves the index and the attachments of its records in place; calls that go through _acikMi fail
// from here on.
void Kutu::kapat()
{
    if (_dosya)
        _dosya->kapat();
    _kilit.close(); // closing releases the lock
    _acik = false;
}
