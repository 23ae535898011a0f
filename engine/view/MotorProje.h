#pragma once

#include <QByteArrayList>
#include <QString>

// What the engine runs: the project folder "data" (relative to the folder of
// the executable, or absolute) with the engine's assets, the locale data file
// and the compiled application, and the entry point's arguments as UTF-8.
class MotorProje
{
public:
    explicit MotorProje(QString veriKlasoru = QStringLiteral("data"));

    // The project folder as given and resolved to an absolute path.
    const QString& veriKlasoru() const { return _veriKlasoru; }
    QString cozulmusVeriKlasoru() const;

    // data/engine_assets, data/icudtl.dat, data/app.so (absolute).
    QString varlikKlasoru() const;
    QString yerelVeriDosyasi() const;
    QString uygulamaYolu() const;

    // The command-line arguments after the program's name; the application
    // ignores them.
    const QByteArrayList& girisArgumanlari() const { return _girisArgumanlari; }
    void setGirisArgumanlari(QByteArrayList argumanlar) { _girisArgumanlari = std::move(argumanlar); }

private:
    QString _veriKlasoru;
    QByteArrayList _girisArgumanlari;
};
