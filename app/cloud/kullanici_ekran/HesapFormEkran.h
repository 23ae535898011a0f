#pragma once

#include "engine/state/Sayfa.h"
#include "shell/parts/FormAlani.h"

#include <QList>
#include <QString>

class HesapFormController;
class QVBoxLayout;

// The frame of the account form screens: the title bar with a back button,
// a titled card holding the form, and optionally the busy overlay.
class HesapFormEkran : public Sayfa
{
    Q_OBJECT
public:
    // The form's fields in order, for tests.
    const QList<FormAlani*>& alanlar() const { return _alanlar; }

protected:
    HesapFormEkran(const QString& ad, const QString& baslik, const QString& kartBasligi,
                   const QList<QWidget*>& eylemler = {});

    // Shows every field's message whenever the controller checks the form.
    void formBagla(HesapFormController* c);
    FormAlani* alanEkle(const QString& etiket, Gozlenebilir<QString>& metin, FormAlani::Kural kural,
                        const FormAlani::Secenekler& s = {});
    void ekle(QWidget* parca);
    // A row with a text button at each end.
    void baglantilar(const QString& bas, std::function<void()> basEylem, const QString& son, std::function<void()> sonEylem);
    void anaDugme(const QString& yazi, std::function<void()> eylem);
    void mesgulBagla(Gozlenebilir<bool>& mesgul);

private:
    QVBoxLayout* _form = nullptr;
    QList<FormAlani*> _alanlar;
};
