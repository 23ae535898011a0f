#pragma once

#include "foundation/files/DiskEsitleme.h"

#include <QFileInfo>
#include <QList>
#include <QString>

// While it lives, every disk step of DiskEsitleme is written down in order
// and then done for real, unless the test makes that kind of step fail.
class DiskAdimKaydi
{
public:
    enum class Tur { dosyaEsitle, yenidenAdlandir, klasorEsitle };
    struct Adim
    {
        Tur tur;
        QString yol;   // the file or folder synced, or the file renamed
        QString hedef; // the rename's target
    };

    DiskAdimKaydi() : _eski(DiskEsitleme::adimlar())
    {
        const DiskEsitleme::DiskAdimlari sistem = DiskEsitleme::sistemAdimlari();
        DiskEsitleme::DiskAdimlari& a = DiskEsitleme::adimlar();
        a.dosyaEsitle = [this, sistem](const QString& yol, QString* hata) {
            adimlar.append({Tur::dosyaEsitle, mutlak(yol), {}});
            return dosyaEsitlemeBozuk ? bozuk(hata) : sistem.dosyaEsitle(yol, hata);
        };
        a.yenidenAdlandir = [this, sistem](const QString& kaynak, const QString& hedef, QString* hata) {
            adimlar.append({Tur::yenidenAdlandir, mutlak(kaynak), mutlak(hedef)});
            return sistem.yenidenAdlandir(kaynak, hedef, hata);
        };
        a.klasorEsitle = [this, sistem](const QString& klasor, QString* hata) {
            adimlar.append({Tur::klasorEsitle, mutlak(klasor), {}});
            return klasorEsitlemeBozuk ? bozuk(hata) : sistem.klasorEsitle(klasor, hata);
        };
        // Not written down: it is a part of the steps above and of a commit.
        a.veriEsitle = [this, sistem](int tutamac) {
            return veriEsitlemeHatasi != 0 ? veriEsitlemeHatasi : sistem.veriEsitle(tutamac);
        };
    }
    ~DiskAdimKaydi() { DiskEsitleme::adimlar() = _eski; }
    DiskAdimKaydi(const DiskAdimKaydi&) = delete;
    DiskAdimKaydi& operator=(const DiskAdimKaydi&) = delete;

    QList<Tur> turler() const
    {
        QList<Tur> t;
        for (const Adim& a : adimlar)
            t.append(a.tur);
        return t;
    }
    static QString mutlak(const QString& yol) { return QFileInfo(yol).absoluteFilePath(); }

    QList<Adim> adimlar;
    bool dosyaEsitlemeBozuk = false;
    bool klasorEsitlemeBozuk = false;
    // Not 0: every sync of a file's data fails with this error number.
    int veriEsitlemeHatasi = 0;

private:
    static bool bozuk(QString* hata)
    {
        if (hata)
            *hata = QStringLiteral("the disk answered an input/output error");
        return false;
    }

    DiskEsitleme::DiskAdimlari _eski;
};
