#include "shell/root/AnaUygulama.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "foundation/settings/GenelAyar.h"
#include "help/ekran/Asistan.h"
#include "help/ekran/EkranYok.h"
#include "help/servis/YuzenDugmeServis.h"

#include <QApplication>
#include <QGuiApplication>

namespace {
AnaUygulama* gecerli = nullptr;

QColor karistir(const QColor& renk, const QColor& zemin, double oran)
{
    return QColor::fromRgbF(renk.redF() * oran + zemin.redF() * (1 - oran), renk.greenF() * oran + zemin.greenF() * (1 - oran),
                            renk.blueF() * oran + zemin.blueF() * (1 - oran));
}
} // namespace

AnaUygulama::AnaUygulama(Gezgin* gezgin, QColor tohum, QObject* parent)
    : QObject(parent), _gezgin(gezgin), _tohum(tohum), _sistemFontu(QApplication::font())
{
    gecerli = this;
    GenelAyar::inst().setArayuzYenileyici([this] { yenidenCiz(); });
    connect(&YuzenDugmeServis::inst(), &YuzenDugmeServis::durumDegisti, this, &AnaUygulama::katmanlariGuncelle);
    // The assistant panel comes with a later part of the program.
    connect(&YuzenDugmeServis::inst(), &YuzenDugmeServis::asistanAcilsin, this, [] { EkranYok::bildir(); });
    // The desktop's own choice shows in the palette it gave the program at start.
    const bool sistemKoyu = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    GenelAyar::inst().setSistemParlakligiKaynagi([sistemKoyu] { return sistemKoyu ? Parlaklik::koyu : Parlaklik::acik; });
}

AnaUygulama::~AnaUygulama()
{
    if (gecerli == this)
        gecerli = nullptr;
}

AnaUygulama* AnaUygulama::inst()
{
    return gecerli;
}

double AnaUygulama::getMetinOlcek(int ayar)
{
    switch (ayar) {
    case 1: return 0.8;
    case 2: return 1.0;
    case 3: return 1.2;
    case 4: return 1.4;
    default: return 1.0;
    }
}

bool AnaUygulama::isKoyu()
{
    return GenelAyar::inst().isInit() && GenelAyar::inst().brightness() == Parlaklik::koyu;
}

QColor AnaUygulama::anaRenk()
{
    return QColor::fromRgba(tohumRengi);
}

QPalette AnaUygulama::palet(bool koyu, bool modern, const QColor& tohum)
{
    QPalette p;
    const QColor beyaz(Qt::white);
    if (koyu) {
        const QColor zemin(0x12, 0x12, 0x16);
        const QColor yuzey(0x1E, 0x1E, 0x24);
        p.setColor(QPalette::Window, zemin);
        p.setColor(QPalette::Base, yuzey);
        p.setColor(QPalette::AlternateBase, zemin.lighter(120));
        p.setColor(QPalette::Button, yuzey);
        p.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xEA));
        p.setColor(QPalette::Text, QColor(0xE6, 0xE6, 0xEA));
        p.setColor(QPalette::ButtonText, QColor(0xE6, 0xE6, 0xEA));
        p.setColor(QPalette::PlaceholderText, QColor(0x99, 0x99, 0xA0));
        p.setColor(QPalette::Highlight, karistir(tohum, beyaz, 0.7));
        p.setColor(QPalette::HighlightedText, beyaz);
        p.setColor(QPalette::ToolTipBase, yuzey);
        p.setColor(QPalette::ToolTipText, beyaz);
        p.setColor(QPalette::Link, karistir(tohum, beyaz, 0.5));
    } else {
        // The page background of both looks; the classic look keeps plain white surfaces.
        const QColor zemin = QColor(0xF5, 0xF4, 0xFB);
        p.setColor(QPalette::Window, zemin);
        p.setColor(QPalette::Base, beyaz);
        p.setColor(QPalette::AlternateBase, modern ? karistir(tohum, beyaz, 0.05) : karistir(tohum, beyaz, 0.1));
        p.setColor(QPalette::Button, modern ? beyaz : karistir(tohum, beyaz, 0.1));
        p.setColor(QPalette::WindowText, QColor(0x1C, 0x1B, 0x1F));
        p.setColor(QPalette::Text, QColor(0x1C, 0x1B, 0x1F));
        p.setColor(QPalette::ButtonText, QColor(0x1C, 0x1B, 0x1F));
        p.setColor(QPalette::PlaceholderText, QColor(0x77, 0x77, 0x80));
        p.setColor(QPalette::Highlight, tohum);
        p.setColor(QPalette::HighlightedText, beyaz);
        p.setColor(QPalette::Link, tohum);
    }
    return p;
}

void AnaUygulama::uygula()
{
    katmanlariGuncelle();
    GenelAyar& ayar = GenelAyar::inst();
    const bool hazir = ayar.isInit();
    const bool modern = !hazir || ayar.ayarServis().isModernTema();
    qApp->setPalette(palet(isKoyu(), modern, _tohum));
    qApp->setLayoutDirection(hazir ? ayar.textDirection() : Qt::LeftToRight);
    QFont font = _sistemFontu;
    const int olcekAyari = hazir ? ayar.ayarServis().metinOlcek() : 0;
    if (olcekAyari != 0 && font.pointSizeF() > 0)
        font.setPointSizeF(_sistemFontu.pointSizeF() * getMetinOlcek(olcekAyari));
    QApplication::setFont(font);
}

void AnaUygulama::yenidenCiz()
{
    uygula();
    katmanlariGuncelle();
    // Every screen that can builds itself again, so texts and sizes follow.
    if (_gezgin) {
        for (Sayfa* sayfa : _gezgin->sayfalar()) {
            if (sayfa->metaObject()->indexOfMethod("yenidenKur()") >= 0)
                QMetaObject::invokeMethod(sayfa, "yenidenKur", Qt::QueuedConnection);
        }
    }
    emit yenidenCizildi();
}

void AnaUygulama::katmanlariGuncelle()
{
    if (!_gezgin)
        return;
    YuzenDugmeServis& d = YuzenDugmeServis::inst();
    d.init();
    const int asistanAyari = GenelAyar::inst().isInit() ? GenelAyar::inst().ayarServis().asistan() : 0;
    const bool goster = d.asistanGoster && !d.ogreticilerEkraniAcik && !d.grupOgreticiEkraniAcik
        && !d.ogreticiDetayEkraniAcik && asistanAyari == 0;
    if (goster && !_asistan) {
        _asistan = new Asistan(_gezgin);
        _asistan->show();
    } else if (!goster && _asistan) {
        delete _asistan;
    }
    if (_asistan)
        static_cast<Asistan*>(_asistan.data())->yerlestir();
}
