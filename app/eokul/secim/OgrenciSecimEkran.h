#pragma once

#include "eokul/veri/SinifData.h"
#include "engine/state/Sayfa.h"
#include "shell/parts/AnimasyonluListeState.h"

#include <QHash>
#include <QSet>

class AnimasyonluListe;
class OgrenciSecimController;

// A row of the student selection's list: a class row, or (with a student)
// one student's line under its open class row.
struct OgrenciSecimKaydi : Esitlenebilir
{
    OgrenciSecimKaydi(SinifDataPtr sinif, OgrenciDataPtr ogrenci, bool sonuncu = false)
        : sinif(std::move(sinif)), ogrenci(std::move(ogrenci)), sonuncu(sonuncu)
    {
    }
    bool isEsit(const Esitlenebilir& d) const override
    {
        auto* o = dynamic_cast<const OgrenciSecimKaydi*>(&d);
        return o && o->sinif == sinif && o->ogrenci == ogrenci;
    }
    void setKopya(const Esitlenebilir&) override {}

    SinifDataPtr sinif;
    OgrenciDataPtr ogrenci;
    bool sonuncu; // the last student of its class row
};

// The choice of the students whose photos and genders the web fetch brings.
// The class rows and the students of the open ones are rows of one shared
// list, so only those near the view are made.
class OgrenciSecimEkran : public Sayfa
{
    Q_OBJECT
public:
    OgrenciSecimEkran();

    OgrenciSecimController* controller() const { return _c; }
    AnimasyonluListe* liste() const { return _liste; }
    bool isAcik(const SinifData* sinif) const { return _acik.contains(sinif); }
    void setAcik(const SinifDataPtr& sinif, bool acik);

private:
    void _siniflariCiz();
    // Shows the class rows and the students of the open ones.
    void _goster();
    QWidget* _satirYap(const KayitPtr& kayit);

    OgrenciSecimController* _c;
    QWidget* _kart = nullptr;
    ListeAnahtari _anahtar;
    AnimasyonluListe* _liste = nullptr;
    QSet<const SinifData*> _acik;
    // The same record objects on every showing keep the rows' measured heights.
    QHash<const void*, KayitPtr> _kayitlar;
};
