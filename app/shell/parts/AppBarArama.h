#pragma once

#include "engine/state/Gozlenebilir.h"
#include "engine/state/OdakDonusu.h"
#include "shell/parts/AppBarOzel.h"

#include <QPointer>

#include <functional>
#include <optional>

class QLineEdit;
class QShortcut;
class QStackedLayout;

// The top bar of list screens with a search field. While the screen's
// search-open flag is false it is the normal bar; when it turns true the bar
// turns black or white with a back arrow and the search field, which takes
// the focus. Every change of the text after that is reported once; the back
// arrow empties the field (reporting the empty text when it was not empty)
// and clears the flag.
class AppBarArama : public QWidget
{
    Q_OBJECT
public:
    struct Secenekler
    {
        std::optional<QString> ipucu{};
        std::function<void(const QString&)> degisti{};
        QWidget* bas = nullptr;
        QWidget* baslik = nullptr;
        QList<QWidget*> eylemler{};
        std::optional<qreal> koseYaricapi{};
    };

    AppBarArama(Gozlenebilir<bool>& isAramaAcik, const Secenekler& s, QWidget* parent = nullptr);

    QLineEdit* aramaAlani() const { return _alan; }
    QWidget* geriDugmesi() const { return _geri; }
    bool isAramaGorunur() const;
    // The back arrow's work (also Escape in the field).
    void kapat();
    // Ctrl+F on the bar's screen: opens the search as the screen's search
    // button does, or puts the focus back in the open field; false when the
    // screen has no search.
    bool aramayaGit();

    QSize sizeHint() const override { return {QWidget::sizeHint().width(), 56}; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void _ciz();
    void _metinDegisti(const QString& metin);

    Gozlenebilir<bool>& _acik;
    std::function<void(const QString&)> _degisti;
    QStackedLayout* _katman;
    QWidget* _normal;
    QWidget* _arama;
    QLineEdit* _alan;
    QWidget* _geri;
    QString _sonBildirilen;
    OdakDonusu _acan; // had the focus before the search opened
    bool _kurulu = false; // armed
    QShortcut* _bulKisayolu = nullptr;
};
