/*
 * Asks the user to pick one value from a list and blocks until the answer is there. An installed
 * replacement function, kept in one static for the whole program, answers first if there is one;
 * otherwise a modal dialog with radio buttons is built for this call.
 */
#include "shell/settings/SecimDialogu.h"

#include "engine/state/Gezgin.h"
#include "languages/DilGenel.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace SecimDialogu {

namespace {
// A function-local static is created on first use, so it does not depend on the order in which
// globals are initialised.
Sorucu& sorucu()
{
    static Sorucu s;
    return s;
}
} // namespace

void setSorucu(Sorucu s)
{
    sorucu() = std::move(s);
}

std::optional<int> sor(const QString& baslik, const QList<AyarSecenegi>& secenekler, int secili)
{
    if (sorucu())
        return sorucu()(baslik, secenekler, secili);
    QDialog dialog(Gezgin::baglam());
    dialog.setWindowTitle(baslik);
    auto* y = new QVBoxLayout(&dialog);
    auto* etiket = new QLabel(baslik, &dialog);
    etiket->setStyleSheet(QStringLiteral("font-size:18px;font-weight:600;"));
    y->addWidget(etiket);
    auto* grup = new QButtonGroup(&dialog);
    // Stays empty unless a choice is clicked, so Cancel, Escape and closing the window all return
    // nothing.
    std::optional<int> sonuc;
    for (const AyarSecenegi& s : secenekler) {
        auto* r = new QRadioButton(s.ornek.isEmpty() ? s.yazi : s.yazi + QStringLiteral("   ") + s.ornek, &dialog);
        // Preselecting does not emit `clicked`, so it cannot close the dialog; clicking the choice
        // already selected does, and returns its value.
        r->setChecked(s.deger == secili);
        grup->addButton(r, s.deger);
        y->addWidget(r);
        // A choice closes the dialog at once, as a single-choice list does.
        QObject::connect(r, &QRadioButton::clicked, &dialog, [&dialog, &sonuc, d = s.deger] {
            sonuc = d;
            dialog.accept();
        });
    }
    auto* kutu = new QDialogButtonBox(&dialog);
    kutu->addButton(DilGenel::inst().iptal(), QDialogButtonBox::RejectRole);
    QObject::connect(kutu, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    y->addWidget(kutu);
    dialog.exec();
    return sonuc;
}

} // namespace SecimDialogu
