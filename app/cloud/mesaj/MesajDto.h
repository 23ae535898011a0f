#pragma once

#include "foundation/entities/Esitlenebilir.h"
#include "foundation/util/JsonDeger.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class Mesaj;

// The request and reply records of the message operations. Reading a reply
// record that has the wrong shape throws CevapHatasi.

// Send a text (operation 1) or a file (operation 2).
struct MesajEkleTalepDto
{
    qint64 a = 0;  // the device id
    QString b;     // the text; for a file the file name
    qint64 c = 0;
    qint64 d = 0;  // the signed-in user's id, 0 without an account
    qint64 e = 0;  // the school id
    QString f;

    QByteArray getJson() const;
};

// The reply of operations 1 and 2.
struct MesajEkleCevapDto
{
    qint64 a = 0;  // the new message's id
    qint64 b = 0;  // its creation time
    QString c;     // the file name the service stored the attachment under

    static MesajEkleCevapDto fromJson(const QString& json);
};

// The two-integer requests: fetch since a time (operation 3), mark read (operation 4).
struct MesajEslemeTalepDto
{
    qint64 a = 0;
    qint64 b = 0;
    QByteArray getJson() const;
};
using MesajOkunduTalepDto = MesajEslemeTalepDto;

// One fetched message.
class MesajDto : public Esitlenebilir
{
public:
    qint64 a = 0;  // id
    qint64 b = 0;  // creation time
    qint64 c = 0;  // read time
    qint64 d = 0;  // direction
    QString e;     // text
    QString f;     // translated text
    QString g;     // file name
    qint64 h = 0;
    qint64 k = 0;
    qint64 l = 0;  // attachment size

    static MesajDto fromMap(const QJsonObject& map);
    std::shared_ptr<Mesaj> getMesajEntity() const;

    bool isEsit(const Esitlenebilir& diger) const override;
    void setKopya(const Esitlenebilir& diger) override;
};

// The reply of operation 3: the messages since the asked time.
struct MesajEslemeCevapDto
{
    QList<MesajDto> a;
    static MesajEslemeCevapDto fromJson(const QString& json);
};

// Download an attachment (operation 8).
struct MesajDosyaIndirTalepDto
{
    qint64 a = 0;  // the message id
    QByteArray getJson() const;
};
