#pragma once

#include "cloud/mesaj_ekran/MesajControllerBase.h"
#include "shell/parts/AnimasyonluListeState.h"

#include <QHash>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

class AnimasyonluListe;
class QLineEdit;
class QPushButton;
class QToolButton;

// A row of the message list: a day heading, a message or the closing note.
struct MesajListeKaydi : Esitlenebilir
{
    explicit MesajListeKaydi(MesajListeOgesi oge) : oge(std::move(oge)) {}
    bool isEsit(const Esitlenebilir& d) const override
    {
        auto* o = dynamic_cast<const MesajListeKaydi*>(&d);
        return o && o->oge.tur == oge.tur && o->oge.mesaj == oge.mesaj && o->oge.metin == oge.metin;
    }
    void setKopya(const Esitlenebilir&) override {}

    MesajListeOgesi oge;
};

// The message list with its archive card, day headings and closing note,
// anchored at its end (offset 0 is the newest message at the bottom), and
// the input line with its attach and send buttons below it. The rows are
// those of the shared list: only the ones near the view are made.
class MesajListeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MesajListeWidget(MesajControllerBase* c, QWidget* parent = nullptr);

    // The list's offset from its end, and the largest one it can take.
    double kaydirma() const;
    double enBuyukKaydirma() const;
    void kaydir(double kaydirma);

    QPushButton* arsivKarti() const { return _arsivKarti; }
    QLineEdit* girdi() const { return _girdi; }
    QToolButton* ekleDugmesi() const { return _ekle; }
    QToolButton* gonderDugmesi() const { return _gonder; }
    AnimasyonluListe* liste() const { return _liste; }

private:
    void _yenidenKur();
    QWidget* _satirYap(const KayitPtr& kayit);

    MesajControllerBase* _c;
    QPushButton* _arsivKarti;
    ListeAnahtari _anahtar;
    AnimasyonluListe* _liste;
    // The same record objects on every drawing keep the rows' measured
    // heights, so the rows above the view do not shift it.
    QHash<QString, KayitPtr> _kayitlar;
    QLineEdit* _girdi;
    QToolButton* _ekle;
    QToolButton* _gonder;
    double _alttan = 0; // the offset to keep while the list grows
    int _deger = 0;     // the bar's value and range as last heard of
    int _enCok = 0;
    QPointer<QPropertyAnimation> _animasyon;
};
