/*
 * A test double that answers five POST paths of a mobile interface with JSON built from its public
 * fields. The constructor registers the handlers, and they read the fields when a request arrives,
 * so a test can change the data between requests. Each handler's reply passes through _yol, where
 * bozucu may alter or replace it before it is sent. The embedded server records the requests, and
 * istekler and yollar give them back for checking.
 */
#pragma once

#include "support/SahteHttpSunucu.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

// The mobile interface of e-Okul as the tests need it: a device registration,
// a sign-in, class-branches with courses and students (photos of any width),
// and hooks to break any reply.
class SahteMobilSunucu
{
public:
    struct Ogrenci
    {
        qint64 no;
        QString ad;
        QString soyad;
        int fotoGenislik = 0;   // 0: no photo
    };
    struct Sube
    {
        // The key by which course and student requests pick their branch; with duplicates the
        // first one in subeler wins.
        qint64 kod;
        QString ad;             // "9/A Şubesi"
        qint64 sinifNo;
        QJsonArray dersler;     // as the interface lists them
        QList<Ogrenci> ogrenciler;
    };

    QString islemKodu = QStringLiteral("OTURUM-SIRRI-42");
    QString kurumAdi = QStringLiteral("Deneme Anadolu Lisesi");
    QString adSoyad = QStringLiteral("Ayşe Öğretmen");
    QString mesaj = QStringLiteral("Kullanıcı adı veya parola hatalı");
    QList<Sube> subeler;
    // Called before each answer: change the reply, or return a whole other one.
    std::function<std::optional<SahteHttpSunucu::Yanit>(const QByteArray& yol, QJsonObject& cevap)> bozucu;

    // The handlers keep this pointer, so the object must stay at its address while sunucu can
    // still answer; a copy's handlers would go on reading the original.
    SahteMobilSunucu()
    {
        _yol("/kurum/CihazKayit", [this](const QJsonObject&) {
            return QJsonObject{{"IslemKodu", ""}, {"GID", "g"}, {"Token", "t"}, {"DurumKodu", 1}, {"Durum", "OK"}, {"Mesaj", ""}};
        });
        _yol("/kurum/giris", [this](const QJsonObject&) {
            return QJsonObject{{"AdSoyad", adSoyad}, {"KullaniciTipi", "1"}, {"KurumAdi", kurumAdi},
                               {"IslemKodu", islemKodu}, {"DurumKodu", 1}, {"Mesaj", mesaj}};
        });
        _yol("/kurum/sinifsubelistesiMobil", [this](const QJsonObject&) {
            QJsonArray liste;
            for (const Sube& s : subeler)
                liste.append(QJsonObject{{"SubeKodu", s.kod}, {"SinifSubeAdi", s.ad}, {"SinifNo", s.sinifNo}});
            return QJsonObject{{"subeler", liste}, {"Sinifchecksum", "CS1"}, {"DurumKodu", 1}};
        });
        _yol("/kurum/sinifderslistesiMobil", [this](const QJsonObject& istek) {
            const Sube* s = _sube(istek);
            // An unknown branch code gives an empty course list, not an error reply. The student
            // list below behaves the same way.
            return QJsonObject{{"SinifDersleri", s ? s->dersler : QJsonArray()}, {"Derschecksum", "D"}};
        });
        _yol("/kurum/subeogrencilistesi", [this](const QJsonObject& istek) {
            QJsonArray liste;
            if (const Sube* s = _sube(istek)) {
                for (const Ogrenci& o : s->ogrenciler) {
                    // Tckn is the same for each student, so only OgrenciNo and the names tell them
                    // apart. The value does not fit into 32 bits, but a double holds it exactly.
                    liste.append(QJsonObject{{"Tckn", 12345678901.0}, {"OgrenciNo", o.no}, {"Ad", o.ad}, {"Soyad", o.soyad},
                                             {"Durumu", 1}, {"SinifNo", s->sinifNo}, {"Fotograf", foto(o.fotoGenislik)}});
                }
            }
            return QJsonObject{{"subeogrencileri", liste}, {"ogrChecksum", "O"}};
        });
    }

    QString adres() const { return sunucu.adres().toString(); }
    const QList<SahteHttpSunucu::Istek>& istekler() const { return sunucu.istekler; }
    QStringList yollar() const
    {
        QStringList y;
        for (const auto& i : sunucu.istekler)
            y << QString::fromUtf8(i.yol);
        return y;
    }

    // A JPEG photo of the width (3:4), Base64.
    static QString foto(int genislik)
    {
        // No width means an empty string, so the Fotograf field is still present in the reply but
        // has no content.
        if (genislik <= 0)
            return {};
        // Integer division rounds the height down: a width of 150 gives 200, a width of 100 gives
        // 133.
        QImage resim(genislik, genislik * 4 / 3, QImage::Format_RGB32);
        resim.fill(QColor(40, 120, 200));
        QByteArray b;
        QBuffer tampon(&b);
        tampon.open(QIODevice::WriteOnly);
        // A buffer has no file name to derive the format from, so it has to be named.
        resim.save(&tampon, "JPEG");
        return QString::fromLatin1(b.toBase64());
    }

    // Declared after the data fields, so it is destroyed before them and no handler outlives what
    // it reads.
    SahteHttpSunucu sunucu;

private:
    // The result points into subeler and is valid only until that list changes; the handlers use
    // it within one request. A missing sinifSubeKodu reads as 0 and would match a branch whose kod
    // is 0.
    const Sube* _sube(const QJsonObject& istek) const
    {
        for (const Sube& s : subeler)
            if (s.kod == istek.value("sinifSubeKodu").toInteger())
                return &s;
        return nullptr;
    }
    void _yol(const QByteArray& yol, std::function<QJsonObject(const QJsonObject&)> cevapla)
    {
        // yol and cevapla are captured by value because the parameters are gone by the time a
        // request arrives.
        sunucu.yol("POST", yol, [this, yol, cevapla](const SahteHttpSunucu::Istek& istek) {
            // A body that is not a JSON object turns into an empty object, so the handler still
            // runs and answers.
            QJsonObject cevap = cevapla(QJsonDocument::fromJson(istek.govde).object());
            if (bozucu) {
                // bozucu gets cevap by reference: it can edit the fields and return nothing, in
                // which case the edited object is sent below, or return a complete reply of its
                // own, which skips the status 200 and the JSON encoding.
                if (std::optional<SahteHttpSunucu::Yanit> baska = bozucu(yol, cevap))
                    return *baska;
            }
            return SahteHttpSunucu::Yanit{200, QJsonDocument(cevap).toJson(QJsonDocument::Compact), "application/json"};
        });
    }
};
