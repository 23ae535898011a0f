#pragma once

#include <QWidget>

#include <optional>

class QLabel;

// A tappable row with a check box or a radio mark at its start, a title and
// an optional second line: the rows of list dialogs, check-box settings and
// selection groups. Space taps it; Enter too, except in a form, where Enter
// saves.
class IsaretSatiri : public QWidget
{
    Q_OBJECT
public:
    enum class Tur { onayKutusu, radyo };

    IsaretSatiri(Tur tur, const QString& baslik, const std::optional<QString>& altBaslik = std::nullopt,
                 QWidget* parent = nullptr);

    bool isIsaretli() const { return _isaretli; }
    void setIsaretli(bool isaretli);
    // A text at the row's end (the side text of a selection item).
    void setYanMetin(const QString& metin);
    QString baslik() const;
    void setBaslikFont(const QFont& f);
    void setIcBosluk(int bas, int son);
    // A row of a selection group: Up and Down walk every row of its card,
    // and a section's header (`katlanir`) folds with Left or minus and
    // unfolds with Right or plus (mirrored right to left), while Space ticks
    // or unticks its whole section, as a click on its box does.
    void setSecimSatiri(bool katlanir);

signals:
    // The user tapped the row (or pressed space on it).
    void tiklandi();
    // The user tapped the mark itself: the new value.
    void isaretDegisti(bool isaretli);
    // A selection row asks to fold (false) or unfold (true) its section.
    void katlamaIstendi(bool ac);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void _isaretiCiz();
    bool _secimTusu(QKeyEvent* e);
    void _odakla(IsaretSatiri* s);

    Tur _tur;
    bool _isaretli = false;
    bool _uzerinde = false;
    bool _isaretBasildi = false;
    bool _secimSatiri = false;
    bool _katlanir = false;
    QLabel* _isaret = nullptr;
    QLabel* _baslik = nullptr;
    QLabel* _alt = nullptr;
    QLabel* _yan = nullptr;
};
