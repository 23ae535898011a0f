/*
 * Shows the teacher list and connects its controller to navigation, the edit screen and the Excel
 * functions. The constructor sets these connections as callbacks, so the controller itself opens
 * no screens for adding, editing or closing. The same screen serves for choosing teachers:
 * ogretmenSec opens it with an argument, showEvent passes that on before loading, and the confirm
 * button returns the selection.
 */
#include "records/teachers/OgretmenListeEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/util/SayiExtension.h"
#include "languages/Dil.h"
#include "records/excel/OgretmenExcel.h"
#include "records/excel_ekran/ExcelEkranlari.h"
#include "records/liste/SiralamaWidget.h"
#include "records/teachers/OgretmenEditEkran.h"
#include "shell/parts/EkranParcalari.h"

#include <QLabel>

#include <QHBoxLayout>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

OgretmenListeEkran::OgretmenListeEkran()
{
    setAd(QStringLiteral("OgretmenListeEkran"));
    _c = controllerEkle(new OgretmenListeController);
    _tamam = _eylemDugmesi(Ikon::onay, DilGenel::inst().tamam());
    _tamam->setObjectName(QStringLiteral("tamamDugmesi"));
    connect(_tamam, &QToolButton::clicked, this, [this] { _c->onTopluSecimTamam(); });
    Kurulum k;
    k.ekEylemler = {_tamam};
    _kur(_c, k);
    // Choosing mode is switched on only after loading, so the button's visibility follows the
    // value instead of being set once here.
    new Gozlemci(this, [this] { _tamam->setVisible(_c->isSecim.deger()); });
    // Opened without an argument, the edit screen creates a teacher; the callback below passes the
    // chosen one to change him. In both cases cevap receives the edit screen's result.
    _c->ekleEkraniAc = [this](OgretmenListeController::SonucGeriCagir cevap) {
        if (gezgin())
            gezgin()->push(new OgretmenEditEkran, {}, std::move(cevap));
    };
    _c->guncelleEkraniAc = [this](const OgretmenListeController::KayitT& o, OgretmenListeController::SonucGeriCagir cevap) {
        if (gezgin())
            gezgin()->push(new OgretmenEditEkran, QVariant::fromValue(OgretmenEditControllerArgument{o}), std::move(cevap));
    };
    _c->kapat = EkranParcalari::sonuclaDon(this);
    _c->excelAktarici = [](const QList<OgretmenEntity>& liste) {
        return OgretmenExcel::exceleAktar(liste, ExcelEkranlari::baglanti());
    };
    _c->excelAlici = [] { return OgretmenExcel::iceAktar(ExcelEkranlari::baglanti()); };
}

// The argument has to reach the controller before the base class handles the event, because
// _yuklendiSonrasi reads it to switch on choosing mode. Later show events leave an argument that
// is already set untouched.
void OgretmenListeEkran::showEvent(QShowEvent* e)
{
    if (!_c->arguman && arguman().canConvert<OgretmenListeControllerArgument>())
        _c->arguman = arguman().value<OgretmenListeControllerArgument>();
    KayitListeEkran::showEvent(e);
}

void OgretmenListeEkran::_basDugmesi()
{
    // In choosing mode the close button leaves without handing anything back.
    if (_c->isSecim.sessizDeger()) {
        // Popping without a value makes ogretmenSec answer with nothing, the same as no choice.
        if (gezgin())
            gezgin()->pop();
        return;
    }
    KayitListeEkran::_basDugmesi();
}

// Must agree with _basDugmesi: in choosing mode that button closes the screen, whatever the base
// class would say.
bool OgretmenListeEkran::_basKapatir() const
{
    return _c->isSecim.deger() || KayitListeEkran::_basKapatir();
}

// One row: the name, with classes added for namesakes, and the number of reserve duties in muted
// text. A record of another type gives an empty widget instead of a null pointer.
QWidget* OgretmenListeEkran::_satirIcerik(const KayitPtr& kayit)
{
    auto o = std::dynamic_pointer_cast<OgretmenEntity>(kayit);
    if (!o)
        return new QWidget;
    return _kutucuk(_c->satirAdi(*o), _soluk(ListeExtension::toDizDil(
                                     {Dil::inst().yedekGorev(), SayiExtension::toStringDil(o->getYedekGorevSayisi())})));
}

void OgretmenListeEkran::_menuDoldur(QMenu* menu)
{
    const DilGenel& g = DilGenel::inst();
    const QColor yazi = palette().color(QPalette::Text);
    QMenu* excel = menu->addMenu(g.itemIslemleri(QStringLiteral("Excel")));
    excel->setObjectName(QStringLiteral("excelMenu"));
    // The zero timer starts the command from the event loop, after the menu's own handling has
    // returned, so dialogs and new screens do not open from inside it. With this as context, the
    // call is dropped if the screen is destroyed first. The two actions below do the same.
    excel->addAction(Ikonlar::al(Ikon::yeniPencere, yazi), g.exceleAktar(), this,
                     [this] { QTimer::singleShot(0, this, [this] { _c->exceleAktar(); }); });
    excel->addAction(Ikonlar::al(Ikon::dosya, yazi), g.bosSablon(), this,
                     [this] { QTimer::singleShot(0, this, [this] { _c->exceleAktar(true); }); });
    excel->addAction(Ikonlar::al(Ikon::klasor, yazi), g.exceldenAl(), this,
                     [this] { QTimer::singleShot(0, this, [this] { _c->exceldenAl(); }); });
}

QList<ParcaFabrikasi> OgretmenListeEkran::_ayarSatirlari()
{
    OgretmenListeController* c = _c;
    // The factory runs later, so it captures the controller pointer by value and reads the current
    // sort order only when the row is built.
    return {[c]() -> QObject* {
        return OgretmenSiralamaWidget(c->ayar.siralamaType(), [c](int v) { c->siralamaTypeAyari(v); });
    }};
}

// Answers cevap once per call: at once with nothing when there is no active navigator, otherwise
// when the list closes. A delivered list is not empty, since onTopluSecimTamam refuses to close
// without a selection.
void OgretmenListeController::ogretmenSec(std::function<void(std::optional<QList<OgretmenEntity>>)> cevap)
{
    Gezgin* g = Gezgin::aktif();
    if (!g) {
        cevap(std::nullopt);
        return;
    }
    g->push(new OgretmenListeEkran, QVariant::fromValue(OgretmenListeControllerArgument{true}),
            [cevap](const QVariant& sonuc) {
                if (sonuc.canConvert<QList<OgretmenEntity>>())
                    cevap(sonuc.value<QList<OgretmenEntity>>());
                else
                    cevap(std::nullopt);
            });
}

#include "moc_OgretmenListeEkran.cpp"
