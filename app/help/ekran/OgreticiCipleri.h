#pragma once

#include <QLayout>
#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;

// Chips that flow in rows and wrap onto new lines, each with a title and an
// action on click.
class OgreticiCipleri : public QWidget
{
    Q_OBJECT
public:
    explicit OgreticiCipleri(QWidget* parent = nullptr);
    QPushButton* ekle(const QString& baslik, std::function<void()> eylem);
    QList<QPushButton*> cipler() const;
    // One chip with its look, without an action.
    static QPushButton* cipYap(const QString& baslik, QWidget* parent);
};

// A layout that places its items left to right (right to left in a
// right-to-left screen) and starts a new row when one is full.
class AkisDuzeni : public QLayout
{
public:
    explicit AkisDuzeni(QWidget* parent, int aralik = 6);
    ~AkisDuzeni() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(_ogeler.size()); }
    QLayoutItem* itemAt(int i) const override { return _ogeler.value(i); }
    QLayoutItem* takeAt(int i) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override { return _yerlestir(QRect(0, 0, genislik, 0), true); }
    void setGeometry(const QRect& alan) override;
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;

private:
    int _yerlestir(const QRect& alan, bool sadeceOlc) const;
    QList<QLayoutItem*> _ogeler;
    int _aralik;
};
