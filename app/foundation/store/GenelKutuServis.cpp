#include "foundation/store/GenelKutuServis.h"

#include <QDateTime>
#include <QStandardPaths>

GenelKutuServis& GenelKutuServis::inst()
{
    static GenelKutuServis servis;
    return servis;
}

GenelKutuServis::GenelKutuServis() { _kayitlariKaydet(); }

void GenelKutuServis::_kayitlariKaydet()
{
    _adapterler.kaydet(std::make_shared<AyarAdapter>());
    _adapterler.kaydet(std::make_shared<LogAdapter>());
    _adapterler.kaydet(std::make_shared<MesajAdapter>());
    _adapterler.kaydet(std::make_shared<SilinenAdapter>());
    _adapterler.kaydet(std::make_shared<CihazAdapter>());
    _adapterler.kaydet(std::make_shared<CihazWebAdapter>());
    _adapterler.kaydet(std::make_shared<KullaniciAdapter>());
    _adapterler.kaydet(std::make_shared<DilAyarAdapter>());
    _adapterler.kaydet(std::make_shared<GosterimAdapter>());
    _adapterler.kaydet(std::make_shared<RaporFontAdapter>());
    _adapterler.kaydet(std::make_shared<MesajDosyaAdapter>());
    _adapterler.kaydet(std::make_shared<OgreticiResimAdapter>());
    _adapterler.kaydet(std::make_shared<GenelDosyaAdapter>());
}

QString GenelKutuServis::kutuKlasoru()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void GenelKutuServis::kutuBaslat() { _klasor = kutuKlasoru(); }

void GenelKutuServis::_olay(const QString& mesaj)
{
    // The log box may not be open yet; its entries are written once it is.
    if (log.isAcik()) {
        log.ekle(std::make_shared<Log>(QDateTime::currentDateTime(), mesaj, QStringLiteral("GenelKutuServis->init")));
        return;
    }
    _bekleyenOlaylar.append(mesaj);
}

std::shared_ptr<Kutu> GenelKutuServis::kutuAc(const QString& ad, KutuTuru tur, bool herYazmadaEsitle)
{
    if (_klasor.isEmpty())
        kutuBaslat();
    KutuSecenekleri secenekler;
    secenekler.herYazmadaEsitle = herYazmadaEsitle;
    secenekler.olayBildir = [this](const QString& mesaj) {
        try {
            _olay(mesaj);
        } catch (...) {
            // Noting a repair must never stop the box that was repaired.
        }
    };
    auto kutu = Kutu::ac(_klasor, ad, tur, _adapterler, std::move(secenekler));
    _kutular.append(kutu);
    return kutu;
}

void GenelKutuServis::_mesajTasimalariniTamamla()
{
    // A sent text moves from its local key to its id's key in two frames,
    // after its id was saved under the local key. A power cut between them
    // leaves it under both keys, where it would show twice, once as unsent
    // and sent again; a cut before the move leaves it under the local key
    // alone. Only that step puts a message id under another key, so such a
    // record is the half-done move, finished here. An unsent text that only
    // looks like a sent one (same text, same second) stays: the user may
    // have written it twice, and its resend is at worst a duplicate.
    Kutu& kutu = mesaj.kutu();
    for (const KutuAnahtari& anahtar : kutu.anahtarlar()) {
        const auto m = mesaj.getir(anahtar);
        const auto id = m ? Mesaj::idAnahtari(m->id) : std::nullopt;
        if (!id || anahtar == KutuAnahtari(*id))
            continue;
        const auto orada = mesaj.getir(*id);
        if (orada && orada->id == m->id)
            kutu.sil(anahtar);
        else if (!orada)
            kutu.tasi(anahtar, *id);
        else
            continue;
        _olay(QStringLiteral("Message %1 was found under the key \"%2\" after an interrupted move; it now sits under its id only")
                  .arg(m->id)
                  .arg(anahtar.toString()));
    }
}

void GenelKutuServis::init()
{
    if (_basladi)
        return;
    _basladi = true;
    try {
        kutuBaslat();
        // Records that identify the device or account, or that the user chose,
        // are synced on every write; the busy boxes rely on the system.
        ayar = TipliKutu<Ayar>(kutuAc(QStringLiteral("ay"), KutuTuru::Bellekte));
        log = TipliKutu<Log>(kutuAc(QStringLiteral("lg"), KutuTuru::Bellekte));
        for (const QString& olay : std::exchange(_bekleyenOlaylar, {}))
            _olay(olay);
        silinen = TipliKutu<Silinen>(kutuAc(QStringLiteral("sl"), KutuTuru::Bellekte));
        cihaz = TipliKutu<Cihaz>(kutuAc(QStringLiteral("ch"), KutuTuru::Bellekte, true));
        cihazWeb = TipliKutu<CihazWeb>(kutuAc(QStringLiteral("chw"), KutuTuru::Bellekte, true));
        kullanici = TipliKutu<Kullanici>(kutuAc(QStringLiteral("kl"), KutuTuru::Bellekte, true));
        dilAyar = TipliKutu<DilAyar>(kutuAc(QStringLiteral("dl"), KutuTuru::Bellekte, true));
        gosterim = TipliKutu<Gosterim>(kutuAc(QStringLiteral("gs"), KutuTuru::Bellekte));
        mesaj = TipliKutu<Mesaj>(kutuAc(QStringLiteral("ms"), KutuTuru::Bellekte));
        _mesajTasimalariniTamamla();
        raporFont = TipliKutu<RaporFont>(kutuAc(QStringLiteral("rf"), KutuTuru::Bellekte, true));
        mesajDosya = TipliKutu<MesajDosya>(kutuAc(QStringLiteral("md"), KutuTuru::Istenince));
        ogreticiResim = TipliKutu<OgreticiResim>(kutuAc(QStringLiteral("ogr"), KutuTuru::Istenince));
        kutuAc(QStringLiteral("gfl"), KutuTuru::Istenince);
    } catch (...) {
        // Leave nothing half open: a later start (or test) begins afresh.
        kapat();
        throw;
    }
    _acik = true;
}

void GenelKutuServis::kapat()
{
    for (const auto& kutu : std::as_const(_kutular))
        kutu->kapat();
    _kutular.clear();
    ayar = {};
    log = {};
    mesaj = {};
    silinen = {};
    cihaz = {};
    cihazWeb = {};
    kullanici = {};
    dilAyar = {};
    gosterim = {};
    raporFont = {};
    mesajDosya = {};
    ogreticiResim = {};
    _bekleyenOlaylar.clear();
    _acik = false;
    _basladi = false;
}
