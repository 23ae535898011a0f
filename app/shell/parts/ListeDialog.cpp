/*
 * Runs a modal choice over a ListeDialogModel that lives on the stack of getSecilenler while the
 * dialog is open. Row signals go into the model through sec, the model's degisti redraws the
 * marks, and a true answer from sec closes the dialog. How it closed comes back as an optional
 * bool, which the model turns into the resulting selection. A presenter set from outside replaces
 * the screen part but works on the same model.
 */
#include "shell/parts/ListeDialog.h"

#include "foundation/ui/DialogSunucu.h"
#include "shell/parts/DialogParcalari.h"
#include "shell/parts/IsaretSatiri.h"
#include "shell/parts/KatmanDialog.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/Tema.h"
#include "shell/parts/WidgetDialogSunucu.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One presenter for the whole program, empty at first. Empty means ekrandaGoster is used, so
// setting an empty function brings the real dialog back.
ListeDialog::Gosterici& gosterici()
{
    static ListeDialog::Gosterici g;
    return g;
}

std::optional<bool> ekrandaGoster(ListeDialogModel& model)
{
    KatmanDialog d(WidgetDialogSunucu::baglam(), true);
    d.setObjectName(QStringLiteral("listeDialog"));
    auto* baslik = DialogParcalari::baslik(model.baslik);
    baslik->setContentsMargins(24, 22, 24, 10);
    d.icerik()->addWidget(baslik);
    // Keeps three outcomes apart: true and false travel as a QVariant, while no value stays no
    // value and must not turn into false.
    auto kapat = [&d](std::optional<bool> s) { d.kapat(s ? std::optional<QVariant>(*s) : std::nullopt); };
    d.icerik()->addWidget(ListeDialog::icerikYap(model, kapat), 1);

    if (model.butonVar()) {
        QHBoxLayout* butonlar = DialogParcalari::butonSirasi();
        if (model.iptalText) {
            auto* b = DialogParcalari::metinButonu(*model.iptalText);
            b->setObjectName(QStringLiteral("iptalButon"));
            QObject::connect(b, &QPushButton::clicked, &d, [kapat] { kapat(false); });
            butonlar->addWidget(b);
            d.setIptalButonu(b);
        }
        if (model.tamamText) {
            auto* b = DialogParcalari::metinButonu(*model.tamamText);
            b->setObjectName(QStringLiteral("tamamButon"));
            QObject::connect(b, &QPushButton::clicked, &d, [kapat] { kapat(true); });
            butonlar->addWidget(b);
            d.setVarsayilanButon(b);
        }
        d.icerik()->addLayout(butonlar);
    } else {
        d.icerik()->addSpacing(12);
    }
    // The focus starts on the current choice (one choice), else on the
    // first row; the arrows move it, Space or Enter chooses.
    QObject::connect(&d, &KatmanDialog::acildi, &d, [&d, &model] {
        // The rows are found by the object name icerikYap gives them, so the two names must stay
        // the same.
        const auto satirlar = d.findChildren<IsaretSatiri*>(QStringLiteral("secenek"));
        if (satirlar.isEmpty())
            return;
        IsaretSatiri* hedef = satirlar.first();
        // With several choices there is no single current one, so the first row keeps the focus.
        if (!model.isTopluSecim) {
            for (IsaretSatiri* s : satirlar) {
                if (s->isIsaretli()) {
                    hedef = s;
                    break;
                }
            }
        }
        hedef->setFocus(d.odakNedeni());
        if (auto* alan = d.findChild<QScrollArea*>(QStringLiteral("listeIcerik")))
            alan->ensureWidgetVisible(hedef, 0, 4);
    });
    // Blocks until the dialog closes, so the lambdas above may hold d and model by reference.
    const auto sonuc = d.calistir();
    if (!sonuc)
        return std::nullopt;
    return sonuc->toBool();
}

} // namespace

void ListeDialog::setGosterici(Gosterici g)
{
    gosterici() = std::move(g);
}

// The returned widget has no parent, so the caller has to place or delete it. The rows keep a
// reference to the model, which must outlive them.
QWidget* ListeDialog::icerikYap(ListeDialogModel& model, const std::function<void(std::optional<bool>)>& kapat)
{
    auto* alan = new QScrollArea;
    alan->setObjectName(QStringLiteral("listeIcerik"));
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its controls take the focus; the frame itself would show none.
    alan->setFocusPolicy(Qt::NoFocus);
    auto* sutun = new QWidget;
    auto* l = new QVBoxLayout(sutun);
    l->setContentsMargins(8, 0, 8, 0);
    l->setSpacing(0);
    const auto tur = model.isTopluSecim ? IsaretSatiri::Tur::onayKutusu : IsaretSatiri::Tur::radyo;
    QList<IsaretSatiri*> satirlar;
    for (const MenuElemanPtr& e : model.elemanlar) {
        auto* s = new IsaretSatiri(tur, e->baslik, e->aciklama, sutun);
        s->setObjectName(QStringLiteral("secenek"));
        satirlar.append(s);
        l->addWidget(s);
        // The model changes first and redraws the rows through degisti; only then may the dialog
        // close, so the closing answer already includes this choice.
        auto degis = [&model, e, kapat](bool yeni) {
            if (model.sec(e, yeni))
                kapat(true);
        };
        QObject::connect(s, &IsaretSatiri::isaretDegisti, s, degis);
        QObject::connect(s, &IsaretSatiri::tiklandi, s, [&model, e, degis] {
            // A click on a check-box row flips what the model holds, not what the row shows. A
            // radio row can only be chosen, never cleared by a second click.
            degis(model.isTopluSecim ? !model.isSecili(e) : true);
        });
    }
    // An empty list says why, as the lists do.
    if (model.elemanlar.isEmpty() && model.bosMetin)
        l->addWidget(new KayitBulunmuyor(*model.bosMetin, sutun));
    l->addStretch(1);
    // Draw the marks from the model now and after every change.
    auto ciz = [&model, satirlar] {
        // Row i belongs to element i: the loop above adds one row for each element in order, and
        // elemanlar is const.
        for (qsizetype i = 0; i < satirlar.size(); ++i) {
            const MenuElemanPtr& e = model.elemanlar.at(i);
            // A radio list marks only the first selected element, so a pre-selection of A and B
            // shows just A.
            const bool secili = model.isTopluSecim ? model.isSecili(e)
                                                   : (!model.secim().isEmpty() && model.secim().first() == e);
            satirlar.at(i)->setIsaretli(secili);
        }
    };
    ciz();
    QObject::connect(&model, &ListeDialogModel::degisti, sutun, ciz);
    alan->setWidget(sutun);
    // Take the rows' height, up to what the card allows; scroll beyond.
    alan->setMinimumHeight(std::min(sutun->sizeHint().height(), 420));
    return alan;
}

std::optional<MenuElemanListe> ListeDialog::getSecilenler(const QString& baslik, const MenuElemanListe& elemanlar,
                                                          const Secenekler& s)
{
    // Checked before the presenter is picked, so a replaced presenter needs a context as well.
    if (!DialogSunucu::inst().baglamVar())
        throw BaglamYokHatasi();
    ListeDialogModel model(baslik, elemanlar, s.secilmisler, s.iptalText, s.tamamText, s.isTopluSecim,
                           s.isSecimYapilincaKapat);
    // Set before showing, because icerikYap reads it once while building the rows.
    model.bosMetin = s.bosMetin;
    const auto kapanis = gosterici() ? gosterici()(model) : ekrandaGoster(model);
    return model.sonuc(kapanis);
}

MenuElemanPtr ListeDialog::radioDialog(const QString& baslik, const MenuElemanListe& elemanlar,
                                       std::optional<QString> iptalText, bool isSecimYapilincaKapat,
                                       MenuElemanPtr secilmis, std::optional<QString> bosMetin)
{
    Secenekler s;
    // A null secilmis leaves the pre-selection unset, so cancelling gives null. Otherwise
    // cancelling gives secilmis back: opened on B and cancelled, the answer is B.
    if (secilmis)
        s.secilmisler = MenuElemanListe{secilmis};
    s.iptalText = std::move(iptalText);
    s.isSecimYapilincaKapat = isSecimYapilincaKapat;
    s.bosMetin = std::move(bosMetin);
    const auto sonuc = getSecilenler(baslik, elemanlar, s);
    if (!sonuc || sonuc->isEmpty())
        return nullptr;
    return sonuc->first();
}
