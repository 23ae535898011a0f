#pragma once

#include "engine/state/OdakDonusu.h"

#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QFrame;
class QEventLoop;
class QVBoxLayout;

// Tells when any dialog of the program opened (GUI tests answer from here).
class KatmanBildirici : public QObject
{
    Q_OBJECT
public:
    static KatmanBildirici& inst();
signals:
    void acildi(QWidget* dialog);
};

// A modal dialog drawn inside the window of the navigation context: a dimmed
// barrier over the whole window with a card in the middle (or, as a bottom
// sheet, at the bottom). `calistir` waits in a local event loop until the
// dialog is closed, the way every awaited dialog of the program is modal.
// A click on the barrier closes it without an answer when that is allowed.
// Keys as on any desktop dialog: Enter presses the default button, Escape
// the cancel button (without one, Escape closes it like the barrier); the
// arrows, PgUp, PgDn, Home and End scroll a long text of the card.
// Closing gives the focus back to the control that had it when it opened.
class KatmanDialog : public QWidget
{
    Q_OBJECT
public:
    enum class Tur { orta, alt };

    KatmanDialog(QWidget* baglam, bool barrierDismissible, Tur tur = Tur::orta);
    ~KatmanDialog() override;

    // The card: fill it through its layout.
    QFrame* kart() const { return _kart; }
    QVBoxLayout* icerik() const { return _icerik; }
    void setKartGenisligi(int en) { _kartEn = en; yerlestir(); }
    // Places the card again after its content changed.
    void yerlestir();
    // The button Enter presses; it takes the focus when the dialog opens
    // unless an input field comes first.
    void setVarsayilanButon(QAbstractButton* buton);
    // The button Escape presses.
    void setIptalButonu(QAbstractButton* buton);

    // Shows the dialog and waits; nothing when closed without an answer.
    std::optional<QVariant> calistir();
    // Shows without waiting (the answer comes through `kapandi`).
    void goster();
    void kapat(std::optional<QVariant> sonuc = std::nullopt);

    bool isBarrierDismissible() const { return _dismissible; }
    // Opened by a key, or from a control whose keyboard focus mark showed:
    // the part of the dialog that takes the focus shows its mark too.
    bool isKlavyeIleAcildi() const { return _klavyeIle || _acan.isIsaretli(); }
    // The reason to give the focus inside the dialog with: a keyboard one
    // when it was opened by keyboard, so the focus mark shows.
    Qt::FocusReason odakNedeni() const;
    // The open dialogs, newest last.
    static QList<KatmanDialog*> acikDialoglar();
    static KatmanDialog* ust();

signals:
    void acildi();
    void kapandi(std::optional<QVariant> sonuc);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Tab and Shift+Tab go round the card's controls: what lies under the
    // dialog is out of reach.
    bool focusNextPrevChild(bool ileri) override;

private:
    void _arkaPlaniAl();
    void _odagiVer();
    bool _kaydir(int tus);

    QPointer<QWidget> _pencere;
    QPixmap _arka; // the window under the dialog, dimmed
    bool _arkaBekliyor = false; // a new picture is due after a resize
    QFrame* _kart = nullptr;
    QVBoxLayout* _icerik = nullptr;
    bool _dismissible = true;
    Tur _tur = Tur::orta;
    int _kartEn = 440;
    bool _kapandi = false;
    std::optional<QVariant> _sonuc;
    QEventLoop* _dongu = nullptr;
    QPointer<QAbstractButton> _varsayilan;
    QPointer<QAbstractButton> _iptal;
    // The control that had the focus when the dialog opened: it takes the
    // focus back when the dialog closes, with its ring if it showed one.
    OdakDonusu _acan;
    bool _klavyeIle = false;
};
