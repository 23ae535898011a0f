#pragma once

#include "help/ekran/OgreticiAramaController.h"

#include <QMetaType>

// The tutorial list screen: topics, popular tutorials and all tutorials.
class OgreticilerController : public OgreticiAramaController
{
    Q_OBJECT
public:
    // The pop-up menu's "all tutorials": the check asking for every
    // tutorial, a new listing, then the success toast.
    void tumOgreticileriGetir(std::function<void()> bitti = {});

protected:
    QList<OgreticiEntity> _ogreticileriOku() override;
    QList<OgreticiGrupEntity> _gruplariOku() override;
    QString _yer() const override { return QStringLiteral("OgreticilerController->listele"); }
};

// The group screen's argument: the topic to show.
struct GrupOgreticileriControllerArgument
{
    OgreticiGrupEntity grup;
};
Q_DECLARE_METATYPE(GrupOgreticileriControllerArgument)

// The tutorials of one topic.
class GrupOgreticileriController : public OgreticiAramaController
{
    Q_OBJECT
public:
    Gozlenebilir<OgreticiGrupEntity> grup;
    // The route argument; the screen hands it over before the load step.
    QVariant arguman;
    // Back when the argument is missing (the screen binds it).
    std::function<void()> geriDon;

protected:
    void yuklendi() override;
    QList<OgreticiEntity> _ogreticileriOku() override;
    QString _yer() const override { return QStringLiteral("GrupOgreticileriController->listele"); }
};
