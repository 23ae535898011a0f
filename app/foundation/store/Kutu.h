#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuAnahtari.h"
#include "foundation/store/KutuDeger.h"
#include "foundation/store/KutuDosyasi.h"

#include <QFile>
#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

enum class KutuTuru {
    Bellekte,  // every live record decoded at opening and held in memory
    Istenince, // only keys and frame positions held; a read loads one frame
};

// The points of a compaction at which a test may stop it as a crash would.
enum class SikistirmaAdimi {
    KopyaAcildi,       // the ".kutuc" copy was created, nothing copied yet
    ParcaYazildi,      // one chunk of live frames was written to the copy
    KopyaTamam,        // the copy is complete, synced and closed
    DosyaKapandi,      // the data file was closed
    YenidenAdlandirildi, // the copy replaced the data file
};

struct KutuSecenekleri {
    // Makes the data file object; tests give one that fails on purpose.
    KutuDosyasiFabrikasi dosyaFabrikasi;
    // Told of repairs at opening and of failed compactions (for the log).
    std::function<void(const QString& mesaj)> olayBildir;
    // Sync every append to the disk (boxes whose records must survive a power cut).
    bool herYazmadaEsitle = false;
    // Tests: answering false at a step stops the compaction there, leaving
    // the files as a crash would, and closes the box.
    std::function<bool(SikistirmaAdimi)> sikistirmaKesintisi;
};

// One record box: an append-only file of frames (see KutuCerceve) with an
// ordered key index. Writes go to the index and the file before the call
// returns; a failed write leaves both as they were and throws.
class Kutu : public std::enable_shared_from_this<Kutu>
{
public:
    static constexpr qint64 OKUMA_TAMPONU = 64000;
    static constexpr int SIKISTIRMA_ESIGI = 60;
    static constexpr double SIKISTIRMA_ORANI = 0.15;

    // Opens (creating when missing) the box `ad` in `klasor`. Fails with
    // KutuKilitliHatasi when another copy of the program holds its lock.
    static std::shared_ptr<Kutu> ac(const QString& klasor, const QString& ad, KutuTuru tur,
                                    const AdapterKaydi& adapterler, KutuSecenekleri secenekler = {});
    ~Kutu();

    // The first live value in key order of the box `ad` in `klasor`, read
    // without taking its lock and without repairing anything: a glance at a
    // box that another copy of the program holds open. Reading stops quietly
    // at the first frame that does not read; none when nothing reads.
    static std::optional<KutuDeger> ilkDegeriOku(const QString& klasor, const QString& ad, const AdapterKaydi& adapterler);

    Kutu(const Kutu&) = delete;
    Kutu& operator=(const Kutu&) = delete;

    const QString& ad() const { return _ad; }
    KutuTuru tur() const { return _tur; }
    bool isAcik() const { return _acik; }
    QString dosyaYolu() const;
    QString kilitYolu() const;
    QString kopyaYolu() const;

    // Reads. Values are answered from memory in an in-memory box; in an
    // on-demand box `getir` loads the frame and `degerler` is not offered.
    int uzunluk() const { return int(_dizin.size()); }
    bool isBos() const { return _dizin.empty(); }
    bool icerir(const KutuAnahtari& anahtar) const { return _dizin.count(anahtar) > 0; }
    QList<KutuAnahtari> anahtarlar() const;
    QList<KutuDeger> degerler() const;
    std::optional<KutuDeger> ilk() const;
    std::optional<KutuDeger> getir(const KutuAnahtari& anahtar);
    // Visits the values of an in-memory box in key order without copying
    // them, until the visitor answers false.
    template<typename F>
    void gez(F&& ziyaretci) const
    {
        _degerlerOkunabilir();
        for (const auto& [anahtar, giris] : _dizin)
            if (!ziyaretci(anahtar, giris.deger))
                return;
    }

    // Writes.
    quint32 ekle(const KutuDeger& deger);
    void koy(const KutuAnahtari& anahtar, const KutuDeger& deger);
    void koyHepsi(const QList<QPair<KutuAnahtari, KutuDeger>>& girisler);
    // Moves the value under `eski` to `yeni` in one write, replacing what
    // `yeni` held; a record object stays attached, now under `yeni`. A cut
    // write leaves the value under the old key (or both), never under none.
    void tasi(const KutuAnahtari& eski, const KutuAnahtari& yeni);
    void sil(const KutuAnahtari& anahtar);
    void silHepsi(const QList<KutuAnahtari>& anahtarlar);
    int temizle();
    void sikistir();

    // Releases the files and the lock; later calls fail.
    void kapat();

    // Bookkeeping, readable for tests and benchmarks.
    int eskiCerceveSayisi() const { return _eskiSayisi; }
    qint64 sonrakiAnahtar() const { return _sonrakiAnahtar; }
    qint64 dosyaBoyu() const { return _son; }

private:
    struct Giris {
        KutuDeger deger; // none in an on-demand box
        qint64 ofset = 0;
        quint32 uzunluk = 0;
    };

    Kutu(const QString& klasor, const QString& ad, KutuTuru tur, const AdapterKaydi& adapterler,
         KutuSecenekleri secenekler);
    void _ac();
    void _yukle();
    void _hasarOnar(qint64 ofset, qint64 boy, const QString& sorun);
    void _yaz(const QList<QPair<KutuAnahtari, std::optional<KutuDeger>>>& girisler);
    void _uygula(const KutuAnahtari& anahtar, std::optional<KutuDeger> deger, qint64 ofset, quint32 uzunluk);
    void _bagla(const KutuDeger& deger, const KutuAnahtari& anahtar);
    static void _coz(const KutuDeger& deger);
    void _bagliligiDenetle(const KutuDeger& deger, const KutuAnahtari& anahtar) const;
    void _sikistirmaKurali();
    void _adim(SikistirmaAdimi adim);
    void _acikMi() const;
    void _degerlerOkunabilir() const;
    void _bildir(const QString& mesaj) const;

    QString _klasor;
    QString _ad;
    KutuTuru _tur;
    const AdapterKaydi& _adapterler;
    KutuSecenekleri _secenekler;

    QFile _kilit;
    std::unique_ptr<KutuDosyasi> _dosya;
    std::map<KutuAnahtari, Giris> _dizin;
    qint64 _son = 0;
    int _eskiSayisi = 0;
    qint64 _sonrakiAnahtar = 0;
    bool _acik = false;
    bool _sikistiriliyor = false;
};
