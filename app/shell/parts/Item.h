#pragma once

#include "engine/parts/KaydirmaliSatir.h"

#include <QWidget>

#include <optional>

// The row of every record list, in the classic or the modern look. Both
// slide to reveal the start and end actions (when given). Classic: a flat
// card with a grey border, light green when selected. Modern: a rounded box
// with a soft shadow, a green border and a green check mark when selected.
class Item : public QWidget
{
    Q_OBJECT
public:
    struct Secenekler
    {
        bool secili = false;
        std::optional<QList<KaydirmaEylemi>> basEylemleri{};
        std::optional<QList<KaydirmaEylemi>> sonEylemleri{};
        std::optional<bool> klasik{}; // overrides the look setting
    };

    Item(QWidget* icerik, const Secenekler& s, QWidget* parent = nullptr);
    explicit Item(QWidget* icerik, QWidget* parent = nullptr) : Item(icerik, Secenekler{}, parent) {}

    bool isModern() const { return _modern; }
    bool isSecili() const { return _secili; }
    // The sliding part, or nullptr when the row does not slide.
    KaydirmaliSatir* kaydirma() const { return _kaydirma; }
    QWidget* kutu() const { return _kutu; }
    QWidget* icerik() const { return _icerik; }
    QWidget* onayIsareti() const { return _onay; }

    // A click on the row from the keyboard.
    void tikla() { emit tiklandi(); }

    // Whether a row with this override is drawn in the modern look.
    static bool modernMi(std::optional<bool> klasik);

signals:
    void tiklandi();
    void uzunTiklandi();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void _onayYerlestir();

    bool _modern;
    bool _secili;
    QColor _arka;
    QColor _kenar;
    QWidget* _kutu = nullptr;
    QWidget* _icerik = nullptr;
    KaydirmaliSatir* _kaydirma = nullptr;
    QWidget* _onay = nullptr;
    class QTimer* _uzunBasma = nullptr;
    bool _uzunOldu = false;
};
