#pragma once

#include "eokul/veri/SinifData.h"
#include "engine/state/Controller.h"

#include <QList>
#include <QMetaType>
#include <QVariant>

#include <functional>

struct OgrenciSecimControllerArgument
{
    OgrenciDataListe ogrenciler;   // the candidates; their ticks stay on them
};
Q_DECLARE_METATYPE(OgrenciSecimControllerArgument)
Q_DECLARE_METATYPE(OgrenciDataListe)

// The choice of the stored students whose extra information a web fetch is
// to bring. The choice is held in the students' and classes' own flags.
class OgrenciSecimController : public Controller
{
    Q_OBJECT
public:
    OgrenciDataListe ogrenciler;
    QList<SinifDataPtr> siniflar;
    bool isHazir = false;   // the class rows have been built once

    // Set by the screen: the route's argument, and closing with an answer
    // (an invalid value closes without one).
    std::function<QVariant()> argumanAl;
    std::function<void(const QVariant& sonuc)> kapat;

    // Groups the candidates into class rows, sorted by class text, each row
    // by school number, and tells the page to draw them.
    void setSiniflar();
    // The first row with exactly that class text, appended when there is none.
    SinifDataPtr getSinifData(const QString& ad);
    // Every ticked student, row by row.
    OgrenciDataListe secilenler() const;
    // Closes answering the ticked students (an empty list when none).
    void onTamam();
    // Closes without an answer.
    void onKapat();

    // A class row's box: the row and all its students follow.
    static void sinifSec(SinifData& sinif, bool secili);

signals:
    void siniflarDegisti(bool hazir);

protected:
    void yuklendi() override;
};
