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
    // Empties the ten exam tables; true when done.
    virtual bool tumVerileriSil() = 0;
};
