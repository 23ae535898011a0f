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
    // The text the user reads for the failure.
    static QString metin(const std::exception& e);
    // Logs the failure's own text at its place ("Class->method") and answers
    // the text the user reads.
    static QString logla(const std::exception& e, const QString& yer);
    // Logs it and tells it in the error toast.
    static void goster(const std::exception& e, const QString& yer);
};
