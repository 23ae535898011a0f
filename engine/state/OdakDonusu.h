#pragma once

#include <QPointer>
#include <QWidget>

// The control that opened something (a screen, a dialog, a panel), taken
// when it opens, so that the focus goes back to it when that closes. A
// control whose keyboard focus mark showed gets it back with its mark: the
// keyboard user sees where he is again, the mouse user sees no ring.
//
//   const OdakDonusu donus = OdakDonusu::simdiki();   // as the panel opens
//   ...
//   donus.ver();                                      // once it closed
class OdakDonusu
{
public:
    // A control whose focus mark shows carries this property set to true
    // (set by the part that draws the mark).
    static constexpr const char* isaretOzelligi = "odakIsaretiGorunur";

    OdakDonusu() = default;
    // The control that has the focus now, when `icinde` is null or holds it.
    // A control with a name that is made anew in `icinde` (a page built
    // again in another language) is found again by its name and class.
    static OdakDonusu simdiki(const QWidget* icinde = nullptr);

    // A return to this control, with its mark when it shows one now.
    static OdakDonusu kontrole(QWidget* hedef);

    // The same return to another control (one made anew in place of the
    // one that opened it).
    OdakDonusu yerine(QWidget* hedef) const;

    QWidget* hedef() const { return _bul(); }
    bool isIsaretli() const { return _isaretli; }
    // The control is still there and can take the focus.
    bool isVerilebilir() const;
    // Gives it the focus (again, when it has it already, so that its mark
    // shows); false when it cannot take it.
    bool ver() const;

private:
    QWidget* _bul() const;

    QPointer<QWidget> _hedef;
    QPointer<const QWidget> _kok;
    QString _ad;
    const char* _sinif = nullptr;
    bool _isaretli = false;
};
