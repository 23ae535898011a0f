/*
 * Builds the student list screen around an OgrenciListeController: filter bar, rows, menu,
 * settings rows and the class renaming dialog. The constructor makes the controller first because
 * the filter bar is bound to its fields, passes both to the base through _kur, and then sets the
 * callbacks with which the controller reaches dialogs, edit screens and Excel. Menu entries lead
 * back to the controller, which does the work on the students.
 */
#include "records/students/OgrenciListeEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "foundation/config/Yapilandirma.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "languages/Dil.h"
#include "records/excel/OgrenciExcel.h"
#include "records/excel_ekran/ExcelEkranlari.h"
#include "records/liste/SinifFiltreCubugu.h"
#include "records/liste/SiralamaWidget.h"
#include "records/students/OgrenciEditEkran.h"
#include "records/students/OgrenciWidget.h"
#include "shell/parts/AyarSatirlari.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/Tema.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Menu entries run once the menu has closed.
template <class F>
void sonra(QObject* baglam, F f)
{
    // The zero timer leaves f to the event loop, after the handling of the menu's own event. With
    // baglam as context, f is dropped if that object is destroyed first.
    QTimer::singleShot(0, baglam, f);
}

} // namespace

OgrenciListeEkran::OgrenciListeEkran()
{
    setAd(QStringLiteral("OgrenciListeEkran"));
    _c = controllerEkle(new OgrenciListeController);

    _filtre = new SinifFiltreCubugu(_c->sinifSecenekleri, _c->sinifFiltre, [this](const AdDeger& a) { _c->sinifSecildi(a); });
    _sinifKutusu = _filtre->kutu();

    Kurulum k;
    k.filtreCubugu = _filtre;
    k.bosParca = _eokulBosParca(DilGenel::inst().itemBulunmuyor(Dil::inst().ogrenci()),
                                QStringLiteral("Öğrencileri E-Okuldan Al"), [this] { _c->eokuldanAl(); });
    _kur(_c, k);

    new Gozlemci(this, [this] {
        // The value itself is not used: reading it is what ties this watcher to ayarSurumu.
        // Without the read, a change through sinifFiltreAyari would not run it again.
        _c->ayarSurumu.deger();
        _filtre->setVisible(_c->ayar.isSinifFiltre());
    });
    _c->sinifDialogu = &OgrenciListeEkran::sinifDialogu;
    _c->excelAktarici = [](std::optional<QList<OgrenciEntity>> liste) {
        return OgrenciExcel::exceleAktar(liste, ExcelEkranlari::baglanti());
    };
    _c->excelAlici = [] { return QtFuture::makeReadyFuture(OgrenciExcel::iceAktar()); };
    // Without a navigator nothing is pushed and cevap is not called.
    _c->ekleEkraniAc = [this](OgrenciListeController::SonucGeriCagir cevap) {
        if (gezgin())
            gezgin()->push(new OgrenciEditEkran, {}, std::move(cevap));
    };
    _c->guncelleEkraniAc = [this](const OgrenciListeController::KayitT& o, OgrenciListeController::SonucGeriCagir cevap) {
        // The argument carries the list's own entity pointer, whereas adding passes an empty
        // argument.
        if (gezgin())
            gezgin()->push(new OgrenciEditEkran, QVariant::fromValue(OgrenciEditControllerArgument{o}), std::move(cevap));
    };
}

QWidget* OgrenciListeEkran::_satirIcerik(const KayitPtr& kayit)
{
    auto o = std::dynamic_pointer_cast<OgrenciEntity>(kayit);
    // A record of another type gets an empty widget, so the caller has a widget to place in either
    // case.
    return o ? static_cast<QWidget*>(new OgrenciWidget(o)) : new QWidget;
}

bool OgrenciListeEkran::_satirIcerikYenile(QWidget* icerik, const KayitPtr& kayit)
{
    auto* w = qobject_cast<OgrenciWidget*>(icerik);
    auto o = std::dynamic_pointer_cast<OgrenciEntity>(kayit);
    // False means the widget was left as it is, because it is no student row or the record is no
    // student.
    if (!w || !o)
        return false;
    w->setOgrenci(std::move(o));
    return true;
}

void OgrenciListeEkran::_menuDoldur(QMenu* menu)
{
    const DilGenel& g = DilGenel::inst();
    // Taken at each filling of the menu, so the icons match the text colour of the palette in
    // force at that time.
    const QColor yazi = palette().color(QPalette::Text);
    // isInit() is asked first, so the language is not read from settings that are not up yet;
    // until then the e-Okul entries are left out.
    if (GenelAyar::inst().isInit() && GenelAyar::inst().isTurkce()) {
        QMenu* eokul = menu->addMenu(QStringLiteral("E-Okul"));
        eokul->addAction(Ikonlar::al(Ikon::kalkanSoru, yazi), QStringLiteral("Gizlilik Politikamız"), this,
                         [this] { sonra(this, [] { eokulGizlilikPolitikasi(); }); });
        eokul->addAction(Ikonlar::al(Ikon::bilgi, yazi), QStringLiteral("E-Okul Şifre Hatırlat"), this, [this] {
            sonra(this, [] {
                // The base address comes from the configuration and is expected without a slash at
                // its end, as the path below brings its own.
                const QString eokul = Yapilandirma::inst().metin(QStringLiteral("eokul.adres"));
                InternetHelper::webSayfasiniAc(eokul + QStringLiteral("/sifrehatirlat.aspx"));
            });
        });
        eokul->addAction(Ikonlar::al(Ikon::bulut, yazi), QStringLiteral("Öğrenci Bilgilerini Al"), this,
                         [this] { sonra(this, [this] { _c->eokuldanAl(); }); });
    }
    QMenu* excel = menu->addMenu(g.itemIslemleri(QStringLiteral("Excel")));
    excel->setObjectName(QStringLiteral("excelMenu"));
    excel->addAction(Ikonlar::al(Ikon::yeniPencere, yazi), g.exceleAktar(), this,
                     [this] { sonra(this, [this] { _c->exceleAktar(); }); });
    // The same command as the export, but with isSablon set, so no student list is passed on.
    excel->addAction(Ikonlar::al(Ikon::dosya, yazi), g.bosSablon(), this,
                     [this] { sonra(this, [this] { _c->exceleAktar(true); }); });
    excel->addAction(Ikonlar::al(Ikon::klasor, yazi), g.exceldenAl(), this,
                     [this] { sonra(this, [this] { _c->exceldenAl(); }); });
    QMenu* diger = menu->addMenu(g.diger());
    diger->addAction(Ikonlar::al(Ikon::yon, yazi), g.itemGuncelle(Dil::inst().sinif()), this,
                     [this] { sonra(this, [this] { _c->siniflariGuncelle(); }); });
}

QList<ParcaFabrikasi> OgrenciListeEkran::_ayarSatirlari()
{
    // The factories can run after this method has returned. They copy this pointer and read the
    // settings when they run, so a row starts with the value of that moment.
    OgrenciListeController* c = _c;
    return {
        [c]() -> QObject* {
            return GorunurlukTypeWidget(c->ayar.sinifFiltre(), Dil::inst().sinifFiltre(),
                                        [c](int v) { c->sinifFiltreAyari(v); });
        },
        [c]() -> QObject* {
            return OgrenciSiralamaWidget(c->ayar.siralamaType(), [c](int v) { c->siralamaTypeAyari(v); });
        },
    };
}

std::optional<QHash<QString, QString>> OgrenciListeEkran::sinifDialogu(const QStringList& siniflar)
{
    const DilGenel& g = DilGenel::inst();
    // The dialog lives on the stack and exec() blocks until it closes, which is why the fields
    // below may write to the local map by reference.
    QDialog d(Gezgin::baglam());
    d.setWindowTitle(g.itemGuncelle(Dil::inst().sinif()));
    auto* y = new QVBoxLayout(&d);
    auto* baslik = new QLabel(g.itemGuncelle(Dil::inst().sinif()), &d);
    baslik->setFont(Tema::yazi(14, QFont::Medium));
    y->addWidget(baslik);
    auto* alan = new QScrollArea(&d);
    alan->setWidgetResizable(true);
    // Its controls take the focus; the frame itself would show none.
    alan->setFocusPolicy(Qt::NoFocus);
    auto* ic = new QWidget;
    auto* form = new QFormLayout(ic);
    QHash<QString, QString> yeniAdlar;
    for (const QString& s : siniflar) {
        // Each class starts out mapped to itself, so a field left alone is answered as 9A to 9A
        // and renames nothing.
        yeniAdlar.insert(s, s);
        auto* alanMetni = new QLineEdit(s, ic);
        alanMetni->setObjectName(s);
        // s is copied and stays the old class text while t changes: typing 10A into the field of
        // 9A ends with yeniAdlar["9A"] holding "10A". The texts are not checked here;
        // sinifYenidenAdlandir does that for the whole map.
        QObject::connect(alanMetni, &QLineEdit::textChanged, &d, [&yeniAdlar, s](const QString& t) { yeniAdlar[s] = t; });
        form->addRow(s, alanMetni);
    }
    // ic was made without a parent; from here the scroll area owns it and deletes it along with
    // the dialog.
    alan->setWidget(ic);
    y->addWidget(alan, 1);
    auto* dugmeler = new QDialogButtonBox(&d);
    // The role, not the label, decides which signal a button raises, and also where the platform's
    // style places it.
    dugmeler->addButton(g.iptal(), QDialogButtonBox::RejectRole);
    dugmeler->addButton(g.guncelle(), QDialogButtonBox::AcceptRole);
    QObject::connect(dugmeler, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(dugmeler, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    y->addWidget(dugmeler);
    d.resize(360, 480);
    // Escape and the window's close button end here too, and what was typed is dropped.
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return yeniAdlar;
}

#include "moc_OgrenciListeEkran.cpp"
