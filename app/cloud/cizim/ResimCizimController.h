#pragma once

#include "cloud/cizim/CizimData.h"
#include "cloud/cizim/ImageEditor.h"
#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMetaType>

#include <memory>
#include <optional>

// The drawing screen's route argument: the picture as received (any format
// the image decoder reads).
struct ResimCizimControllerArgument
{
    QByteArray bytes;
};
Q_DECLARE_METATYPE(ResimCizimControllerArgument)

// Drawing on a picture before it goes to the support team: move and zoom or
// draw free-hand strokes in one of 20 colours, then export it as PNG.
class ResimCizimController : public Controller
{
    Q_OBJECT
public:
    ResimCizimController();
    ~ResimCizimController() override;

    // The 20 pen colours: the primary shades of the Material palette, then black.
    static QList<QColor> renkler();

    Gozlenebilir<bool> hareketModu{false};
    Gozlenebilir<bool> hazir{false};
    QColor kalemRengi;
    QList<CizimData> noktalar;
    QByteArray bytes;

    // Set by the screen before the load step.
    std::optional<ResimCizimControllerArgument> arguman;

    ImageEditor* editor() const { return _editor.get(); }

    // Pointer input in the painting's coordinates; nothing in move mode.
    void basildi(const QPointF& konum);
    void suruklendi(const QPointF& konum);
    // `suruklemeVardi`: the press became a drag; a plain tap ends no stroke.
    void birakildi(bool suruklemeVardi);

    // The colour dialog; drawing mode once it has closed.
    void renkSec();
    // What choosing a colour in the dialog does.
    void renkSecildi(const QColor& renk);
    void setHareketModu(bool acik) { hareketModu.set(acik); }
    void cizimleriTemizle();
    // Exports and closes the screen with the PNG bytes (after one turn of the
    // event loop); nothing while the picture is not ready.
    void tamam();
    std::optional<QByteArray> getUint8List() const;

signals:
    // The painting should be drawn again.
    void yenidenCiz();
    // The screen should close with these bytes as its result.
    void bitti(const QByteArray& png);

protected:
    void yuklendi() override;

private:
    void _ekle(const QPointF& konum, bool isSon);

    std::unique_ptr<ImageEditor> _editor;
};
