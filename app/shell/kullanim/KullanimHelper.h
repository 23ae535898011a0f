#pragma once

#include "help/kullanim/KullanimData.h"

#include <QList>
#include <QString>

#include <functional>

// What the checklist needs from the rest of the program; the program binds it
// to the exam data base and the settings object, tests give fakes.
struct KullanimOrtami
{
    // True when the exam table of this name (a table's `tablo`) has a row.
    std::function<bool(const QString& tablo)> isVeriMevcut;
    // True while the interface is in Turkish (adds the e-Okul alternatives).
    std::function<bool()> isTurkce;
    // Writes the digits of a text in the numerals in use.
    std::function<QString(const QString&)> toStringDil;
};

// The getting-started checklist: halls, students, courses, teachers, a plan,
// the reports, each marked done once its table holds data.
class KullanimHelper
{
public:
    static void setOrtam(KullanimOrtami ortam);
    static const KullanimOrtami& ortam();

    static QList<KullanimData> getListe();
    // True while no plan seat exists: the main screen then shows its how-to banner.
    static bool isGoster();

    // Text helpers of the checklist (language-independent case mapping).
    static QString cumleninIlkHarfiniBuyut(const QString& metin);
    static QString kelimelerinIlkHarfiniBuyut(const QString& metin);
};
