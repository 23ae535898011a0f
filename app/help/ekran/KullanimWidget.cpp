/*
 * Draws a clickable banner with a caption and a close button, and opens KullanimEkran on the
 * active navigator by click or key. Its starting visibility comes from the stored setting. Closing
 * runs in a fixed order: a confirmation, the stored flag, hiding, a notice, then a request to the
 * settings object to redraw the interface.
 */
#include "help/ekran/KullanimWidget.h"

#include "shell/parts/EkranParcalari.h"
#include "shell/parts/Ikonlar.h"
#include "engine/state/Gezgin.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Dialoglar.h"
#include "help/ekran/KullanimEkran.h"
#include "languages/DilGenel.h"
#include "shell/parts/Tema.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

KullanimWidget::KullanimWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("kullanimWidget"));
    setCursor(Qt::PointingHandCursor);
    // Reachable and usable from the keyboard like a button.
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(EkranParcalari::olcekle(QStringLiteral("#kullanimWidget{background:#FB8C00;border:2px solid #4E2A04;border-radius:18px;}"
                                 "QLabel{color:#4E2A04;font-size:16px;font-weight:600;}"
                                 "QToolButton{border:none;}")));
    setFixedHeight(40);
    auto* y = new QHBoxLayout(this);
    // More room on the text's side, which is the reading start.
    if (Tema::sagdanSola())
        y->setContentsMargins(8, 0, 16, 0);
    else
        y->setContentsMargins(16, 0, 8, 0);
    auto* yazi = new QLabel(DilGenel::inst().nasilKullanilir(), this);
    yazi->setAlignment(Tema::bas());
    y->addWidget(yazi, 1);
    auto* kapatDugme = new QToolButton(this);
    kapatDugme->setIcon(Ikonlar::al(Ikon::kapat, QColor(0x4E, 0x2A, 0x04), 16));
    kapatDugme->setIconSize(QSize(16, 16));
    kapatDugme->setToolTip(DilGenel::inst().kapat());
    connect(kapatDugme, &QToolButton::clicked, this, &KullanimWidget::kapat);
    y->addWidget(kapatDugme);
    // Before the settings are ready the banner shows; once they are, the stored choice decides.
    setVisible(!GenelAyar::inst().isInit() || GenelAyar::inst().ayarServis().isNasilKullanilirGoster());
}

// Clicks on the caption arrive here too, because a plain QLabel leaves mouse events to its parent;
// a left click on the close button is taken by the button.
void KullanimWidget::mouseReleaseEvent(QMouseEvent*)
{
    if (Gezgin* g = Gezgin::aktif())
        g->push(new KullanimEkran);
}

void KullanimWidget::keyPressEvent(QKeyEvent* e)
{
    const bool etkinlestir = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // The numeric pad's Enter carries KeypadModifier, so that one flag is masked out; Ctrl+Enter
    // or Shift+Space still falls through to QFrame.
    if (etkinlestir && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        if (Gezgin* g = Gezgin::aktif())
            g->push(new KullanimEkran);
        return;
    }
    QFrame::keyPressEvent(e);
}

void KullanimWidget::kapat()
{
    const DilGenel& g = DilGenel::inst();
    DialogArgumanlari soru;
    soru.baslik = g.uyari();
    soru.mesaj = g.nasilKullanilacaginiOgrenKapat();
    soru.olumsuzYazi = g.iptal();
    soru.olumluYazi = g.simdiKapat();
    soru.ekOnaySayisi = 10;
    if (!Dialoglar::goster(soru))
        return;
    // Reached only after the confirmation, so a cancelled question changes nothing; without ready
    // settings the banner still hides, but no flag is written.
    if (GenelAyar::inst().isInit())
        GenelAyar::inst().ayarServis().setIsNasilKullanilirGoster();
    hide();
    DialogArgumanlari bilgi;
    bilgi.baslik = g.uyari();
    bilgi.mesaj = g.nasilKullanilacaginiOgrenNerede();
    bilgi.olumluYazi = g.tamam();
    Dialoglar::goster(bilgi);
    GenelAyar::inst().arayuzuYenidenCiz();
}

#include "moc_KullanimWidget.cpp"
