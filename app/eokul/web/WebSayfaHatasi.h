#pragma once

#include <QString>

#include <stdexcept>

// A page or reply of e-Okul that cannot be read as expected (broken markup,
// no body, a failed request). The message says what was wrong, never what a
// cookie or identity number held.
class WebSayfaHatasi : public std::runtime_error
{
public:
    explicit WebSayfaHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), _mesaj(mesaj) {}
    const QString& mesaj() const { return _mesaj; }

private:
    QString _mesaj;
};
