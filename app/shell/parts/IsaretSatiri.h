#pragma once

#include <QWidget>

#include <optional>

class QLabel;

// A tappable row with a check box or a radio mark at its start, a title and
// an optional second line: the rows of list dialogs, check-box settings and
// selection groups.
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

signals:
    // The user tapped the row (or pressed space on it).
    void tiklandi();
    // The user tapped the mark itself: the new value.
    void isaretDegisti(bool isaretli);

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

    Tur _tur;
    bool _isaretli = false;
    bool _uzerinde = false;
    bool _isaretBasildi = false;
    QLabel* _isaret = nullptr;
    QLabel* _baslik = nullptr;
    QLabel* _alt = nullptr;
    QLabel* _yan = nullptr;
};
