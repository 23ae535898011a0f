#pragma once

#include <QString>

#include <cerrno>
#include <stdexcept>

// A failure whose text was written for the user: a string-table text that
// says what happened and what to do, in the interface language. Shown as it
// is wherever a failure is told with its text.
class KullaniciHatasi : public std::runtime_error
{
public:
    explicit KullaniciHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()) {}
    QString mesaj() const { return QString::fromUtf8(what()); }
};

// Carried beside the exception type by failures of the layer below (a record
// box, a file): the system's error number and whether a write failed, so that
// the text the user reads is chosen by kind, never by reading the English
// detail.
class SistemHatasiBilgisi
{
public:
    explicit SistemHatasiBilgisi(int hataKodu = 0, bool yazma = false) : _hataKodu(hataKodu), _yazma(yazma) {}
    virtual ~SistemHatasiBilgisi() = default;

    int hataKodu() const { return _hataKodu; }
    bool isYazma() const { return _yazma; }
    bool isDiskDolu() const { return isDiskDoluKodu(_hataKodu); }

    // A system error number that means the disk is full to its user: no
    // space left, or the user's quota reached.
    static bool isDiskDoluKodu(int kod)
    {
#ifdef EDQUOT
        if (kod == EDQUOT)
            return true;
#endif
        return kod == ENOSPC;
    }

private:
    int _hataKodu;
    bool _yazma;
};
