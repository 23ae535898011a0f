/*
 * Lays out a small form under an app bar and ties its controls to the controller. Input goes one
 * way, from a control to a controller method; the way back runs through Gozlemci callbacks that
 * read the controller's values and write them into the controls. Typing and picking use signals
 * that fire for user input only, so this way back does not start a new round. The boxes are also
 * kept in _kutular, where secimKutusu finds them by field.
 */
#include "records/excel_ekran/OgretmenExcelAyarEkran.h"

#include "engine/state/Gezgin.h"
#include "engine/state/Gozlemci.h"
#include "languages/Dil.h"
#include "languages/DilGenel.h"
#include "records/excel/DataSabitleri.h"
#include "shell/parts/AppBarOzel.h"
#include "shell/parts/Cerceve.h"
#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/Tema.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using Alan = OgretmenExcelAyarController::Alan;

namespace {

// The label starts hidden, and a hidden widget takes no room in its layout, so the form only grows
// once hataGoster has a message to show.
QLabel* hataYazisi(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::kirmizi().name()));
    l->setVisible(false);
    return l;
}

// A missing error empties the label as well as hiding it, so no old message stays behind in it.
void hataGoster(QLabel* l, const std::optional<QString>& hata)
{
    l->setText(hata.value_or(QString()));
    l->setVisible(hata.has_value());
}

} // namespace

OgretmenExcelAyarEkran::OgretmenExcelAyarEkran()
    : _c(controllerEkle(new OgretmenExcelAyarController))
{
    const DilGenel& g = DilGenel::inst();
    const Dil& d = Dil::inst();
    _c->kapat = EkranParcalari::sonuclaDon(this);

    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    AppBarOzel::Secenekler s;
    // The cast result is used at once, so ikonDugmesi has to return a QToolButton here.
    auto* kapatDugme = qobject_cast<QToolButton*>(AppBarOzel::ikonDugmesi(Ikonlar::al(Ikon::kapat, Qt::white), g.kapat()));
    kapatDugme->setObjectName(QStringLiteral("kapatDugmesi"));
    connect(kapatDugme, &QToolButton::clicked, _c, &OgretmenExcelAyarController::iptal);
    s.bas = kapatDugme;
    s.baslik = AppBarOzel::baslikYazisi(g.ayarlar());
    QToolButton* tamam = EkranParcalari::baslikDugmesi(g.tamam(), g.tamam());
    tamam->setObjectName(QStringLiteral("tamamDugmesi"));
    QFont kalin = tamam->font();
    kalin.setBold(true);
    tamam->setFont(kalin);
    connect(tamam, &QToolButton::clicked, _c, &OgretmenExcelAyarController::tamam);
    s.eylemler = {tamam};
    y->addWidget(new AppBarOzel(s, this));

    auto* icerik = new QWidget;
    auto* form = new QVBoxLayout(icerik);
    form->addWidget(new QLabel(d.gunlukDersSayisi()));
    _dersSayisi = new QLineEdit;
    _dersSayisi->setObjectName(QStringLiteral("dersSayisi"));
    // The star also accepts an empty text, so the user can clear the field before typing a new
    // number. The validator restrains typing only; setText below is not checked by it.
    _dersSayisi->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), _dersSayisi));
    form->addWidget(_dersSayisi);
    QLabel* dersSayisiHata = hataYazisi(icerik);
    form->addWidget(dersSayisiHata);
    // textEdited is not sent for setText, so the observer below can fill the field without calling
    // this. The message is worked out here alone, which means a value filled in by the observer
    // brings up no message until the user types.
    connect(_dersSayisi, &QLineEdit::textEdited, _c, [this, dersSayisiHata](const QString& metin) {
        _c->dersSayisiDegisti(metin);
        hataGoster(dersSayisiHata, OgretmenExcelAyarController::dersSayisiHatasi(metin));
    });
    new Gozlemci(_dersSayisi, [this] {
        const QString& metin = _c->dersSayisiMetni.deger();
        // setText moves the cursor to the end. If the user types 3 between the digits of 12 and
        // the controller holds the same 132, skipping the call leaves the cursor after the 3.
        if (_dersSayisi->text() != metin)
            _dersSayisi->setText(metin);
    });

    form->addSpacing(30);
    form->addWidget(new QLabel(d.ilkSiradakiOgretmen()));
    form->addWidget(_secimSatiri(Alan::ogretmenSatir, Alan::ogretmenSutun));
    form->addSpacing(30);
    form->addWidget(new QLabel(d.ilkSiradakiDers()));
    form->addWidget(_secimSatiri(Alan::dersSatir, Alan::dersSutun));

    auto* sayfa = new QWidget;
    auto* sy = new QVBoxLayout(sayfa);
    sy->setContentsMargins(12, 12, 12, 12);
    sy->addWidget(new Cerceve(icerik, g.itemAyarlari(g.excel())));
    sy->addStretch();
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    // Its controls take the focus; the frame itself would show none.
    kaydirma->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes ownership of the page, which is why the page was created without a
    // parent.
    kaydirma->setWidget(sayfa);
    y->addWidget(kaydirma, 1);
}

// Builds two equally wide columns, one per field, each with a label, its box and a hidden error
// line. Each box gets its own observer, which keeps both the selection and the error line up to
// date.
QWidget* OgretmenExcelAyarEkran::_secimSatiri(Alan satir, Alan sutun)
{
    const DilGenel& g = DilGenel::inst();
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (const auto& [alan, etiket] : {std::pair{satir, g.satir()}, std::pair{sutun, g.sutun()}}) {
        auto* parca = new QWidget;
        auto* v = new QVBoxLayout(parca);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(new QLabel(etiket));
        QComboBox* kutu = _secimKutusu(alan);
        v->addWidget(kutu);
        QLabel* hata = hataYazisi(parca);
        v->addWidget(hata);
        new Gozlemci(kutu, [this, alan, kutu, hata] {
            const int deger = [&] {
                // The result is dropped on purpose: the read ties this observer to ayar, while the
                // value itself comes from alanDegeri.
                _c->ayar.deger();
                return _c->alanDegeri(alan);
            }();
            if (kutu->currentIndex() != deger) {
                const QSignalBlocker b(kutu);
                // The stored value serves as a position here, though picking stores the entry's
                // deger, so both lists must number their entries from 0 in order. With 5 entries,
                // 4 selects the last one and 5 or -1 leaves the box without a selection.
                kutu->setCurrentIndex(deger >= 0 && deger < kutu->count() ? deger : -1);
            }
            hataGoster(hata, OgretmenExcelAyarController::secimHatasi(alan, deger));
        });
        h->addWidget(parca, 1);
    }
    return w;
}

QComboBox* OgretmenExcelAyarEkran::_secimKutusu(Alan alan)
{
    // The two row fields share one list; the other fields get the column list.
    const bool isSatir = alan == Alan::ogretmenSatir || alan == Alan::dersSatir;
    const QList<AdDeger>& liste = isSatir ? DataSabitleri::excelSatirAdListe() : DataSabitleri::excelSutunAdListe();
    auto* kutu = new QComboBox;
    for (const AdDeger& a : liste)
        kutu->addItem(a.ad, a.deger);
    // activated comes from the user's choice only, even when the same entry is picked again, and
    // not from setCurrentIndex.
    connect(kutu, &QComboBox::activated, _c, [this, alan, kutu](int i) {
        _c->alanSecildi(alan, kutu->itemData(i).toInt());
    });
    _kutular.append({alan, kutu});
    return kutu;
}

// Gives nullptr for a field that has no box.
QComboBox* OgretmenExcelAyarEkran::secimKutusu(Alan alan) const
{
    for (const auto& [a, kutu] : _kutular)
        if (a == alan)
            return kutu;
    return nullptr;
}

#include "moc_OgretmenExcelAyarEkran.cpp"
