#pragma once

#include "foundation/settings/AyarServis.h"
#include "foundation/settings/DilTablosu.h"
#include "foundation/store/DilAyar.h"
#include "foundation/store/Locale.h"
#include "foundation/util/SayiSistemi.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

// A colour set of the light or the dark theme.
struct TemaData {
    QColor anaRenk;
    QColor dolguRengi; // fill of filled input fields and other filled parts
};

enum class TemaModu { sistem, acik, koyu };
enum class Parlaklik { acik, koyu };

// The one object through which screens and services reach the program's
// identity, settings service, colours, language, text direction and numerals.
class GenelAyar
{
public:
    static GenelAyar& inst();

    // Opens the record boxes (a KutuKilitliHatasi reaches the caller when
    // another copy of the program runs), keeps the app table, the colour sets
    // and the restart callback, and makes the settings service.
    void init(DilTablosu* dil, const TemaData& aciktema, const TemaData& koyutema,
              std::function<void()> yenidenBaslat = {});
    bool isInit() const { return _ayarServis != nullptr; }
    // Back to the state at construction (tests).
    void sifirla();

    // Fails before init.
    AyarServis& ayarServis() const;

    int uygulamaId() const { return _uygulamaId; }
    const QString& uygulamaAdi() const { return _uygulamaAdi; }
    const QString& kullanimVideolariUrl() const { return _kullanimVideolariUrl; }
    const QString& androidPaketId() const { return _androidPaketId; }
    const QString& iosAppStoreId() const { return _iosAppStoreId; }
    const TemaData& aciktema() const { return _aciktema; }
    const TemaData& koyutema() const { return _koyutema; }

    // The shared string table, registered by the languages layer.
    DilTablosu* genelDilTablosu() const { return _genelDil; }
    void setGenelDilTablosu(DilTablosu* tablo)
    {
        _genelDil = tablo;
        _yukluDil.reset();
    }
    // The how-to entries, given by the start-up.
    std::function<QVariantList()> kullanimListesi;

    // Language.
    std::optional<Locale> locale() const;
    std::optional<QString> kullanimdakiDilKodu() const;
    void setSistemLocale(const Locale& locale);
    std::shared_ptr<DilAyar> getKayitliDilAyar() const;
    void dilCevirileriniYukle(std::optional<DilAyar> dilAyar = std::nullopt, bool isArayuzuYenidenCiz = true);
    // Starts reading the saved language's tables on a worker thread, ready
    // for the start-up's load.
    void dilCevirileriniOnceOku();
    // Re-reads the numerals choice and loads the tables again without a redraw.
    void dilAyarlariniUygula();
    bool isTurkce() const;

    // Direction and numerals.
    bool isLatinRakam() const { return _isLatinRakam; }
    // The numerals toStringDil writes: Latin while isLatinRakam holds.
    SayiSistemi kullanimdakiSayiSistemi() const;
    Qt::LayoutDirection textDirection() const;
    Qt::Alignment alignmentLeft() const;
    QString toStringDil(const QString& metin) const;
    QString rakamlariDileGoreCevir(const std::optional<QString>& dil, const QString& metin, int sayisSistemiType = 0) const;

    // Theme and switches.
    TemaModu themeMode() const;
    Parlaklik brightness() const;
    const TemaData& tema() const;
    bool isSesAcik() const;
    bool isEkranAlintisi() const;
    // The platform's current brightness (the screen layer installs it).
    void setSistemParlakligiKaynagi(std::function<Parlaklik()> kaynak) { _sistemParlakligi = std::move(kaynak); }

    // Rebuilds every screen; the navigation layer installs how.
    void arayuzuYenidenCiz();
    void setArayuzYenileyici(std::function<void()> yenileyici) { _yenileyici = std::move(yenileyici); }
    // Back to the welcome screen through the restart callback given to init.
    void karsilamaEkraninaGit();

    QString googlePlayUrl() const;
    QString iosAppStoreUrl() const;
    std::optional<QString> getMagazaUrl() const;

    // The support-message event stream (nothing in this program adds events).
    int mesajOlayinaAboneOl(std::function<void(bool)> dinleyici);
    void mesajOlayiAboneligiBitir(int abonelik);
    void mesajOlayiYayinla(bool deger);

private:
    GenelAyar();
    void _varsayilanLocaleUygula();

    std::unique_ptr<AyarServis> _ayarServis;
    DilTablosu* _dil = nullptr;
    DilTablosu* _genelDil = nullptr;
    std::optional<Locale> _sistemLocale;
    // The language the string tables were last filled with, so re-applying
    // the settings does not read them again when it has not changed.
    std::optional<QString> _yukluDil;
    bool _isLatinRakam = true;
    int _uygulamaId = 0;
    QString _uygulamaAdi;
    QString _kullanimVideolariUrl;
    QString _androidPaketId;
    QString _iosAppStoreId;
    TemaData _aciktema;
    TemaData _koyutema;
    std::function<void()> _yenidenBaslat;
    std::function<void()> _yenileyici;
    std::function<Parlaklik()> _sistemParlakligi;
    QMap<int, std::function<void(bool)>> _mesajDinleyicileri;
    int _sonAbonelik = 0;
};
