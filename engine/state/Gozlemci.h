#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <functional>

class GozlenebilirTemel;

// Redraws the part of a screen that reads observable values. The draw
// function runs once at construction and again whenever one of the values it
// read on its last run changes; values it did not read do not redraw it.
//
//   new Gozlemci(etiket, [=] { etiket->setText(c->baslik.deger()); });
//
// The Gozlemci is a child of `sahip` and stops with it.
class Gozlemci : public QObject
{
    Q_OBJECT
public:
    Gozlemci(QObject* sahip, std::function<void()> ciz);
    ~Gozlemci() override;

    // Runs the draw function now and subscribes to what it reads.
    void yenidenCiz();

    // How often the draw function has run (tests, diagnostics).
    int cizimSayisi() const { return _cizimSayisi; }
    // How many values it currently reads.
    int okunanSayisi() const { return _baglantilar.size(); }

    // The Gozlemci drawing right now on this thread, if any.
    static Gozlemci* aktif();

private:
    friend class GozlenebilirTemel;
    void _okundu(const GozlenebilirTemel* deger);

    std::function<void()> _ciz;
    QList<const GozlenebilirTemel*> _okunanlar;
    QList<QMetaObject::Connection> _baglantilar;
    Gozlemci* _onceki = nullptr;
    bool _ciziyor = false;
    bool _tekrarGerek = false;
    int _cizimSayisi = 0;
};
