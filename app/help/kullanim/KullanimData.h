#pragma once

#include "foundation/util/JsonDeger.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// Whether a how-to step has been done; `bilinmiyor` shows no state.
enum class GerceklesmeDurumType { yapilmadi, yapildi, bilinmiyor };

// One entry of the how-to list: a step of the order of work, with its
// alternatives in `altGruplar`.
struct KullanimData
{
    GerceklesmeDurumType durum = GerceklesmeDurumType::yapilmadi;
    int id = 0;
    QString siraAd;
    QString ad;
    QString videoUrl;
    int ogreticiId = 0;
    QList<KullanimData> altGruplar;

    // The content file's form; throws std::runtime_error on a value of the
    // wrong type or a missing "altGruplar".
    static KullanimData fromJson(const QJsonObject& json);
    // The six keys in the file's order; the state is not written.
    JsonDeger toJson() const;
};
