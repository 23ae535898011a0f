#pragma once

#include <QFuture>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// The help service: the prompts started when the plan list closes (rating,
// sharing, the maker's other programs), sharing the program and the
// new-version check. Every decision rests on numbered general settings, so
// each prompt is asked once per installation.
class YardimServis
{
public:
    static YardimServis& inst();

    // The suggestion series: within seven days of the install time, at most
    // once per run, the rating dialog, else the share prompt, else the
    // other-apps prompt. Only with the Turkish interface and a user in the
    // program's audience.
    void oneriVeTalepleriSor();
    // Hands the store addresses as text to the share function.
    void uygulamayiPaylas();
    // The share text; empty when no store id is configured.
    static QString paylasimMetni();
    // The new-version check, at most once in 86400 seconds.
    QFuture<void> guncellemeKontrol();

    // Opens the app's store page: there is none on the desktop.
    void magazaPuanlamaEkraninaGit();

    // What the screens install (tests replace them):
    // the star dialog, answering the stars sent or nothing when dismissed;
    std::function<std::optional<int>()> puanSor;
    // the support message screen;
    std::function<void()> mesajEkraniAc;
    // the other-apps screen;
    std::function<void()> digerUygulamalarAc;
    // the system's share function (text, subject).
    std::function<void(const QString& metin, const QString& konu)> paylasici;
    // The time source in Unix seconds (tests).
    std::function<qint64()> simdi;

    // Back to a new run (tests).
    void sifirla() { _soruldu = false; }

private:
    YardimServis() = default;

    qint64 _an() const;
    bool _isPuanlamaDialogTalepEdilebilir() const;
    void _puanlamaDialogGoster();
    void _puanVerildi(int puan);

    bool _soruldu = false;
};
