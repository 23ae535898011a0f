#pragma once

#include <QList>
#include <QString>

class OgrenciEntity;

// The question asked when students kept in their own class's room have no
// chosen hall of their class.
struct SabitOgrenciSorusu
{
    QString baslik;
    QString mesaj;
    QList<const OgrenciEntity*> ogrenciler; // shown as student rows under the message
    QString olumsuzYazi;
    QString olumluYazi;
};

// One line of the confirmation shown when a seating has conflicts.
struct OnaySatiri
{
    enum class Tur {
        baslik, // bold, centred
        adet,   // a count line, left-aligned
        bosluk, // an empty gap of `yukseklik`
    };
    Tur tur = Tur::adet;
    QString metin;
    int yukseklik = 0;

    bool operator==(const OnaySatiri&) const = default;
};

struct KaydetOnaySorusu
{
    QString baslik;
    QList<OnaySatiri> satirlar; // the detail under the (empty) message
    QString olumsuzYazi;
    QString olumluYazi;
};

// The two awaited questions of a distribution run. The plan editor answers
// them with the standard modal dialogs; tests answer them directly. Each
// answers true only on the positive button.
class DagitimDialoglari
{
public:
    virtual ~DagitimDialoglari() = default;
    virtual bool sabitOgrencileriSor(const SabitOgrenciSorusu& soru) = 0;
    virtual bool kaydetOnayiSor(const KaydetOnaySorusu& soru) = 0;
};
