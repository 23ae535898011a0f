#pragma once

#include <QObject>

// The support messages as start-up and the main screen see them: the count
// of unread incoming messages that the menu button shows as a badge.
class MesajServis : public QObject
{
    Q_OBJECT
public:
    static MesajServis& inst();

    int okunmamisMesajSayisi() const { return _okunmamis; }
    void setOkunmamisMesajSayisi(int sayi);

    // Fetches the messages and counts the unread ones. Without the cloud
    // service it ends at once and the count stays as it is.
    void esitleVeOkunmamisMesajSayisiniHesapla();

signals:
    void okunmamisMesajSayisiDegisti(int sayi);

private:
    MesajServis() = default;
    int _okunmamis = 0;
};
