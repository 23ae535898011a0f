#pragma once

#include "languages/ayar/DilDuzenleController.h"

#include <QWidget>

class QLabel;
class QTextEdit;

// One text of the translation editor: its number in the list shown, clear and
// reset, the reference text dimmed and the edited text in a field that grows
// with it. Every change of the field goes straight into the row.
class DilItemWidget : public QWidget
{
    Q_OBJECT
public:
    DilItemWidget(DilEditPtr satir, int sira, QWidget* parent = nullptr);

    const DilEditPtr& satir() const { return _satir; }
    QTextEdit* alan() const { return _alan; }
    bool isUyariGorunur() const;

private:
    // Shows the row's edited text in the field.
    void _ciz();
    void _yukseklikAyarla();

    DilEditPtr _satir;
    QTextEdit* _alan;
    QLabel* _uyari;
    bool _ciziliyor = false;
};
