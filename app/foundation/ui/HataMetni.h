#pragma once

#include <QString>

#include <exception>

// How a caught failure reaches the user: a string-table text in the interface
// language that says what happened and what to do. A failure written for the
// user (KullaniciHatasi) keeps its own text; a full disk says so and asks for
// space; a failed save or read says which. The failure's own text (the errno
// text, the box or file name) goes only to the log.
class HataMetni
{
public:
    // The text the user reads for the failure. `kayitta`: it was caught while
    // saving, so a failure of the layer below (data base, box, file) that is
    // not a full disk says the data could not be saved.
    static QString metin(const std::exception& e, bool kayitta = false);
    // The same for a failure of any type, as the last catch holds it: one
    // that is no std::exception is an unexpected failure.
    static QString metin(std::exception_ptr hata);
    // Logs the failure's own text at its place ("Class->method") and answers
    // the text the user reads.
    static QString logla(const std::exception& e, const QString& yer, bool kayitta = false);
    // Logs it and tells it in the error toast.
    static void goster(const std::exception& e, const QString& yer);
};
