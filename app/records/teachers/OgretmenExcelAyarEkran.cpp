/*
 * Asks how an Excel timetable is laid out and hands the answer back as the screen's result. The
 * drop-downs write straight into the controller's settings, and the lesson field does so through
 * gunlukDersDegisti. Confirming pops the screen with these settings, while cancelling pops it with
 * false, by which the import tells the two apart.
 */
#include "records/teachers/OgretmenExcelAyarEkran.h"

#include "engine/state/Gezgin.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/liste/AlanKurallari.h"
#include "records/liste/EditBaslikCubugu.h"
#include "records/liste/FormAlani.h"
#include "shell/parts/Cerceve.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The field always shows what was typed, but the setting follows it only partly: an emptied field
// keeps the last number, and text that is no whole number gives 8.
void OgretmenExcelAyarController::gunlukDersDegisti(const QString& metin)
{
    gunlukDersAlani.set(metin);
    if (metin.isEmpty())
        return;
    bool tamam = false;
    const int n = metin.toInt(&tamam);
    ayar.gunlukDersSayisi = tamam ? n : 8;
}

OgretmenExcelAyarEkran::OgretmenExcelAyarEkran()
{
    setAd(QStringLiteral("OgretmenExcelAyarEkran"));
    _c = controllerEkle(new OgretmenExcelAyarController);
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    auto* cubuk = new EditBaslikCubugu([this] {
        if (gezgin())
            gezgin()->pop(false);
    }, [this] { tamam(); });
    cubuk->setBaslik(g.ayarlar());
    cubuk->kaydetDugmesi()->setText(g.tamam());
    y->addWidget(cubuk);

    auto* form = new QWidget;
    auto* fy = new QVBoxLayout(form);
    FormAlani::Secenekler rakam;
    rakam.rakam = true;
    _ders = new FormAlani(d.gunlukDersSayisi(), _c->gunlukDersAlani, AlanKurallari::bos,
                          [this](const QString& t) { _c->gunlukDersDegisti(t); }, rakam, form);
    fy->addWidget(_ders);
    // Makes a labelled drop-down that edits the setting behind alan. The pointer is kept for later
    // choices, so it must lead into the controller's own settings and not into a copy.
    auto kutu = [this, form](const QString& etiket, const QList<AdDeger>& secenekler, int* alan) {
        auto* w = new QWidget(form);
        auto* wy = new QVBoxLayout(w);
        wy->setContentsMargins(0, 0, 0, 0);
        wy->addWidget(new QLabel(etiket, w));
        auto* k = new QComboBox(w);
        for (const AdDeger& a : secenekler)
            k->addItem(a.ad, a.deger);
        // Selects by value, not by position; a value outside the choices leaves the box without a
        // selection.
        k->setCurrentIndex(k->findData(*alan));
        // This signal comes only from the user's choice, so the preselection above writes nothing
        // back.
        connect(k, &QComboBox::activated, this, [k, alan](int i) { *alan = k->itemData(i).toInt(); });
        wy->addWidget(k);
        _kutular.append(k);
        return w;
    };
    // A reference, since the drop-downs keep pointers to its members.
    OgretmenExcelAyar& a = _c->ayar;
    for (const auto& [metin, satir, sutun] : {std::tuple{d.ilkSiradakiOgretmen(), &a.ogretmenSatir, &a.ogretmenSutun},
                                               std::tuple{d.ilkSiradakiDers(), &a.dersSatir, &a.dersSutun}}) {
        fy->addSpacing(30);
        fy->addWidget(new QLabel(metin, form));
        auto* s = new QHBoxLayout;
        s->addWidget(kutu(g.satir(), DataSabitleri::excelSatirAdListe(), satir));
        s->addWidget(kutu(g.sutun(), DataSabitleri::excelSutunAdListe(), sutun));
        fy->addLayout(s);
    }
    y->addWidget(new Cerceve(form, g.itemAyarlari(g.excel())));
    y->addStretch();
}

void OgretmenExcelAyarEkran::tamam()
{
    if (gezgin())
        gezgin()->pop(QVariant::fromValue(_c->ayar));
}
