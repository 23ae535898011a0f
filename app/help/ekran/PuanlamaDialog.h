#pragma once

#include <QDialog>

#include <optional>

class QPushButton;
class QToolButton;

// The star rating: five whole stars starting at one, and send. Closing it any
// other way answers nothing.
class PuanlamaDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PuanlamaDialog(QWidget* parent = nullptr);

    int puan() const { return _puan; }
    void setPuan(int puan);
    QList<QToolButton*> yildizlar() const { return _yildizlar; }
    QPushButton* gonderDugmesi() const { return _gonder; }

    // Shows the dialog over the current screen; the stars sent, or nothing.
    static std::optional<int> sor();

private:
    int _puan = 1;
    QList<QToolButton*> _yildizlar;
    QPushButton* _gonder;
};
