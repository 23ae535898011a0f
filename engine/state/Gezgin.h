#pragma once

#include "engine/state/OdakDonusu.h"
#include "engine/state/SnackBar.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QVariant>
#include <QWidget>

#include <functional>

class QStackedLayout;
class Sayfa;

// The navigation stack: one widget that shows the top page of a stack of
// Sayfa pages, with snack bars drawn over it. The engine's view holds the
// application's navigator; tests make their own.
//
//   gezgin->push(new DetayEkran, QVariant::fromValue(DetayArgument{id}),
//                [](const QVariant& sonuc) { ... });   // sonuc from pop()
//   gezgin->pop(true);
//   gezgin->replace(new AnaEkran);        // instead of the top page
//   gezgin->replaceAll(new KarsilamaEkrani); // every page goes
//
// The navigator owns its pages. A page that leaves the stack has its
// controllers disposed at once and is deleted from the event loop.
// Result callbacks: pop(sonuc) hands `sonuc` to the callback given when the
// page was pushed; replace(sayfa, sonuc) does the same for the replaced page;
// replaceAll calls no callback, since the pages that waited are gone too.
// The control that opened a page (the focus on the page below when it was
// pushed) takes the focus back when that page is popped, with its focus
// mark when it showed one.
class QKeyEvent;

class Gezgin : public QWidget
{
    Q_OBJECT
public:
    using SonucGeriCagir = std::function<void(const QVariant& sonuc)>;

    explicit Gezgin(QWidget* parent = nullptr);
    ~Gezgin() override;

    // The current navigation context: the navigator dialogs, toasts and snack
    // bars open on. The newest live navigator unless one was set.
    static Gezgin* aktif();
    static void setAktif(Gezgin* gezgin);
    // The widget a dialog takes as its parent: the active navigator's top
    // page, else the navigator, else nullptr.
    static QWidget* baglam();
    // Escape or the Back key alone, or Alt+Left: the keys that go back a screen
    // or close what lies on top.
    static bool isGeriTusu(const QKeyEvent* olay);

    void push(Sayfa* sayfa, const QVariant& arguman = {}, SonucGeriCagir geriCagir = {});
    // Removes the top page and answers true; false (and nothing happens) when
    // it is the only page or there is none.
    bool pop(const QVariant& sonuc = {});
    // Pops until `kosul` holds for the top page or only one page is left.
    void popUntil(const std::function<bool(Sayfa*)>& kosul);
    void replace(Sayfa* sayfa, const QVariant& arguman = {}, const QVariant& sonuc = {});
    void replaceAll(Sayfa* sayfa, const QVariant& arguman = {});

    // Asks the controllers of every page, the top one first, whether the
    // program may close (see Controller::programKapanabilir); the first
    // that keeps it open ends the round with false. While an awaited
    // question is open the answer is false without asking: the window is
    // not taken away under the question's own event loop.
    bool kapanabilir();

    // Held while an awaited question (a dialog with its own event loop)
    // waits for the user's answer.
    class SoruKapsami
    {
    public:
        SoruKapsami();
        ~SoruKapsami();
        SoruKapsami(const SoruKapsami&) = delete;
        SoruKapsami& operator=(const SoruKapsami&) = delete;
    };
    static bool isSoruAcik();

    bool canPop() const { return _kayitlar.size() > 1; }
    int derinlik() const { return int(_kayitlar.size()); }
    Sayfa* ust() const;
    QList<Sayfa*> sayfalar() const;

    // Snack bars show one at a time, in order.
    void snackBarGoster(const SnackBarIstek& istek);
    SnackBar* acikSnackBar() const { return _snackBar; }
    int bekleyenSnackBarSayisi() const { return int(_snackKuyruk.size()); }
    // Closes the open one and drops the waiting ones.
    void snackBarlariKapat();
    // Room kept free at the left and right edges, beside the screens: what
    // sits on an edge (the assistant's tab) covers nothing of them.
    void setKenarPaylari(int sol, int sag);

signals:
    // After every change of the stack; `ust` is the new top page.
    void degisti(Sayfa* ust);

protected:
    void resizeEvent(QResizeEvent* olay) override;
    // Keys no part of the top page took: Escape and Alt+Left go back like the
    // back arrow, Enter presses the focused button or the page's default one.
    void keyPressEvent(QKeyEvent* olay) override;

private:
    struct Kayit {
        QPointer<Sayfa> sayfa;
        SonucGeriCagir geriCagir;
        OdakDonusu acan; // what opened the page above this one
    };

    void _ekle(Sayfa* sayfa, const QVariant& arguman, SonucGeriCagir geriCagir);
    void _cikar(Sayfa* sayfa);
    void _ustuGoster();
    void _sonrakiSnackBar();
    void _snackBarYerlestir();

    QStackedLayout* _yigin = nullptr;
    QList<Kayit> _kayitlar;
    QPointer<SnackBar> _snackBar;
    QQueue<SnackBarIstek> _snackKuyruk;
};
