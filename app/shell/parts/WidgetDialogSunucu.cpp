/*
 * Runs the program's questions as KatmanDialog cards and passes its short messages on to Toast. A
 * question method builds its card on the stack, connects the buttons to kapat() with or without a
 * value, and waits in calistir(); what kapat() was given comes back as a QVariant, and no value
 * becomes nullopt. For a name or a count the checks live in the model, which the field's handlers
 * keep up to date. baglam() supplies the widget that dialogs and toasts belong to.
 */
#include "shell/parts/WidgetDialogSunucu.h"

#include "engine/state/Gezgin.h"
#include "foundation/ui/AdDialogModel.h"
#include "foundation/ui/AdedDialogModel.h"
#include "languages/DilGenel.h"
#include "shell/parts/DialogParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "shell/parts/KatmanDialog.h"
#include "shell/parts/Tema.h"
#include "shell/parts/ToastKatmani.h"

#include <functional>
#include <QApplication>
#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QToolButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Not owned. If the widget is destroyed this turns to null, and baglam() falls back to the
// navigator's context.
QPointer<QWidget> g_baglam;

// The margins belong to this inner column alone: button rows are added to icerik() itself and so
// lie outside them. mesajGoster() reads them back to work out the width of its text.
QVBoxLayout* govde(KatmanDialog* d)
{
    auto* l = new QVBoxLayout;
    l->setContentsMargins(24, 22, 24, 8);
    l->setSpacing(14);
    d->icerik()->addLayout(l);
    return l;
}

// A text field with its label above and the check's message below.
struct GirisAlani
{
    QLineEdit* alan;
    QLabel* hata;
};

// Also sets the spacing of the layout it is given to 6, so callers pass a layout of their own for
// the field and the body keeps its 14.
GirisAlani girisAlani(QVBoxLayout* l, const QString& etiket, const QString& metin)
{
    auto* e = new QLabel(etiket);
    e->setAlignment(Tema::bas());
    e->setFont(Tema::yazi(13, QFont::Medium));
    e->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::soluk().name()));
    l->addWidget(e);
    auto* alan = new QLineEdit(metin);
    alan->setFont(Tema::yazi(16));
    alan->setMinimumHeight(44);
    alan->setClearButtonEnabled(false);
    alan->setAlignment(Tema::bas());
    l->addWidget(alan);
    auto* hata = new QLabel;
    hata->setFont(Tema::yazi(12));
    hata->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::kirmizi().name()));
    hata->setWordWrap(true);
    hata->setAlignment(Tema::bas(Qt::AlignTop));
    hata->setObjectName(QStringLiteral("dogrulamaMesaji"));
    l->addWidget(hata);
    l->setSpacing(6);
    return {alan, hata};
}

// Cancel and OK under an input field: OK and Enter run `onayla`, cancel and
// Escape close without an answer; the field takes the focus once the dialog
// is open.
void girisButonlari(KatmanDialog& d, const GirisAlani& g, const QString& iptalMetni,
                    const std::function<void()>& onayla, const std::function<void()>& acildi)
{
    QHBoxLayout* butonlar = DialogParcalari::butonSirasi();
    auto* iptal = DialogParcalari::metinButonu(iptalMetni);
    iptal->setObjectName(QStringLiteral("iptalButon"));
    auto* tamam = DialogParcalari::metinButonu(DilGenel::inst().tamam());
    tamam->setObjectName(QStringLiteral("tamamButon"));
    butonlar->addWidget(iptal);
    butonlar->addWidget(tamam);
    d.icerik()->addLayout(butonlar);
    QObject::connect(iptal, &QPushButton::clicked, &d, [&d] { d.kapat(); });
    QObject::connect(tamam, &QPushButton::clicked, &d, onayla);
    d.setVarsayilanButon(tamam);
    d.setIptalButonu(iptal);
    QObject::connect(&d, &KatmanDialog::acildi, &d, [g, acildi] {
        // The focus and the selection are set before `acildi` runs, so whoever hears of the opened
        // dialog finds the field ready for typing over.
        g.alan->setFocus();
        g.alan->selectAll();
        acildi();
    });
}

// The message of a dialog: as tall as its text while the card fits the
// window, else it scrolls there and the rest of the card stays in view.
class MesajAlani : public QScrollArea
{
public:
    // `kenarPayi` is the sum of the left and right margins around the area, 24 + 24 = 48 in a body
    // made by govde(). The scroll area takes ownership of `metin`.
    MesajAlani(QLabel* metin, int kenarPayi) : _kenarPayi(kenarPayi)
    {
        setObjectName(QStringLiteral("mesajAlani"));
        // The label follows the width of the view, so its text wraps there instead of running out
        // sideways.
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The dialog scrolls it by keys from its buttons; as a stop of its
        // own it would take Tab and show no focus.
        setFocusPolicy(Qt::NoFocus);
        setWidget(metin);
    }

    QSize sizeHint() const override
    {
        // The text's height at the width the card gives it (the view's own
        // width means nothing before the card is laid out).
        const int en = parentWidget() ? parentWidget()->width() - _kenarPayi : viewport()->width();
        // In a parent 400 wide with margins of 48 the text is measured at 352. A label that does
        // not wrap has no height for a width, so its size hint is used.
        const int boy = widget()->hasHeightForWidth() ? widget()->heightForWidth(en) : widget()->sizeHint().height();
        return {en, boy};
    }
    QSize minimumSizeHint() const override { return {0, std::min(sizeHint().height(), 3 * fontMetrics().height())}; }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QScrollArea::resizeEvent(e);
        // The hint depends on the width, so a new width has the layout ask again; a change of
        // height alone leaves the hint as it was.
        if (e->oldSize().width() != e->size().width())
            updateGeometry();
    }

private:
    int _kenarPayi;
};

} // namespace

// A widget set through setBaglam() goes before the navigator's. The result can be null, which
// baglamVar() reports and toastGoster() checks.
QWidget* WidgetDialogSunucu::baglam()
{
    if (g_baglam)
        return g_baglam;
    return Gezgin::baglam();
}

void WidgetDialogSunucu::setBaglam(QWidget* w)
{
    g_baglam = w;
}

bool WidgetDialogSunucu::baglamVar() const
{
    return baglam() != nullptr;
}

// Returns true or false for the two buttons and nullopt when the dialog closed without an answer,
// so callers can tell a refusal from a dismissal.
std::optional<bool> WidgetDialogSunucu::mesajGoster(const MesajDialogIstegi& istek)
{
    KatmanDialog d(baglam(), istek.barrierDismissible);
    d.setObjectName(QStringLiteral("mesajDialog"));
    QVBoxLayout* l = govde(&d);
    if (!istek.baslik.isEmpty())
        l->addWidget(DialogParcalari::baslik(istek.baslik));
    if (!istek.mesaj.isEmpty()) {
        const QMargins m = l->contentsMargins();
        // Stretch 1 gives the message the body's spare height, while titles and details keep to
        // their own.
        l->addWidget(new MesajAlani(DialogParcalari::metin(istek.mesaj), m.left() + m.right()), 1);
    }
    for (const ParcaFabrikasi& f : istek.detaylar) {
        // An empty factory, or one whose object is not a widget, adds nothing.
        if (auto* w = qobject_cast<QWidget*>(f ? f() : nullptr))
            l->addWidget(w);
    }
    if (!istek.detayNotu.isEmpty())
        l->addWidget(DialogParcalari::metin(istek.detayNotu));

    QHBoxLayout* butonlar = DialogParcalari::butonSirasi();
    if (istek.olumsuzYazi) {
        auto* b = DialogParcalari::metinButonu(*istek.olumsuzYazi);
        b->setObjectName(QStringLiteral("olumsuzButon"));
        const auto eylem = istek.olumsuzEylem;
        // An action takes the place of closing: the dialog then stays open until something closes
        // it, for instance mesajKapat(). Without an action the button answers false.
        QObject::connect(b, &QPushButton::clicked, &d, [&d, eylem] {
            if (eylem)
                eylem();
            else
                d.kapat(false);
        });
        butonlar->addWidget(b);
        d.setIptalButonu(b);
        if (istek.olumsuzVarsayilan)
            d.setVarsayilanButon(b);
    }
    if (istek.olumluYazi) {
        auto* b = DialogParcalari::metinButonu(*istek.olumluYazi);
        b->setObjectName(QStringLiteral("olumluButon"));
        const auto eylem = istek.olumluEylem;
        QObject::connect(b, &QPushButton::clicked, &d, [&d, eylem] {
            if (eylem)
                eylem();
            else
                d.kapat(true);
        });
        butonlar->addWidget(b);
        // The positive button is the default unless the request prefers the negative one and that
        // button exists: with the preference set but no negative text, it is still this one.
        if (!istek.olumsuzVarsayilan || !istek.olumsuzYazi)
            d.setVarsayilanButon(b);
    }
    d.icerik()->addLayout(butonlar);
    connect(&d, &KatmanDialog::acildi, this, [this, &d] { emit dialogAcildi(&d); });
    const auto sonuc = d.calistir();
    if (!sonuc)
        return std::nullopt;
    return sonuc->toBool();
}

// Acts on the topmost KatmanDialog, whichever method opened it, and does nothing when none is
// open. Without a value, a waiting mesajGoster() returns nullopt.
void WidgetDialogSunucu::mesajKapat(std::optional<bool> sonuc)
{
    if (KatmanDialog* d = KatmanDialog::ust())
        d->kapat(sonuc ? std::optional<QVariant>(*sonuc) : std::nullopt);
}

// The model's text follows the field while the user types, so it holds the last input even after a
// cancel.
std::optional<QString> WidgetDialogSunucu::adSor(AdDialogModel& model)
{
    KatmanDialog d(baglam(), true);
    d.setObjectName(QStringLiteral("adDialog"));
    QVBoxLayout* l = govde(&d);
    l->addWidget(DialogParcalari::baslik(model.baslik));
    auto* alanlar = new QVBoxLayout;
    l->addLayout(alanlar);
    const GirisAlani g = girisAlani(alanlar, model.etiket, model.metin);
    auto dogrula = [&model, g] {
        model.metin = g.alan->text();
        g.hata->setText(model.hata().value_or(QString()));
    };
    // The check speaks once the user types, not before.
    QObject::connect(g.alan, &QLineEdit::textChanged, &d, dogrula);

    girisButonlari(
        d, g, model.iptalButonText,
        [&d, &model, dogrula] {
            // Nothing has been checked yet if the user confirms without typing, so the check runs
            // here too. When tamam() gives no name, the dialog stays open with the message in
            // view.
            dogrula();
            if (const auto ad = model.tamam())
                d.kapat(*ad);
        },
        [this, &d] { emit dialogAcildi(&d); });
    const auto sonuc = d.calistir();
    if (!sonuc)
        return std::nullopt;
    return sonuc->toString();
}

std::optional<int> WidgetDialogSunucu::adetSor(AdedDialogModel& model)
{
    KatmanDialog d(baglam(), model.barrierDismissible);
    d.setObjectName(QStringLiteral("adetDialog"));
    QVBoxLayout* l = govde(&d);
    l->addWidget(DialogParcalari::baslik(model.baslik));
    auto* alanlar = new QVBoxLayout;
    l->addLayout(alanlar);
    const GirisAlani g = girisAlani(alanlar, model.etiket, model.metin);
    g.alan->setInputMethodHints(Qt::ImhDigitsOnly);
    auto dogrula = [&model, g] {
        // Only digits reach the field: anything else typed is dropped at once.
        const QString yeni = AdedDialogModel::filtrele(g.alan->text());
        if (yeni != g.alan->text()) {
            // The cursor moves back by the number of characters dropped: "12a3" with the cursor at
            // 3 becomes "123" with the cursor at 3 - (4 - 3) = 2, still after the 2.
            const int imlec = std::max(0, g.alan->cursorPosition() - int(g.alan->text().size() - yeni.size()));
            g.alan->setText(yeni);
            g.alan->setCursorPosition(imlec);
        }
        model.setMetin(yeni);
        // An empty field shows no message, so clearing it to type anew is not marked as an error;
        // whether OK goes through is still up to tamam().
        g.hata->setText(model.metin.isEmpty() ? QString() : model.hata().value_or(QString()));
    };
    // Unlike the name dialog, this one checks before it opens: the starting text is filtered into
    // the model, and an unfit starting number shows its message at once.
    dogrula();
    // textEdited is not emitted by the setText() inside the check, so correcting the field does
    // not start the check again.
    QObject::connect(g.alan, &QLineEdit::textEdited, &d, dogrula);

    girisButonlari(
        d, g, DilGenel::inst().iptal(),
        [&d, &model, dogrula] {
            dogrula();
            if (const auto n = model.tamam())
                d.kapat(*n);
        },
        [this, &d] { emit dialogAcildi(&d); });
    const auto sonuc = d.calistir();
    if (!sonuc)
        return std::nullopt;
    return sonuc->toInt();
}

void WidgetDialogSunucu::toastGoster(const ToastIstegi& istek)
{
    QWidget* b = baglam();
    if (!b)
        return;
    // The toast belongs to the top-level window, so requests from different widgets of one window
    // share a stack. It deletes itself in kapat(). Without a context the request is dropped.
    new Toast(istek, b->window());
}

void WidgetDialogSunucu::toastlariKapat()
{
    Toast::hepsiniKapat();
}

std::optional<QDate> WidgetDialogSunucu::tarihSec(const TarihIstegi& istek)
{
    KatmanDialog d(baglam(), true);
    d.setObjectName(QStringLiteral("tarihDialog"));
    d.setKartGenisligi(420);
    QVBoxLayout* l = govde(&d);
    auto* takvim = new QCalendarWidget;
    takvim->setObjectName(QStringLiteral("takvim"));
    takvim->setGridVisible(false);
    takvim->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    takvim->setMinimumDate(QDateTime::fromSecsSinceEpoch(istek.ilkUtc).date());
    takvim->setMaximumDate(QDateTime::fromSecsSinceEpoch(istek.sonUtc).date());
    // The initial day is the UTC date of the given second.
    takvim->setSelectedDate(QDateTime::fromSecsSinceEpoch(istek.baslangicUtc, Qt::UTC).date());
    takvim->setLocale(QLocale());
    takvim->setLayoutDirection(Tema::yon());
    takvim->setFont(Tema::yazi(15));
    takvim->setStyleSheet(QStringLiteral(
        "QCalendarWidget QWidget#qt_calendar_navigationbar { background: %1; border-radius: 8px; }"
        "QCalendarWidget QToolButton { color: white; background: transparent; font-weight: 600; padding: 6px; }"
        "QCalendarWidget QAbstractItemView { selection-background-color: %1; selection-color: white; }")
                              .arg(Tema::ana().name()));
    takvim->setMinimumHeight(330);
    // Weekends in the body colour; the month arrows drawn like the program's icons.
    QTextCharFormat gunBicimi;
    gunBicimi.setForeground(Tema::yazi());
    takvim->setWeekdayTextFormat(Qt::Saturday, gunBicimi);
    takvim->setWeekdayTextFormat(Qt::Sunday, gunBicimi);
    const bool rtl = Tema::sagdanSola();
    // The arrows are found by the names Qt gives its inner buttons; if one is not found, that
    // button keeps its own icon.
    if (auto* geri = takvim->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"))) {
        QPixmap pm = Ikonlar::pixmap(Ikon::sagOk, Qt::white, 22, geri->devicePixelRatioF());
        // The icon points right, so "previous" is mirrored in a left-to-right layout and left as
        // it is in a right-to-left one; "next" does the opposite.
        geri->setIcon(rtl ? pm : pm.transformed(QTransform().scale(-1, 1)));
    }
    if (auto* ileri = takvim->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"))) {
        QPixmap pm = Ikonlar::pixmap(Ikon::sagOk, Qt::white, 22, ileri->devicePixelRatioF());
        ileri->setIcon(rtl ? pm.transformed(QTransform().scale(-1, 1)) : pm);
    }
    l->addWidget(takvim);
    QHBoxLayout* butonlar = DialogParcalari::butonSirasi();
    auto* iptal = DialogParcalari::metinButonu(istek.iptalYazi);
    auto* tamam = DialogParcalari::metinButonu(istek.tamamYazi);
    iptal->setObjectName(QStringLiteral("iptalButon"));
    tamam->setObjectName(QStringLiteral("tamamButon"));
    butonlar->addWidget(iptal);
    butonlar->addWidget(tamam);
    d.icerik()->addLayout(butonlar);
    QObject::connect(iptal, &QPushButton::clicked, &d, [&d] { d.kapat(); });
    QObject::connect(tamam, &QPushButton::clicked, &d, [&d, takvim] { d.kapat(takvim->selectedDate()); });
    d.setVarsayilanButon(tamam);
    d.setIptalButonu(iptal);
    // A double click or Enter on a day answers with that day directly, without the OK button.
    QObject::connect(takvim, &QCalendarWidget::activated, &d, [&d](QDate gun) { d.kapat(gun); });
    connect(&d, &KatmanDialog::acildi, this, [this, &d] { emit dialogAcildi(&d); });
    const auto sonuc = d.calistir();
    if (!sonuc)
        return std::nullopt;
    return sonuc->toDate();
}

#include "moc_WidgetDialogSunucu.cpp"
