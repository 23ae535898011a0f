#pragma once

#include "foundation/util/JsonDeger.h"

#include <QStringList>

#include <vector>

// The body of e-Okul's page-method posts: the names in "Keys" and the values
// at the same positions in "Degerler", in that member order.
struct PostJson
{
    QStringList Keys;
    std::vector<JsonDeger> Degerler;

    void ekle(const QString& anahtar, JsonDeger deger)
    {
        Keys << anahtar;
        Degerler.push_back(std::move(deger));
    }
    JsonDeger toJson() const;
};

// The search form of the student register, eleven named values.
struct GetListeJson
{
    QString txtTCKimlikNo;
    QString txtOkulNo;
    QString txtAdi;
    QString txtSoyadi;
    QString cmbAlani = QStringLiteral("-1");
    QString cmbSinifi = QStringLiteral("-1");
    QString cmbYabanciDil = QStringLiteral("-1");
    QString cmbDurumu = QStringLiteral("0");
    QString cmbSubeler = QStringLiteral("-1");
    QString OkulAltTur;
    QString lblMYDurum = QStringLiteral("0");

    JsonDeger toJson() const;
};
