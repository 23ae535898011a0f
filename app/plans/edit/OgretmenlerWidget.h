#pragma once

#include <QWidget>

class Adaslar;
class KayitBulunmuyor;
class PlanEditController;
class QListWidget;
class QPushButton;
class QToolButton;
struct OgretmenData;

// The proctors page: the add button and the placement menu over the rows of
// the proctor list, which can be dragged into a new order; a click on a row
// opens the duty dialog that swaps halls with another row.
class OgretmenlerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OgretmenlerWidget(PlanEditController* c, QWidget* parent = nullptr);
    QListWidget* liste() const { return _liste; }
    // Why no teacher can be chosen; shown while the school has none.
    KayitBulunmuyor* ogretmenYok() const { return _ogretmenYok; }
    QPushButton* ekleDugmesi() const { return _ekle; }
    QToolButton* menuDugmesi() const { return _menu; }
    void yenile();
    void gorevSecimDialog(int satir);

    // One proctor tile, its teacher named among `adaslar`; `tam` adds the
    // status icon.
    static QWidget* kutucuk(const OgretmenData& d, const Adaslar& adaslar, bool tam);

private:
    PlanEditController* _c;
    QListWidget* _liste;
    KayitBulunmuyor* _ogretmenYok;
    QPushButton* _ekle;
    QToolButton* _menu;
    bool _yeniden = false;
};
