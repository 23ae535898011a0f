#pragma once

#include "cloud/mesaj_ekran/MesajController.h"
#include "engine/state/Sayfa.h"

#include <optional>

class Loader;
class MesajListeWidget;
class QLabel;
class QToolButton;
class QMenu;

// The support message screen: the conversation with the support team, the
// input line, the menu (e-mail, fetch all, send the log, send a picture
// unchanged) and the archive of messages read more than a week ago.
class MesajEkran : public Sayfa
{
    Q_OBJECT
public:
    MesajEkran();

    // The one way every caller opens the screen: on the active navigator.
    static MesajEkran* ac(std::optional<MesajControllerArgument> arguman = std::nullopt);

    MesajController* controller() const { return _c; }
    MesajListeWidget* liste() const { return _liste; }
    QLabel* baslik() const { return _baslik; }
    QToolButton* basDugmesi() const { return _bas; }
    QToolButton* kapatDugmesi() const { return _kapatDugmesi; }
    QMenu* menu() const { return _menu; }
    Loader* loader() const { return _loader; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void _basligiGuncelle();
    void _ekraniKapat(bool dugmeyiGoster);

    MesajController* _c;
    MesajListeWidget* _liste;
    QLabel* _baslik;
    QToolButton* _bas;
    QToolButton* _kapatDugmesi;
    QMenu* _menu;
    Loader* _loader;
};
