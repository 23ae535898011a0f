#pragma once

#include "engine/state/Gozlenebilir.h"
#include "engine/state/Sayfa.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class AppBarArama;
class DilListesi;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The language screens' frame: a title bar with back, the title and its
// actions, and a search whose every change goes to the screen's controller,
// over the screen's body. The search opens in the bar from a search icon, or
// stands as a field under the bar. After a redraw of the app the page builds
// itself again in the texts and direction in use, with the search emptied,
// and a language row that had the focus has it again. A character typed on
// a row goes to the search; Down in the search goes to the first row.
class DilAramaSayfasi : public Sayfa
{
    Q_OBJECT
public:
    AppBarArama* baslikCubugu() const { return _cubuk; }
    // The field under the bar, or nullptr when the search is in the bar.
    QLineEdit* aramaAlani() const { return _alan; }
    QLabel* baslikYazisi() const { return _baslik; }

    Q_INVOKABLE void yenidenKur();

    // The language screens' clickable texts (add, edit, delete, clear, reset).
    static QPushButton* metinDugmesi(const QString& yazi, const QString& ad, const QString& renk = {});

protected:
    struct Arama
    {
        // Given: the bar's search icon opens the search in the bar; not
        // given: the field stands under the bar.
        Gozlenebilir<bool>* isAramaAcik = nullptr;
        std::function<void(const QString&)> degisti;
    };

    // Builds the page; call at the end of the subclass's constructor.
    void kur(Arama arama);

    // The bar's title and the actions before the search icon.
    virtual QString baslikMetni() const = 0;
    virtual QList<QWidget*> eylemler() { return {}; }
    // The widgets under the bar.
    virtual void govdeKur(QVBoxLayout* y) = 0;
    // A scrolling column that fills the rest of `y`; the body's frames go in
    // the layout answered.
    QVBoxLayout* kaydirmaliAlan(QVBoxLayout* y);
    // The list the search filters (Down in the search goes to it): by
    // default the first one.
    virtual DilListesi* aramaListesi() const;

    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void _kur();
    void _aramayaYaz(DilListesi* liste, const QString& metin);
    QLineEdit* _aramaAlani() const;

    Arama _arama;
    Gozlenebilir<bool> _barKapali{false};
    AppBarArama* _cubuk = nullptr;
    QLabel* _baslik = nullptr;
    QLineEdit* _alan = nullptr;
    QPointer<DilListesi> _yazilanListe; // the search was opened by typing on it
};
