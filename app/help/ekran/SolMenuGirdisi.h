#pragma once

#include "shell/parts/Ikonlar.h"

#include <QWidget>

class QPushButton;

// One entry of the side menu: a row with its icon and text. The side menu
// closes itself and then runs `calistir`.
class SolMenuGirdisi : public QWidget
{
    Q_OBJECT
public:
    QPushButton* dugme() const { return _dugme; }
    virtual void calistir() = 0;

protected:
    SolMenuGirdisi(Ikon ikon, const QString& yazi, const QString& ad, QWidget* parent);

private:
    QPushButton* _dugme;
};

// The share entry: hands the program's store addresses to the share
// function; hidden when no store id is configured.
class UygulamayiPaylasWidget : public SolMenuGirdisi
{
    Q_OBJECT
public:
    explicit UygulamayiPaylasWidget(QWidget* parent = nullptr);
    void calistir() override;
};

// The other-apps entry: opens the maker's other programs; hidden when none
// has an address.
class DigerUygulamalarWidget : public SolMenuGirdisi
{
    Q_OBJECT
public:
    explicit DigerUygulamalarWidget(QWidget* parent = nullptr);
    void calistir() override;
};
