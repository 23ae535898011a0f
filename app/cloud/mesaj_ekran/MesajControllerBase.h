#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "foundation/files/DosyaData.h"
#include "foundation/store/Mesaj.h"

#include <QFuture>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The message screen's route argument: the list offset to return to (the
// floating message button remembers it).
struct MesajControllerArgument
{
    std::optional<double> kaydirma;
};
Q_DECLARE_METATYPE(MesajControllerArgument)

// One row of the message list: a day heading, a message, or the closing note.
struct MesajListeOgesi
{
    enum class Tur { gunBasligi, mesaj, not_ };
    Tur tur = Tur::mesaj;
    QString metin;                 // the heading's or the note's text
    std::shared_ptr<Mesaj> mesaj;  // for a message row
};

// The support message screen's state and actions: the messages of box "ms",
// archive mode, the input line, sending texts and files, the log, and the
// sync with the service (which marks every incoming message read).
class MesajControllerBase : public Controller
{
    Q_OBJECT
public:
    // Values of the screen's menu.
    enum Menu { menuGunlukler = 1, menuTumMesajlar = 3, menuResim = 4, menuEmail = 5 };

    MesajControllerBase();
    ~MesajControllerBase() override;

    Gozlenebilir<bool> arsivModu{false};
    Gozlenebilir<bool> yukleniyor{true};
    Gozlenebilir<bool> metinVar{false};
    QList<std::shared_ptr<Mesaj>> mesajlar;

    // Set by the screen before the load step.
    std::optional<MesajControllerArgument> arguman;

    // The input line.
    QString girdi() const { return _girdi; }
    void setGirdi(const QString& metin);

    // The load step: the stored messages, the scroll target (the remembered
    // offset, else the end), attachment sizes, then a sync. Archive mode
    // changes run it again.
    QFuture<void> mesajlariYukle();
    QFuture<void> esitle(bool isTumMesajlariGetir = false);
    QFuture<void> mesajGonder(std::shared_ptr<Mesaj> localMesaj = nullptr);
    QFuture<void> dosyaGonder(std::optional<DosyaData> dosyaData = std::nullopt, bool isOrjinalBoyuttaResim = false);
    QFuture<void> gunlukleriPaylas();
    QFuture<void> resimDuzenleVeGeriGonder(std::shared_ptr<Mesaj> m);
    void arsivModunaGec();
    void arsivModundanCik();
    void menuSecildi(int deger);
    // The tap on a bubble: a tutorial link opens its tutorial, anything else
    // the action sheet.
    void mesajTiklandi(std::shared_ptr<Mesaj> m);
    QFuture<void> dosyaIndir(std::shared_ptr<Mesaj> m);
    // The list offset: 0 shows the newest message at the bottom, larger
    // offsets move towards older ones.
    void listeyiKaydir(double kaydirma);
    void listeyiSonaKaydir();
    // The application came back to the front.
    void onUygulamaOneGeldi();

    // The rows of the list as the screen shows them, and how many messages
    // the archive hides outside archive mode.
    static QList<MesajListeOgesi> listeOgeleri(const QList<std::shared_ptr<Mesaj>>& mesajlar, bool arsivModu,
                                               int* arsivSayisi = nullptr);
    // Files that are programs, scripts or launchers: saved, never opened.
    static bool isCalistirilabilir(const QString& uzanti);
    // Opens a tutorial link file ("ogrt"); the tutorial screens install it.
    // Answers false when the file holds no tutorial reference.
    static void setOgreticiAcici(std::function<bool(const DosyaData&)> acici);

signals:
    // Each event redraws the message list.
    void listeDegisti();
    // The input line was emptied by the controller.
    void girdiTemizlendi();
    // The screen should move its list to this offset.
    void kaydirmaIstendi(double kaydirma);

protected:
    void yuklendi() override;
    void kapatildi() override;

    void _duyur() { emit listeDegisti(); }

private:
    void _eylemSayfasi(std::shared_ptr<Mesaj> m);
    std::optional<DosyaData> _ekVeUyari(const std::shared_ptr<Mesaj>& m);
    // The stored messages and those this screen is sending.
    QList<std::shared_ptr<Mesaj>> _gosterilecekler() const;
    // Shows the message a fetch stored in place of m, the one just sent.
    void _getirilenleDegistir(const std::shared_ptr<Mesaj>& m, const std::shared_ptr<Mesaj>& getirilen);

    QString _girdi;
    QSet<const Mesaj*> _gonderilenler; // messages waiting for the service's answer
};
