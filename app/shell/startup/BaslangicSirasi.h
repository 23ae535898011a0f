#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <exception>

// The services the welcome screen starts, one function each. An empty
// function is a service this build does not have; its step is left out.
// Steps marked "started" only start their work and return at once; they
// report their own failures.
struct BaslangicServisleri
{
    std::function<void()> cihazServisInit;      // device identity; starts the device check
    std::function<void()> kaplamalariSifirla;   // started: full-screen choice
    std::function<void()> kullanimKontrol;      // started: how-to content check
    std::function<void()> dilCevirileriniYukle; // string tables of the chosen language, no redraw
    std::function<void()> yerelBildirimInit;    // local notifications
    std::function<void()> veritabaniInit;       // the exam data base "virelsa1.db"
    std::function<void()> veritabaniSistemInit; // the tutorial data base "sistem.db"
    std::function<void()> esitlemeYap;          // change event "the app started"
    std::function<void()> ogreticiKontrol;      // started: tutorial check
    std::function<void()> mesajlariEsitle;      // started: message fetch and unread count
    std::function<void()> guncellemeKontrol;    // started after the main screen: new-version check
};

// The welcome screen's start-up: the services in their fixed order, then the
// main screen, then the new-version check.
//
// Every step runs in its own guard: a step that throws is written to the log
// (place "KarsilamaEkrani->widgetYuklendi", the step's name in the message)
// and the start goes on with the next step, so the exam data base is opened
// whatever failed before it. A failure to open the exam data base is also
// handed to `veritabaniHatasi` once the main screen is shown, to tell the user.
class BaslangicSirasi
{
public:
    struct Adim
    {
        QString ad;
        std::function<void()> calistir;
    };

    static QString yer();
    static QString veritabaniAdimi();

    // The steps of `servisler` in the start-up order, leaving out missing ones:
    // "cihazServis", "kaplamalar", "kullanimKontrol", "dilCevirileri",
    // "yerelBildirim", "veritabani", "veritabaniSistem", "esitleme",
    // "ogreticiKontrol", "mesajlar".
    static QList<Adim> adimlar(const BaslangicServisleri& servisler);

    explicit BaslangicSirasi(BaslangicServisleri servisler);

    // Log writer; by default the debug console.
    std::function<void(const QString& mesaj, const QString& yer)> logla;
    // Tells the user that the exam data base could not be opened.
    std::function<void(const QString& hata)> veritabaniHatasi;
    // The text the user reads for a step's failure; by default its own text.
    std::function<QString(const std::exception& e)> kullaniciMetni;
    // Replaces the whole navigation stack with a new main screen.
    std::function<void()> anaEkranaGec;
    // False once the welcome screen has left the screen tree.
    std::function<bool()> halaEkranda;

    // Runs the steps, then goes to the main screen, then starts the
    // new-version check. Returns the names of the steps that failed.
    QStringList calistir();

private:
    BaslangicServisleri _servisler;
};
