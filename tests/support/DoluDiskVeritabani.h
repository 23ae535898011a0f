#pragma once

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

// The exam data base on a full disk. `kur` puts a file layer under SQLite
// (over the system's own, as the default, so every data base opened after it
// uses it); while `dolu` is set, every write to a data base file or its
// journal fails as SQLite reports a disk without space (SQLITE_FULL), and
// reads go on. Off, the layer only passes every call through.
//
// `Red` refuses, for one scope, the writes or the syncs of the files whose
// path holds a given part, with a given error number, as the
// system's file layer of SQLite answers them: no space is SQLITE_FULL, any
// other (a quota, an input/output error) is an I/O error with errno set.
class DoluDiskVeritabani
{
public:
    enum class Adim { yazma, esitleme };
    struct Red
    {
        Red(const char* yolParcasi, int kod, Adim adim = Adim::yazma)
        {
            kur();
            _red() = {yolParcasi, kod, adim};
        }
        ~Red() { _red() = {}; }
        Red(const Red&) = delete;
        Red& operator=(const Red&) = delete;
    };

    static void kur()
    {
        static bool kuruldu = false;
        if (kuruldu)
            return;
        kuruldu = true;
        sqlite3_vfs* alt = sqlite3_vfs_find(nullptr);
        _alt() = alt;
        static sqlite3_vfs vfs;
        std::memcpy(&vfs, alt, sizeof(vfs));
        vfs.zName = "virelsa-dolu-disk";
        vfs.szOsFile = int(sizeof(Dosya)) + alt->szOsFile;
        vfs.pNext = nullptr;
        vfs.xOpen = &_ac;
        sqlite3_vfs_register(&vfs, 1);
    }
    static void setDolu(bool dolu) { _dolu() = dolu; }

    // The disk is full for one scope.
    struct Kapsam
    {
        Kapsam() { setDolu(true); }
        ~Kapsam() { setDolu(false); }
        Kapsam(const Kapsam&) = delete;
        Kapsam& operator=(const Kapsam&) = delete;
    };

private:
    struct Dosya
    {
        sqlite3_file temel;
        sqlite3_file* alt;
        const char* ad; // SQLite keeps it until the file is closed
    };
    struct RedAyari
    {
        const char* yolParcasi = nullptr;
        int kod = 0;
        Adim adim = Adim::yazma;
    };
    static RedAyari& _red()
    {
        static RedAyari red;
        return red;
    }
    // The refusal's answer for this step of this file, or SQLITE_OK.
    static int _reddet(sqlite3_file* f, Adim adim)
    {
        const RedAyari& red = _red();
        const char* ad = reinterpret_cast<Dosya*>(f)->ad;
        if (red.yolParcasi == nullptr || red.adim != adim || ad == nullptr || std::strstr(ad, red.yolParcasi) == nullptr)
            return SQLITE_OK;
        errno = red.kod;
        if (adim == Adim::esitleme)
            return SQLITE_IOERR_FSYNC;
        return red.kod == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    }
    static bool& _dolu()
    {
        static bool dolu = false;
        return dolu;
    }
    static sqlite3_vfs*& _alt()
    {
        static sqlite3_vfs* alt = nullptr;
        return alt;
    }
    static sqlite3_file* _a(sqlite3_file* f) { return reinterpret_cast<Dosya*>(f)->alt; }

    static int _ac(sqlite3_vfs*, const char* ad, sqlite3_file* f, int bayraklar, int* cikis)
    {
        auto* d = reinterpret_cast<Dosya*>(f);
        d->alt = reinterpret_cast<sqlite3_file*>(d + 1);
        d->temel.pMethods = nullptr;
        d->ad = ad;
        const int rc = _alt()->xOpen(_alt(), ad, d->alt, bayraklar, cikis);
        if (rc == SQLITE_OK && d->alt->pMethods)
            d->temel.pMethods = _yontemler();
        return rc;
    }
    static const sqlite3_io_methods* _yontemler()
    {
        static const sqlite3_io_methods y = {
            3,
            [](sqlite3_file* f) {
                const int rc = _a(f)->pMethods->xClose(_a(f));
                f->pMethods = nullptr;
                return rc;
            },
            [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return _a(f)->pMethods->xRead(_a(f), b, n, o); },
            [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
                // What the system's "no space left on device" becomes.
                if (_dolu())
                    return SQLITE_FULL;
                if (const int rc = _reddet(f, Adim::yazma))
                    return rc;
                return _a(f)->pMethods->xWrite(_a(f), b, n, o);
            },
            [](sqlite3_file* f, sqlite3_int64 n) { return _a(f)->pMethods->xTruncate(_a(f), n); },
            [](sqlite3_file* f, int b) {
                if (const int rc = _reddet(f, Adim::esitleme))
                    return rc;
                return _a(f)->pMethods->xSync(_a(f), b);
            },
            [](sqlite3_file* f, sqlite3_int64* n) { return _a(f)->pMethods->xFileSize(_a(f), n); },
            [](sqlite3_file* f, int k) { return _a(f)->pMethods->xLock(_a(f), k); },
            [](sqlite3_file* f, int k) { return _a(f)->pMethods->xUnlock(_a(f), k); },
            [](sqlite3_file* f, int* r) { return _a(f)->pMethods->xCheckReservedLock(_a(f), r); },
            [](sqlite3_file* f, int op, void* a) { return _a(f)->pMethods->xFileControl(_a(f), op, a); },
            [](sqlite3_file* f) { return _a(f)->pMethods->xSectorSize(_a(f)); },
            [](sqlite3_file* f) { return _a(f)->pMethods->xDeviceCharacteristics(_a(f)); },
            [](sqlite3_file* f, int i, int n, int b, void volatile** p) {
                return _a(f)->pMethods->xShmMap(_a(f), i, n, b, p);
            },
            [](sqlite3_file* f, int o, int n, int b) { return _a(f)->pMethods->xShmLock(_a(f), o, n, b); },
            [](sqlite3_file* f) { _a(f)->pMethods->xShmBarrier(_a(f)); },
            [](sqlite3_file* f, int s) { return _a(f)->pMethods->xShmUnmap(_a(f), s); },
            // No memory-mapped pages: every write goes through xWrite.
            [](sqlite3_file*, sqlite3_int64, int, void** p) {
                *p = nullptr;
                return SQLITE_OK;
            },
            [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
        };
        return &y;
    }
};
