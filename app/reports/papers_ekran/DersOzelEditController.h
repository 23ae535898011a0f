#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "foundation/entities/DersEntity.h"
#include "reports/papers/DersOzelKagit.h"
#include "shell/parts/SecimGrup.h"

#include <QMetaType>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class SinavKagitlariServis;

// The route argument of the course-special paper editor: the paper to edit
// (the editor works on a copy), its course and the plan's paper store whose
// seats and students the lists come from.
struct DersOzelEditControllerArgument
{
    DersOzelKagit kagit;
    DersEntity ders;
    SinavKagitlariServis* servis = nullptr;
};
Q_DECLARE_METATYPE(DersOzelEditControllerArgument)

// The editor's logic: the name, the classes or students of the course that
// the paper is for, the live count of the selection, and saving.
class DersOzelEditController : public Controller
{
    Q_OBJECT
public:
    DersOzelEditController();
    ~DersOzelEditController() override;

    QString baslik;
    Gozlenebilir<bool> isYukleniyor{false};
    // The editor always edits an existing paper (new ones are made by the store).
    Gozlenebilir<bool> isDuzenleme{true};
    DersOzelKagit kagit;
    Gozlenebilir<QString> adAlani;
    DersEntity ders;
    Gozlenebilir<int> secilenAdet{0};
    QList<SecimGrupPtr> gruplar;

    // Set by the screen (or a test) before the load step.
    std::optional<DersOzelEditControllerArgument> arguman;
    // Whether the form validates (the screen shows the field's message).
    std::function<bool()> formGecerli;
    std::function<void()> formuSifirla;
    // Closes the screen with its answer: the paper, or nothing.
    std::function<void(const QVariant&)> kapat;

    SinavKagitlariServis& servis() const { return *_servis; }

    void initListe();
    void onSecimDegisti();
    void onAdDegisti(const QString& ad);
    void onKaydet();
    void onEkle() { onKaydet(); }
    void onGuncelle() { onKaydet(); }
    void onKapat(bool isTamam = false);

signals:
    // The lists were rebuilt.
    void yenilendi();

protected:
    void yuklendi() override;

private:
    bool _isGecerli();
    SecimGrupPtr _getSinifGrup(const QString& baslik);

    std::unique_ptr<SinavKagitlariServis> _kendiServis;
    SinavKagitlariServis* _servis;
};
