#pragma once

#include <QObject>

// The tutorial check with the cloud service and the what's-new count that
// the main screen's menu button shows.
class OgreticiKontrolServis : public QObject
{
    Q_OBJECT
public:
    static OgreticiKontrolServis& inst();

    int yenilikSayisi() const { return _yenilikSayisi; }
    void setYenilikSayisi(int sayi);

    // Without a reachable service nothing is stored and the count stays.
    void kontrolEt();

signals:
    void yenilikSayisiDegisti(int sayi);

private:
    OgreticiKontrolServis() = default;
    int _yenilikSayisi = 0;
};
