#pragma once

#include "DagitimKurulum.h"

#include <QStringList>

// Checks a finished seating from the inputs and the seat records alone,
// without any of the engine's code: it works out seats, desk pairs and
// neighbours on its own.
struct OturmaDenetimi
{
    QStringList hatalar;
    bool ayniDersCiftiVar = false; // same course side by side, behind, or diagonally
    bool karisikCiftVar = false;   // different genders at one desk pair
};

// `kayitlar`: the seat records the run appended; `onaySoruldu`: whether the
// confirmation was asked. `sabitIstenenler`: the students whose own-class
// flag was set after the run (they must sit in their class's hall).
OturmaDenetimi oturmayiDenetle(const DagitimKurulum& kurulum, const QList<PlanDagilimEntity>& kayitlar,
                               bool onaySoruldu);

// The seating as text: per hall a line "<hall name>" (and " desk:<letter>"),
// then the rows front to back, the columns in block-number order, a blank
// between desk pairs; a letter per course as given in `harfler` (uid ->
// letter), "." for an empty seat and "?" for a seat without a record.
QString oturmaIzgarasi(const DagitimKurulum& kurulum, const QList<PlanDagilimEntity>& kayitlar,
                       const QHash<qint64, QChar>& harfler);
