#pragma once

#include "shell/parts/Ikonlar.h"
#include "shell/parts/MenuEleman.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QHBoxLayout;

// The generic setting rows. Each keeps the user's choice in its own state,
// which starts from the value it is given and changes only through the user.

// The common row: an icon at the start, the title, an optional subtitle, an
// optional part at the end; the whole row is tappable.
class AyarSatiri : public QWidget
{
    Q_OBJECT
public:
    AyarSatiri(const QString& baslik, std::optional<Ikon> ikon = std::nullopt, QWidget* parent = nullptr);
    void setAltBaslik(const std::optional<QString>& metin);
    QString baslik() const;
    std::optional<QString> altBaslik() const;
    void sonaEkle(QWidget* w);

signals:
    void tiklandi();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QHBoxLayout* _satir;
    QLabel* _baslik;
    QLabel* _alt;
};

// A single choice among MenuEleman values (ints); the subtitle shows the
// matching choice's text, or its subtext as a sample. Tap: the radio dialog.
class RadioListAyarWidget : public AyarSatiri
{
    Q_OBJECT
public:
    RadioListAyarWidget(int deger, const QString& baslik, MenuElemanListe secenekler,
                        std::function<void(int)> degisti, std::optional<Ikon> ikon = std::nullopt,
                        bool isOrnek = false, QWidget* parent = nullptr);
    int deger() const { return _deger; }
    // Shows the value in force again, e.g. after the owner refused a choice.
    void setDeger(int deger);
    const MenuElemanListe& secenekler() const { return _secenekler; }
    // The tap: the dialog, then the choice (tests call it with a replaced dialog).
    void sec();

private:
    void _ciz();
    int _deger = -1;
    MenuElemanListe _secenekler;
    std::function<void(int)> _degisti;
    bool _ornek;
};

// A switch drawn like the toolkit's own.
class Anahtar : public QAbstractButton
{
    Q_OBJECT
public:
    explicit Anahtar(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {46, 28}; }

protected:
    void paintEvent(QPaintEvent*) override;
};

class SwitchAyarWidget : public AyarSatiri
{
    Q_OBJECT
public:
    SwitchAyarWidget(bool deger, const QString& baslik, const std::optional<QString>& altBaslik,
                     std::function<void(bool)> degisti, std::optional<Ikon> ikon = std::nullopt,
                     QWidget* parent = nullptr);
    bool deger() const { return _deger; }
    Anahtar* anahtar() const { return _anahtar; }

private:
    bool _deger;
    Anahtar* _anahtar;
    std::function<void(bool)> _degisti;
};

class CheckboxAyarWidget : public QWidget
{
    Q_OBJECT
public:
    CheckboxAyarWidget(bool deger, const QString& baslik, const std::optional<QString>& altBaslik,
                       std::function<void(bool)> degisti, QWidget* parent = nullptr);
    bool deger() const { return _deger; }
    void degistir(bool yeni);

private:
    bool _deger;
    class IsaretSatiri* _satir;
    std::function<void(bool)> _degisti;
};

// A number; tap: the count dialog with the current value preselected.
class TamsayiAyarWidget : public AyarSatiri
{
    Q_OBJECT
public:
    // `etiket` names what is counted in the number dialog ("Desks"); the
    // row's title when empty.
    TamsayiAyarWidget(int deger, const QString& baslik, std::function<void(int)> degisti, QWidget* parent = nullptr,
                      const QString& etiket = {});
    int deger() const { return _deger; }
    void sec();

private:
    int _deger = 0;
    std::function<void(int)> _degisti;
    QString _etiket;
};

// The shared choice rows.
namespace AyarSecenekleri {
MenuElemanListe goruntuKalitesi();
MenuElemanListe gorunurluk();
MenuElemanListe siralamaYonu();
}

RadioListAyarWidget* GoruntuKaliteWidget(int deger, std::function<void(int)> degisti);
RadioListAyarWidget* GorunurlukTypeWidget(int deger, const QString& baslik, std::function<void(int)> degisti);
RadioListAyarWidget* SiralamaYonTypeWidget(int deger, std::function<void(int)> degisti);
