#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// One choice of a selection group.
struct SecimItem
{
    bool secili = false;
    QString metin;
    std::optional<QString> yanMetin; // shown at the row's other end
    QVariant deger;                  // the record the choice stands for
};

// A group of choices under a heading; the screen parts change the flags in
// place and run the callback after every change made on screen.
struct SecimGrup
{
    bool acik = false; // starts expanded in SecimGrupWidget
    QString baslik;
    QList<SecimItem> itemler;
    std::function<void()> geriCagir;
    // The heading's count in words ("21 students"); "21 items" when unset.
    std::function<QString(qsizetype)> adetMetni;

    int secilenAded() const;
    // Every item selected, and at least one item.
    bool isHepsiSecili() const;
    void hepsiniSec(bool secili);
};

using SecimGrupPtr = std::shared_ptr<SecimGrup>;

// A group of groups (the plan editor keeps the course in `entity`).
struct SecimGrup2
{
    bool isListeAcik = false;
    QString baslik;
    QList<SecimGrupPtr> gruplar; // empty at construction
    std::function<void()> geriCagir;
    // The heading's count of groups in words; "3 items" when unset.
    std::function<QString(qsizetype)> adetMetni;
    QVariant entity;

    int secilenGrupAded() const;
    bool isHepsiSecili() const;
    void hepsiniSec(bool secili);
};

// The ticks of groups as one value, item by item with its text: what a form
// compares to tell unsaved changes.
QByteArray secimIzi(const QList<SecimGrupPtr>& gruplar);
QByteArray secimIzi(const QList<std::shared_ptr<SecimGrup2>>& gruplar);
