#pragma once

#include "help/ekran/OgreticiBolumListesi.h"

class OgreticiAramaController;
class QLineEdit;

// The sections of the tutorial list, group screen and assistant panel,
// redrawn after every listing of their controller: topics, popular
// tutorials and all tutorials as chips, on the shared list.
class OgreticiListeGorunumu : public OgreticiBolumListesi
{
    Q_OBJECT
public:
    enum Konular { konularYok, konularHep, konularVarsa };
    OgreticiListeGorunumu(OgreticiAramaController& c, Konular konular, QWidget* parent = nullptr);

    // The search field bound to the controller's search text: a label, the
    // field and a clear button at its end.
    static QWidget* aramaAlani(OgreticiAramaController& c, QWidget* parent, QLineEdit** alan = nullptr);

    void ciz();

    // Offline, a list with no tutorial says why it is empty; online, or with
    // tutorials at hand, nothing.
    static QString cevrimdisiNotu(bool bos);

private:
    OgreticiAramaController& _c;
    Konular _konular;
};
