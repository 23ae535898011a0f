/*
 * Builds the side menu's share and other-apps entries on a common row widget. Each entry decides
 * in its constructor whether it is visible, and acts only when calistir() is called.
 */
#include "help/ekran/SolMenuGirdisi.h"

#include "engine/state/Gezgin.h"
#include "help/ekran/DigerUygulamalarEkran.h"
#include "help/servis/YardimServis.h"
#include "languages/DilGenel.h"
#include "shell/parts/EkranParcalari.h"

#include <QPushButton>
#include <QVBoxLayout>

SolMenuGirdisi::SolMenuGirdisi(Ikon ikon, const QString& yazi, const QString& ad, QWidget* parent) : QWidget(parent)
{
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    _dugme = EkranParcalari::satir(yazi, QString(), this, ikon);
    // The name goes to the inner button, so a search by object name finds the button and not this
    // widget.
    _dugme->setObjectName(ad);
    y->addWidget(_dugme);
}

UygulamayiPaylasWidget::UygulamayiPaylasWidget(QWidget* parent)
    : SolMenuGirdisi(Ikon::paylas, DilGenel::inst().uygulamayiPaylas(), QStringLiteral("uygulamayiPaylas"), parent)
{
    setVisible(!YardimServis::paylasimMetni().isEmpty());
}

void UygulamayiPaylasWidget::calistir()
{
    YardimServis::inst().uygulamayiPaylas();
}

DigerUygulamalarWidget::DigerUygulamalarWidget(QWidget* parent)
    : SolMenuGirdisi(Ikon::dahaFazla, DilGenel::inst().digerUygulamalar(), QStringLiteral("digerUygulamalar"), parent)
{
    setVisible(!DigerUygulamalarEkran::uygulamalar().isEmpty());
}

void DigerUygulamalarWidget::calistir()
{
    // A function installed in the service takes precedence. Otherwise the screen is pushed on the
    // active navigator, and without one nothing happens.
    if (YardimServis::inst().digerUygulamalarAc)
        YardimServis::inst().digerUygulamalarAc();
    else if (Gezgin* g = Gezgin::aktif())
        g->push(new DigerUygulamalarEkran);
}

#include "moc_SolMenuGirdisi.cpp"
