#pragma once

#include "engine/state/Controller.h"
#include "engine/state/ControllerKayit.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <typeinfo>

class Gezgin;
class QAbstractButton;

// One screen on the navigation stack: a widget page that owns its
// controllers. A screen class derives from Sayfa, builds its widgets and
// binds its controller:
//
//   PlanEkran::PlanEkran() { _c = controllerEkle(new PlanController); ... }
//
// The page runs its controllers' life cycle: `yuklendi` once after the page's
// first frame (the page must be on a visible stack for that), `kapatildi` once
// when it leaves the stack (pop, replace, replace-all) or is deleted.
class Sayfa : public QWidget
{
    Q_OBJECT
public:
    explicit Sayfa(QWidget* parent = nullptr);
    ~Sayfa() override;

    // The route name (logs, Gezgin::popUntil); the class name when not set.
    QString ad() const;
    void setAd(const QString& ad) { _ad = ad; }

    // The argument the page was pushed with (a small ...Argument record or a
    // plain value), invalid when none. Set before the page is shown.
    const QVariant& arguman() const { return _arguman; }
    template <class T>
    T arguman() const
    {
        return _arguman.value<T>();
    }
    void setArguman(const QVariant& arguman) { _arguman = arguman; }

    // Takes ownership of `c`, registers it by its type (and tag) and runs its
    // life cycle with the page.
    template <class T>
    T* controllerEkle(T* c, const QString& etiket = {})
    {
        _controllerEkle(c);
        ControllerKayit::inst().put<T>(c, etiket);
        return c;
    }
    const QList<QPointer<Controller>>& controllerlar() const { return _controllerlar; }

    bool isIlkKareCizildi() const { return _ilkKare; }
    bool isKapatildi() const { return _kapatildi; }

    // The navigator the page is on, or nullptr.
    Gezgin* gezgin() const;

    // The object name of a page's back button, or a property set to true on
    // a back button named otherwise; Escape and Alt+Left press it.
    static constexpr const char* geriDugmesiAdi = "geriDugmesi";
    // A part over the page that holds it while it works (a busy overlay)
    // carries this property set to true: Escape and Alt+Left then do nothing.
    static constexpr const char* geriyiEngellerOzelligi = "geriyiEngeller";
    // A button that closes what is open on the page (the back arrow of an
    // open search) carries this property set to true: while it shows,
    // Escape and Alt+Left press it before going back.
    static constexpr const char* onceKapatirOzelligi = "onceKapatir";
    // The back step of Escape and Alt+Left: the page's back button when it
    // shows one, so that its own checks run (unsaved changes, a selection to
    // leave), else a plain pop.
    virtual void geriGit();
    // The button Enter presses when the focus is on no button: a form's
    // submit or save button.
    void setVarsayilanButon(QAbstractButton* buton);
    QAbstractButton* varsayilanButon() const;
    // Whether Enter on `w` belongs to its page's default button (a form's
    // save): a row that ticks or switches then leaves Enter to it.
    static bool enterVarsayilaninMi(const QWidget* w);
    // The field the user types into first: it takes the focus when the
    // page comes on the stack, and again through ilkAlanaGit (a form
    // emptied for the next record). A first row to choose from (no field to
    // type into) opens `isaretli`, with its focus mark, so that the user
    // sees where the keys act.
    void setIlkAlan(QWidget* alan, bool isaretli = false);
    QWidget* ilkAlan() const { return _ilkAlan.data(); }
    void ilkAlanaGit();

signals:
    // After the first frame, once the controllers' load step ran.
    void yuklendi();
    // When the page left the stack, after its controllers were disposed.
    void kapatildi();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    friend class Gezgin;
    void _controllerEkle(Controller* c);
    void _ilkKareyiBekle();
    void _ilkKareCizildi();
    // Disposes every controller exactly once.
    void _kapat();

    QString _ad;
    QVariant _arguman;
    QList<QPointer<Controller>> _controllerlar;
    QPointer<Gezgin> _gezgin;
    QPointer<QAbstractButton> _varsayilanButon;
    QPointer<QWidget> _ilkAlan;
    bool _ilkAlanIsaretli = false;
    bool _bekliyor = false;
    bool _ilkKare = false;
    bool _kapatildi = false;
};
