#pragma once

#include <QHash>
#include <QString>

// The program's configuration: service addresses, keys and other values that
// must never be literals in the code. They come from "data/virelsa.json" beside
// the executable (delivered with the program); a "virelsa.json" in the
// application-support folder overrides single values for this user. Tests
// point VIRELSA_DATA_DIR at the built data folder, VIRELSA_CONFIG at a file of
// their own, or set values directly.
class Yapilandirma
{
public:
    static Yapilandirma& inst();

    // Reads the delivered file and the user's override again.
    void yukle();

    // The value of a key such as "aes.key"; `varsayilan` when it is not set.
    QString metin(const QString& anahtar, const QString& varsayilan = {}) const;
    bool var(const QString& anahtar) const;

    // Replaces one value in memory only (tests, and values found at run time).
    void ayarla(const QString& anahtar, const QString& deger);

    // The folder "data" beside the executable: app.so, the configuration file
    // and the delivered assets ("data/assets/...").
    static QString veriKlasoru();
    // The path of a delivered asset named as the program names it,
    // e.g. "assets/_standart/ses/silindi.mp3".
    static QString varlik(const QString& yol);

    // Where the delivered file is looked for.
    static QString dagitimDosyasi();
    // Where the user's override is looked for.
    static QString kullaniciDosyasi();

private:
    Yapilandirma();
    void _dosyaOku(const QString& yol);

    QHash<QString, QString> _degerler;
};
