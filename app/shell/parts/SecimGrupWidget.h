#pragma once

#include "shell/parts/SecimGrup.h"

#include <QEvent>
#include <QWidget>

#include <functional>

class IsaretSatiri;
class QLabel;
class QVBoxLayout;

// The three screen parts of selection groups. They change the model's flags
// in place, redraw themselves from it and run the callbacks; the only state
// of their own is whether a section is open. By keyboard, Space ticks a row
// (on a section's header its whole section, as a click on its box), Up and
// Down walk the rows, Left and Right (or minus and plus) fold and unfold.

// A flat list: the header row, then one row per item.
class SecimListeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SecimListeWidget(SecimGrupPtr grup, QWidget* parent = nullptr);
    void yenile();
    IsaretSatiri* baslikSatiri() const { return _baslik; }
    QList<IsaretSatiri*> itemSatirlari() const { return _satirlar; }

private:
    SecimGrupPtr _grup;
    IsaretSatiri* _baslik;
    QList<IsaretSatiri*> _satirlar;
};

// An expandable section: the header (tap opens or closes), then the items,
// whose rows are made when it first opens.
class SecimGrupWidget : public QWidget
{
    Q_OBJECT
public:
    SecimGrupWidget(SecimGrupPtr grup, std::function<void()> ekGeriCagir = {}, bool isSonAyrac = false,
                    QWidget* parent = nullptr);
    void yenile();
    bool isAcik() const;
    void setAcik(bool acik);
    IsaretSatiri* baslikSatiri() const { return _baslik; }
    // The item rows; none before the section was first opened.
    QList<IsaretSatiri*> itemSatirlari() const { return _satirlar; }

signals:
    // A change made on screen (after the callbacks ran).
    void degisti();
    // Left on the header of a folded section: the focus goes up a level.
    void ustBasligaGit();

private:
    void _satirlariKur();
    void _degisti();

    SecimGrupPtr _grup;
    std::function<void()> _ek;
    bool _isSonAyrac;
    bool _satirlarKuruldu = false;
    IsaretSatiri* _baslik;
    QLabel* _ok;
    QWidget* _govde;
    QList<IsaretSatiri*> _satirlar;
};

// An expandable section of member groups, each a SecimGrupWidget. The
// members the window shows are made at once and, once shown, the rest in
// batches of a screen in the next turns of the event loop: a section of
// hundreds of groups shows its first screen as soon as one of a few groups
// does.
class SecimGrup2Widget : public QWidget
{
    Q_OBJECT
public:
    explicit SecimGrup2Widget(std::shared_ptr<SecimGrup2> grup, QWidget* parent = nullptr);
    void yenile();
    bool isAcik() const;
    void setAcik(bool acik);
    IsaretSatiri* baslikSatiri() const { return _baslik; }
    // The member parts made so far, in order.
    QList<SecimGrupWidget*> uyeler() const { return _uyeler; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The event that makes the next batch of members.
    static QEvent::Type sonrakiUyelerOlayi();
    // The next batch: a screen of members (the first: what the window shows).
    void _uyeleriYap(bool ilk);
    void _uyeYap(qsizetype i);
    void _sonrakiniIste();
    // The member headers that fill the window (the screen before it shows);
    // for the first batch, the part of it below where the section starts.
    qsizetype _ekranlikUye(bool ilk) const;

    int _uyeYuksekligi = 0;       // a member's header and its rule, once measured
    bool _uyelerYapildi = false;  // the first batch is made
    bool _sonrakiIstendi = false; // a next batch is posted
    std::shared_ptr<SecimGrup2> _grup;
    IsaretSatiri* _baslik;
    QLabel* _ok;
    QWidget* _govde;
    QList<SecimGrupWidget*> _uyeler;
};

// "12 adet": the count in the numerals in use and the word for pieces.
QString secimAdetMetni(qsizetype adet);
