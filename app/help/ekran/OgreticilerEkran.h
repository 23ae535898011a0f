#pragma once

#include "engine/state/Sayfa.h"

class OgreticilerController;
class GrupOgreticileriController;
class OgreticiListeGorunumu;
class QLineEdit;

// The tutorial list: a search field, then topics, popular tutorials and all
// tutorials as chips.
class OgreticilerEkran : public Sayfa
{
    Q_OBJECT
public:
    OgreticilerEkran();
    OgreticilerController* controller() const { return _c; }
    QLineEdit* aramaAlani() const { return _arama; }

private:
    OgreticilerController* _c;
    QLineEdit* _arama = nullptr;
};

// The tutorials of one topic, with the same search.
class GrupOgreticileriEkran : public Sayfa
{
    Q_OBJECT
public:
    GrupOgreticileriEkran();
    GrupOgreticileriController* controller() const { return _c; }
    QLineEdit* aramaAlani() const { return _arama; }

protected:
    void showEvent(QShowEvent* olay) override;

private:
    GrupOgreticileriController* _c;
    QLineEdit* _arama = nullptr;
};
