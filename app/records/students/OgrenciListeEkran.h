#pragma once

#include "records/liste/KayitListeEkran.h"
#include "records/students/OgrenciListeController.h"

class QComboBox;
class SinifFiltreCubugu;

// All students of the school: class filter, search, sort, delete, class
// renaming, the Excel workbook and the e-Okul entries.
class OgrenciListeEkran : public KayitListeEkran
{
    Q_OBJECT
public:
    OgrenciListeEkran();
    OgrenciListeController* controller() const { return _c; }
    QComboBox* sinifKutusu() const { return _sinifKutusu; }
    SinifFiltreCubugu* filtreCubugu() const { return _filtre; }

    // The renaming dialog: one field per class, filled in with it.
    static std::optional<QHash<QString, QString>> sinifDialogu(const QStringList& siniflar);

protected:
    QWidget* _satirIcerik(const KayitPtr& kayit) override;
    bool _satirIcerikYenile(QWidget* icerik, const KayitPtr& kayit) override;
    void _menuDoldur(QMenu* menu) override;
    QList<ParcaFabrikasi> _ayarSatirlari() override;

private:
    OgrenciListeController* _c;
    QComboBox* _sinifKutusu = nullptr;
    SinifFiltreCubugu* _filtre = nullptr;
};
