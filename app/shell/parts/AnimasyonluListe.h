#pragma once

#include "shell/parts/AnimasyonluListeState.h"

#include <QWidget>

#include <QPointer>

#include <functional>
#include <optional>

class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

// A list of records whose rows grow in when inserted and shrink away when
// removed, with a part for the empty list on top while it is empty. The
// state (the shown records) is reached by the controller through the key.
class AnimasyonluListe : public QWidget
{
    Q_OBJECT
public:
    using SatirYapici = std::function<QWidget*(const KayitPtr& kayit)>;

    AnimasyonluListe(ListeAnahtari& anahtar, SatirYapici satirYapici,
                     std::optional<QString> kayitAdi = std::nullopt, QWidget* bosParca = nullptr,
                     QWidget* parent = nullptr);
    ~AnimasyonluListe() override;

    AnimasyonluListeState* state() const { return _state; }
    // The row parts on screen, in shown order (tests).
    QList<QWidget*> satirlar() const;
    QWidget* bosParca() const { return _bos; }
    bool isBosGorunur() const;

private:
    QWidget* buildItem(const KayitPtr& kayit);
    void _eklendi(int sira, int sureMs);
    void _kaldirildi(int sira, int sureMs);
    void _hepsi(bool parcali);
    void _parcaCiz(int adet, quint64 nesil);
    void _eskileriSil();
    void _bosGuncelle();
    void _icYap();

    AnimasyonluListeState* _state;
    SatirYapici _yapici;
    QStackedLayout* _katman = nullptr;
    QScrollArea* _alan = nullptr;
    QVBoxLayout* _satirDuzeni = nullptr;
    QWidget* _ic = nullptr; // holder of the rows of the current drawing
    QList<QWidget*> _kaplar; // one holder per shown record
    QWidget* _bos = nullptr;
    QList<QPointer<QWidget>> _silinecekler; // rows of an earlier drawing, deleted in batches
    quint64 _cizimNesli = 0; // a new redraw stops the batches of the last one
    static constexpr int ilkParca = 40;
    static constexpr int sonrakiParca = 60;
};
