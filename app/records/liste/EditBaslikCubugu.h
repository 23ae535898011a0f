#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

// The title bar of the record edit screens: a close button, the title and a
// bold white save button (and any further actions after it).
class EditBaslikCubugu : public QWidget
{
    Q_OBJECT
public:
    EditBaslikCubugu(std::function<void()> kapat, std::function<void()> kaydet, QList<QWidget*> ekEylemler = {},
                     QWidget* parent = nullptr);
    void setBaslik(const QString& baslik);
    QLabel* baslik() const { return _baslik; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QToolButton* kapatDugmesi() const { return _kapat; }

private:
    QToolButton* _kapat;
    QLabel* _baslik;
    QPushButton* _kaydet;
};
