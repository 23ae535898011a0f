#pragma once

#include "languages/ekran/DilSatiri.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

// A column of language rows that is rebuilt whenever it is given new rows.
// By keyboard it is one Tab stop, its current row (the language in use when
// it is among the rows, else the first): Up, Down, Home and End make another
// row current, with the focus ring on it; Enter or Space chooses it (the
// row's click); a typed character goes to the screen's search (`yazildi`).
// A rebuild keeps the focus on the same language, or at the same place.
class DilListesi : public QWidget
{
    Q_OBJECT
public:
    using SatirYapici = std::function<DilSatiri*(const DilData& dil, QWidget* parent)>;

    DilListesi(SatirYapici yapici, QWidget* parent = nullptr);
    void doldur(const QList<DilData>& diller, const QString& bosMetin = {});
    QList<DilSatiri*> satirlar() const;
    // The row that takes the focus from Tab, or nullptr when there is none.
    DilSatiri* guncelSatir() const;
    // The row that has the focus or holds the control that has it.
    DilSatiri* odaktakiSatir() const;
    // Gives the focus to the row of `dil` (else the current row); with
    // `isaretli` as the keyboard does, its ring showing. False without rows.
    bool odakla(const std::optional<DilData>& dil = std::nullopt, bool isaretli = true);

signals:
    // A character typed on a row, for the search.
    void yazildi(const QString& metin);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void _guncelYap(DilSatiri* satir);

    SatirYapici _yapici;
    QVBoxLayout* _y;
    std::optional<DilData> _guncel; // the language of the current row
};
