/*
 * Draws the controller's course groups grade by grade: a title, the number of courses, then one
 * selection widget for each. Every derslerSinyali discards the body and builds it again from
 * dersGruplari, so a mark changed by the controller shows up without any widget being updated in
 * place. Pointers into the body do not outlive a rebuild.
 */
#include "plans/edit/DerslerWidget.h"

#include "foundation/util/SayiExtension.h"
#include "languages/Dil.h"
#include "plans/edit/PlanEditController.h"
#include "shell/parts/KayitBulunmuyor.h"
#include "shell/parts/SecimGrupWidget.h"
#include "shell/parts/Tema.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

DerslerWidget::DerslerWidget(PlanEditController* c, QWidget* parent) : KaydirmaliSayfa(parent), _c(c)
{
    connect(_c, &PlanEditController::derslerSinyali, this, &DerslerWidget::yenile);
    yenile();
}

void DerslerWidget::yenile()
{
    QVBoxLayout* y = _yeniGovde();
    QWidget* govde = y->parentWidget();
    const Dil& d = Dil::inst();
    // A school without courses has nothing to choose: the page says where they are added.
    if (_c->dersGruplari.empty()) {
        // The stretch factor lets the notice fill the page, so this path needs no closing stretch.
        y->addWidget(new KayitBulunmuyor(d.dersYokDersEkleyin(), govde), 1);
        return;
    }
    int kalan = int(_c->dersGruplari.size());
    for (const auto& [sinif, gruplar] : _c->dersGruplari) {
        auto* baslik = new QLabel(SayiExtension::toInciDil(sinif, d.adetinciSinif()), govde);
        baslik->setFont(Tema::yazi(18, QFont::Medium));
        y->addWidget(baslik);
        auto* alt = new QLabel(SayiExtension::toAdetDil(gruplar.size(), d.adetDers(), d.adetDersCogul()), govde);
        alt->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::soluk().name()));
        y->addWidget(alt);
        for (const auto& g : gruplar)
            y->addWidget(new SecimGrup2Widget(g, govde));
        // kalan counts the grades still to come: with three grades the line is drawn after the
        // first and second, not the third.
        if (--kalan > 0) {
            auto* ayrac = new QFrame(govde);
            ayrac->setFixedHeight(1);
            ayrac->setStyleSheet(QStringLiteral("background:%1;").arg(Tema::bolucu().name()));
            y->addWidget(ayrac);
        }
    }
    y->addStretch();
}

#include "moc_DerslerWidget.cpp"
