#pragma once

#include "foundation/net/HttpIstemci.h"
#include "foundation/store/Mesaj.h"
#include "foundation/store/MesajDosya.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

struct MesajEkleCevapDto;

// The support messages between this device and the maker's support team:
// sending texts and files, fetching what arrived since the last fetch,
// marking incoming messages read and downloading attachments with progress.
// Messages live in box "ms", attachments in the lazy box "md" under the
// message id; the number of unread incoming messages is kept here for the
// badges. Every exchange is an operation of service 2 of the cloud client.
class MesajServis : public QObject
{
    Q_OBJECT
public:
    static constexpr int servisNo = 2;
    static constexpr int islemMesajEkle = 1;
    static constexpr int islemDosyaEkle = 2;
    static constexpr int islemEsle = 3;
    static constexpr int islemOkundu = 4;
    static constexpr int islemDosyaIndir = 8;
    // Attachments of at least this size wait for the user's tap.
    static constexpr qint64 otomatikIndirmeSiniri = 1000000;

    static MesajServis& inst();

    // The unread incoming messages (the badges read it).
    int okunmamisMesajSayisi() const { return _okunmamis; }
    void setOkunmamisMesajSayisi(int sayi);

    // Fetches the messages since the last fetch (all with the flag); true
    // when the service sent at least one. No connection: false, silently.
    // A fetched message whose id is no message id (1 to 2^32 - 1, the box
    // keys) is malformed: logged and skipped.
    QFuture<bool> esle(bool isTumMesajlariGetir = false);
    // Tells the service that everything was read, then marks the incoming
    // unread messages read here.
    QFuture<void> okundu();
    // Sends a text and stores it; without a connection it is stored without
    // an id (after a warning) so that it can be sent again later, and so is
    // a text the service answers with an id that is no message id or that
    // another stored message holds. When a fetch stored the text under the
    // answered id first, that stored message is answered and m's own copy
    // is dropped. A file kept unsent is uploaded again. A box that cannot
    // be written fails the future.
    QFuture<std::shared_ptr<Mesaj>> mesajGonder(std::shared_ptr<Mesaj> m);
    // Uploads a file message; a picture first goes through the drawing
    // screen unless sent at its own size. The message filled from the reply,
    // or null (closed drawing screen, failed upload). The caller stores it.
    // Answered with an id that is no message id, another message's or one
    // that cannot be read (not a whole number), the file stays unsent: it is
    // stored here, its bytes kept under its local number, and the message
    // answered as it is. When a fetch stored the file under the answered id
    // first (same file name and size, its bytes the uploaded ones, or none
    // yet and fetched during this upload), that stored message is answered,
    // given the bytes if it has none, and m's own copy is dropped; any other
    // message under that id is the repeated-id case above.
    QFuture<std::shared_ptr<Mesaj>> dosyaGonder(std::shared_ptr<Mesaj> m, const QByteArray& bytes,
                                                bool isOrjinalBoyuttaResim = false);
    // Downloads the attachment of m; true when it was downloaded and stored.
    QFuture<bool> dosyaIndir(std::shared_ptr<Mesaj> m, bool isMesajGoster = false);
    std::shared_ptr<MesajDosya> getMesajDosya(qint64 mesajId) const;
    // The start-up fetch, then the unread count with the floating button and
    // its sound when there is something unread.
    QFuture<void> esitleVeOkunmamisMesajSayisiniHesapla();

    // Cancels the running transfer of m (its progress goes back to 0).
    void iptalEt(const Mesaj* m);
    bool isAktarimVar(const Mesaj* m) const { return _iptaller.contains(m); }

    // Stores m under the key of its service id; a message without one (not
    // accepted yet) under a local text key, moved to its id's key once it
    // has one (the id is saved under the local key first, so that the box
    // opening finishes a move cut short). No write replaces a different
    // message.
    void sakla(const std::shared_ptr<Mesaj>& m);

    // Stored messages: all, the first with the id (none for an id that is
    // no message id, which every unsent text has), the unread incoming ones.
    QList<std::shared_ptr<Mesaj>> mesajlar() const;
    std::shared_ptr<Mesaj> bul(qint64 id) const;
    int okunmamisSay() const;

    // A transfer's progress from a report: 1 when complete, else the share;
    // anything outside 0..1 (an unknown total is -1) gives 0.
    static double ilerleme(qint64 sayi, qint64 toplam);

    // Opens the drawing screen over a picture and answers the PNG bytes, or
    // nothing when the user closed it. The screens install it.
    using ResimCizici = std::function<QFuture<std::optional<QByteArray>>(const QByteArray&)>;
    void setResimCizici(ResimCizici cizici) { _resimCizici = std::move(cizici); }

signals:
    void okunmamisMesajSayisiDegisti(int sayi);
    // The transfer progress of m changed (m->ilerleme).
    void ilerlemeDegisti(const Mesaj* m);

private:
    MesajServis();
    bool _esleCevabi(const std::optional<QString>& d);
    static KutuAnahtari _yerelAnahtar();
    void _dosyaSakla(qint64 mesajId, const QByteArray& bytes);
    // Why the service's id cannot be m's: none, or the reason.
    std::optional<QString> _idSorunu(qint64 id, const Mesaj& m) const;
    // The stored message that a fetch brought under the id answered for the
    // text m before the answer came (this device's, same text), or none.
    std::shared_ptr<Mesaj> _getirilmisKopya(qint64 id, const Mesaj& m) const;
    // The same for the file m answered with c, uploaded with bytes: this
    // device's sent file under that id with m's file name (or the answered
    // one) and size, holding these bytes, or none yet and stored by a fetch
    // after yuklemeBasi (_sonGetirmeNo when the upload began).
    std::shared_ptr<Mesaj> _getirilmisDosya(const MesajEkleCevapDto& c, const Mesaj& m, const QByteArray& bytes,
                                            quint64 yuklemeBasi) const;
    // Keeps the fetched copy of the file m with m's bytes when it has none,
    // and drops m's local copy and its bytes; answers the fetched copy.
    std::shared_ptr<Mesaj> _getirilmisDosyayiBenimse(const std::shared_ptr<Mesaj>& getirilen, const Mesaj& m,
                                                    const QByteArray& bytes);
    // Removes m from box "ms" when it is stored there.
    static void _yerelKopyayiSil(const Mesaj& m);
    QFuture<std::shared_ptr<Mesaj>> _mesajGonder(std::shared_ptr<Mesaj> m);
    std::shared_ptr<Mesaj> _gonderilmemisSakla(const std::shared_ptr<Mesaj>& m, const QByteArray& bytes);
    QFuture<std::shared_ptr<Mesaj>> _dosyaTekrarGonder(std::shared_ptr<Mesaj> m, const QByteArray& bytes);
    void _ilerlemeYaz(Mesaj* m, double deger);
    QFuture<std::shared_ptr<Mesaj>> _yukle(std::shared_ptr<Mesaj> m, const QByteArray& bytes);
    // The signed-in account's user id, 0 without one.
    static qint64 _kullaniciIdsi();

    struct Aktarim
    {
        int no = 0;
        HttpIptal iptal;
    };
    Aktarim _aktarimBaslat(const Mesaj* m);
    void _aktarimBitti(const Mesaj* m, int no);

    int _okunmamis = 0;
    int _sonAktarimNo = 0;
    // Messages a fetch stored, by id, numbered in the order they came.
    quint64 _sonGetirmeNo = 0;
    QHash<qint64, quint64> _getirmeNolari;
    QHash<const Mesaj*, Aktarim> _iptaller;
    ResimCizici _resimCizici;
};
