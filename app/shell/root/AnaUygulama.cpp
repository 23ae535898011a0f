#include "shell/root/AnaUygulama.h"

#include "cloud/cizim/ResimCizimEkran.h"
#include "cloud/mesaj/MesajServis.h"
#include "cloud/mesaj_ekran/MesajEkran.h"
#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "foundation/settings/GenelAyar.h"
#include "help/ekran/Asistan.h"
#include "help/ekran/OgreticiAsistanWidget.h"
#include "help/ekran/OgreticiDetayController.h"
#include "help/ekran/OgreticiEkranlari.h"
#include "help/ekran/YuzenDugme.h"
#include "help/servis/DistanKaydirmaListener.h"
#include "help/servis/OgreticiDosya.h"
#include "help/servis/YardimServis.h"
#include "help/servis/YuzenDugmeServis.h"
#include "shell/settings/AsistanAyarWidget.h"
#include "shell/parts/Tema.h"
#include "shell/root/EkranAlintisiDinleyici.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWindow>

namespace {
AnaUygulama* gecerli = nullptr;
} // namespace

AnaUygulama::AnaUygulama(Gezgin* gezgin, QColor tohum, QObject* parent)
    : QObject(parent), _gezgin(gezgin), _tohum(tohum), _sistemFontu(QApplication::font())
{
    gecerli = this;
    GenelAyar::inst().setArayuzYenileyici([this] { yenidenCiz(); });
    connect(&YuzenDugmeServis::inst(), &YuzenDugmeServis::durumAkisi, this, &AnaUygulama::katmanlariGuncelle);
    _ekranlariBagla();
    qApp->installEventFilter(this);
    qApp->installEventFilter(new EkranAlintisiDinleyici(gezgin, this));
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

namespace {

// The locale the program resolves from the desktop's: its language, script
// and country; the plain "C" locale of a bare system reads as English.
Locale masaustuLocale()
{
    const QLocale sistem = QLocale::system();
    if (sistem.language() == QLocale::C || sistem.language() == QLocale::AnyLanguage)
        return Locale(QStringLiteral("en"));
    std::optional<QString> ulke;
    if (sistem.territory() != QLocale::AnyTerritory)
        ulke = QLocale::territoryToCode(sistem.territory());
    std::optional<QString> yazi;
    if (sistem.script() != QLocale::AnyScript)
        yazi = QLocale::scriptToCode(sistem.script());
    return Locale(QLocale::languageToCode(sistem.language()), ulke, yazi);
}

} // namespace

void AnaUygulama::uygula()
{
    katmanlariGuncelle();
    GenelAyar& ayar = GenelAyar::inst();
    const bool hazir = ayar.isInit();
    // Locale resolution of the root element: the first one is remembered as
    // the system's, every later one (each redraw) applies the language
    // settings again, so numerals and direction follow the settings rows.
    if (hazir)
        ayar.setSistemLocale(masaustuLocale());
    // One palette for the whole program: the UI kit's, whose colours its
    // parts also paint with.
    Tema::paletiUygula();
    QFont font = _sistemFontu;
    const int olcekAyari = hazir ? ayar.ayarServis().metinOlcek() : 0;
    if (olcekAyari != 0 && font.pointSizeF() > 0)
        font.setPointSizeF(_sistemFontu.pointSizeF() * getMetinOlcek(olcekAyari));
    // The usual sans fallbacks lack some Urdu and Pashto letters (ہ, ې), which
    // then come from another font and break the word's joining; an Arabic-script
    // font right after the system's keeps each word in one font. Only for these
    // languages, as the font's taller lines would change every other layout.
    // An absent font is skipped.
    const std::optional<QString> dil = hazir ? ayar.kullanimdakiDilKodu() : std::nullopt;
    if (dil == QStringLiteral("ur") || dil == QStringLiteral("ps"))
        font.setFamilies({_sistemFontu.family(), QStringLiteral("Noto Sans Arabic")});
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

void AnaUygulama::_ekranlariBagla()
{
    YuzenDugmeServis::Ekranlar& e = YuzenDugmeServis::inst().ekranlar;
    e.mesajEkrani = [](double kaydirma) { MesajEkran::ac(MesajControllerArgument{kaydirma}); };
    // The about screen's "write to us" and a low rating open the same screen.
    YardimServis::inst().mesajEkraniAc = [] { MesajEkran::ac(); };
    MesajServis::inst().setResimCizici([](const QByteArray& bytes) { return ResimCizimEkran::ac(bytes); });
    MesajControllerBase::setOgreticiAcici([](const DosyaData& d) {
        const auto dosya = OgreticiDosya::getFromDosyaData(d);
        if (!dosya)
            return false;
        OgreticiDetayController::ogreticiyiAc(*dosya, [](const OgreticiEntity& o, std::function<void()> kapandi) {
            OgreticiEkranlari::detayEkraniAc(o, 0, std::move(kapandi));
        });
        return true;
    });
    e.ogreticilerEkrani = [] { OgreticiEkranlari::ogreticilerEkraniAc(); };
    e.ogreticiDetayEkrani = [](const OgreticiEntity& o, int adim) { OgreticiEkranlari::detayEkraniAc(o, adim); };
    e.asistanPaneli = [](std::function<void()> kapandi) { OgreticiAsistanKatmani::ac(std::move(kapandi)); };
    e.ustRotayiKapat = [] { OgreticiAsistanKatmani::kapat(); };
    e.asistanAyar = [] { AsistanAyarWidget::ayarDialog(); };
}

bool AnaUygulama::eventFilter(QObject* nesne, QEvent* olay)
{
    // The edge swipe that opens the assistant, while it is kept outside the
    // screen (general setting 22 = 1): every drag move over the window, with
    // any button held or a finger on the screen.
    const QEvent::Type tur = olay->type();
    if ((tur != QEvent::MouseMove && tur != QEvent::TouchUpdate) || !_gezgin || !GenelAyar::inst().isInit()
        || GenelAyar::inst().ayarServis().asistan() != 1)
        return QObject::eventFilter(nesne, olay);
    QWidget* pencere = _gezgin->window();
    auto* w = qobject_cast<QWidget*>(nesne);
    const bool bizim = (pencere->windowHandle() && nesne == pencere->windowHandle()) || (w && w->window() == pencere);
    if (!bizim)
        return QObject::eventFilter(nesne, olay);
    QPointF nerede;
    if (tur == QEvent::MouseMove) {
        auto* fare = static_cast<QMouseEvent*>(olay);
        if (fare->buttons() == Qt::NoButton)
            return QObject::eventFilter(nesne, olay);
        nerede = fare->globalPosition();
    } else {
        auto* dokunma = static_cast<QTouchEvent*>(olay);
        if (dokunma->points().isEmpty())
            return QObject::eventFilter(nesne, olay);
        nerede = dokunma->points().first().globalPosition();
    }
    // One move reaches the window and then each widget it passes through (a
    // finger's also as the mouse move made of it): it counts once.
    const auto* girdi = static_cast<QInputEvent*>(olay);
    const std::pair<quint64, QPointF> hareket{girdi->timestamp(), nerede};
    if (hareket == _sonHareket)
        return QObject::eventFilter(nesne, olay);
    _sonHareket = hareket;
    const QPointF yer = pencere->mapFromGlobal(nerede);
    if (DistanKaydirmaListener::isIkiParmakKaydirildi({qint64(girdi->timestamp()), yer}, pencere->width())) {
        YuzenDugmeServis::inst().init();
        YuzenDugmeServis::inst().ogreticiAsistanGoster();
    }
    return QObject::eventFilter(nesne, olay);
}

void AnaUygulama::katmanlariGuncelle()
{
    if (!_gezgin)
        return;
    YuzenDugmeServis& d = YuzenDugmeServis::inst();
    d.init();
    // The floating buttons, below the edge tab.
    auto dugme = [this](QPointer<QWidget>& yer, int tur, bool goster) {
        if (goster && !yer) {
            auto* b = new YuzenDugme(tur, _gezgin);
            yer = b;
            connect(_gezgin, &Gezgin::degisti, b, &YuzenDugme::yerlestir);
            b->show();
        } else if (!goster && yer) {
            // It may be the button whose click hid it.
            yer->hide();
            yer->deleteLater();
            yer = nullptr;
        }
        if (yer)
            static_cast<YuzenDugme*>(yer.data())->yerlestir();
    };
    dugme(_mesajDugme, 1, d.mesajDugmeGorunur);
    dugme(_ogreticiDugme, 2, d.ogreticiDugmeGorunur);
    const int asistanAyari = GenelAyar::inst().isInit() ? GenelAyar::inst().ayarServis().asistan() : 0;
    const bool goster = d.isAsistanSekmesiGorunur(asistanAyari);
    if (goster && !_asistan) {
        auto* asistan = new Asistan(_gezgin);
        _asistan = asistan;
        // A screen shown by the stack comes up above the tab: raise it again.
        connect(_gezgin, &Gezgin::degisti, asistan, &Asistan::yerlestir);
        asistan->show();
    } else if (!goster && _asistan) {
        _asistan->hide();
        _asistan->deleteLater();
        _asistan = nullptr;
    }
    if (_asistan)
        static_cast<Asistan*>(_asistan.data())->yerlestir();
}

#include "moc_AnaUygulama.cpp"
