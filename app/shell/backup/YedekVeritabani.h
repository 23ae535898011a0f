#pragma once

#include <QString>

// The exam data base as the backup, restore and delete-all operations see it:
// where its file lies, and how to close and reopen the program's connection.
// The program binds it to `Veritabani`; tests give a plain SQLite file.
class YedekVeritabani
{
public:
    virtual ~YedekVeritabani() = default;

    // Full path of "virelsa1.db".
    virtual QString yol() const = 0;
    // Closes the program's connection; nothing when it is not open.
    virtual void kapat() = 0;
    // Opens the file again; throws std::exception when it cannot.
    virtual void ac() = 0;
    // Called while closed, before another file is put in its place: forgets
    // what an opening would trust of the file there now (how far its names
    // were looked at), so that a cut before the next ac() leaves nothing that
    // speaks for the new file.
    virtual void yerineBaskasiKonacak() = 0;
    // Empties the ten exam tables; true when done.
    virtual bool tumVerileriSil() = 0;
};
