#pragma once

#include "help/sistem/OgreticiEntity.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <functional>
#include <optional>

// The one state holder of the overlays the root element draws over every
// screen: the floating message and tutorial buttons and the assistant's edge
// tab. Every change is announced on `durumAkisi`. The screens it opens are
// reached through hooks that the root element sets (tests set their own).
class YuzenDugmeServis : public QObject
{
    Q_OBJECT
public:
    static YuzenDugmeServis& inst();

    // Preference keys of the saved button places.
    static constexpr const char* MESAJ_X = "yuzen_dugme_mesaj_x";
    static constexpr const char* MESAJ_Y = "yuzen_dugme_mesaj_y";
    static constexpr const char* OGRETICI_X = "yuzen_dugme_ogretici_x";
    static constexpr const char* OGRETICI_Y = "yuzen_dugme_ogretici_y";
    static constexpr const char* SES = "assets/_standart/ses/yuzen_dugme.mp3";

    bool asistanGorunur = true;
    bool mesajEkraniAcik = false;
    bool mesajDugmeGorunur = false;
    double mesajEkraniKaydirma = 0;
    std::optional<double> mesajDugmeX = 0;
    std::optional<double> mesajDugmeY = 0;
    bool ogreticilerEkraniAcik = false;
    bool grupOgreticileriEkraniAcik = false;
    bool ogreticiDetayEkraniAcik = false;
    bool ogreticiDugmeGorunur = false;
    std::optional<double> ogreticiDugmeX = 0;
    std::optional<double> ogreticiDugmeY = 0;
    std::optional<OgreticiEntity> sonOgretici;
    int sonOgreticiAdim = 0;

    // The screens the service opens.
    struct Ekranlar
    {
        std::function<void(double kaydirma)> mesajEkrani;
        std::function<void()> ogreticilerEkrani;
        std::function<void(const OgreticiEntity& ogretici, int adim)> ogreticiDetayEkrani;
        // Shows the assistant panel without waiting; `kapandi` runs once it closed.
        std::function<void(std::function<void()> kapandi)> asistanPaneli;
        // Closes the topmost route (the panel's dialog).
        std::function<void()> ustRotayiKapat;
        // The assistant-mode choice (the settings screen's dialog).
        std::function<void()> asistanAyar;
    };
    Ekranlar ekranlar;

    // Reads the four saved places (none where absent); announces nothing.
    void init();
    void durumDegisti();

    void mesajDugmeGoster(bool isSesCal = true);
    void mesajDugmeKapat();
    void mesajDugmeTiklandi();
    void mesajEkraniKaydirildi(double kaydirma) { mesajEkraniKaydirma = kaydirma; }
    void mesajDugmesiSuruklendi(double x, double y);

    void ogreticiDugmeGoster();
    void ogreticiDugmeKapat();
    void ogreticiDugmeTiklandi();
    void ogreticiDugmesiSuruklendi(double x, double y);

    void ogreticiAsistanGoster();
    void showCustomDialog();
    void asistanGoster();
    void asistanKapat();
    void ogreticiAsistanKapat();

    // Whether the edge tab is drawn: the service shows it, no tutorial screen
    // is open and the assistant setting (general setting 22) is 0.
    bool isAsistanSekmesiGorunur(int asistanAyari) const;

    // Where a floating button of kind 1 (message) or 2 (tutorial) stands in a
    // window of this size: its saved place, else 80 left of the right edge
    // and 70 above (1) or below (2) the middle.
    QPointF dugmeYeri(int tur, const QSizeF& pencere) const;
    // Where a button dropped with its corner at `birakilan` ends up: kept
    // 20 from the left and top and 80 from the right and bottom edges.
    static QPointF birakilanYer(const QPointF& birakilan, const QSizeF& pencere);

signals:
    void durumAkisi();

private:
    YuzenDugmeServis() = default;
};
