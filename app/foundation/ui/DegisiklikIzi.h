#pragma once

#include <QByteArray>

#include <functional>

// Whether a form holds changes that are not saved, and the one question
// before such a form is left ("Discard the changes?"). The form gives what
// it shows in one value (its fields, ticks, switches, the record's lists);
// the value at the last load or save is the saved one.
class DegisiklikIzi
{
public:
    using IzAl = std::function<QByteArray()>;

    DegisiklikIzi() = default;
    explicit DegisiklikIzi(IzAl izAl) : _izAl(std::move(izAl)) {}

    // What the form shows now counts as saved (after its load and every save).
    void kaydedildi();
    bool isDegisti() const;
    // Whether the form may be left: true when nothing would be lost or the
    // user chose to discard it; false keeps the form (also for Escape or a
    // click beside the question).
    bool birakilabilir() const;

    // The question alone; true for discard.
    static bool atilsinMi();

private:
    IzAl _izAl;
    QByteArray _kayitli;
    bool _alindi = false;
};
