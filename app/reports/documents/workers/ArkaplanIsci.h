#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

// One background worker: a private pool, made on the first request, with a
// single thread unless the owner asks for more. Requests are taken in order
// of arrival, one at a time per thread; each gets exactly one answer, the
// bytes or nothing. A job that throws answers nothing and the worker goes on
// with the next request. The failure text is handed back to the interface
// thread and written to the log there.
class ArkaplanIsci
{
public:
    using Cevap = std::optional<QByteArray>;

    // `isParcacigi` 0: one thread per core of the machine.
    explicit ArkaplanIsci(QString ad, int isParcacigi = 1);
    virtual ~ArkaplanIsci();
    ArkaplanIsci(const ArkaplanIsci&) = delete;
    ArkaplanIsci& operator=(const ArkaplanIsci&) = delete;

    void start();
    void kill();
    // A cancelled run: requests not yet started answer nothing from now on,
    // and a job made of parts may stop between them. `start` after `kill`
    // takes requests again.
    void iptalEt();
    bool isIptal() const { return _iptal->load(); }
    bool isBaslatildi() const { return _isBaslatildi; }
    // Whether the worker's thread exists (started and not failed).
    bool isCalisiyor() const { return _havuz != nullptr; }

    // Where job failures go; by default the program's log.
    using HataBildirimi = std::function<void(const QString& mesaj, const QString& konum)>;
    static void setHataBildirimi(HataBildirimi bildirim);

protected:
    // Queues a job; `konum` names the place for the log ("ArkaplanExcel->_kaydetDokuman").
    QFuture<Cevap> _gonder(std::function<Cevap()> is, const QString& konum);
    // Queues a job that answers through a promise of its own; it must not throw.
    void _isEkle(std::function<void()> is);
    // Passes a job's failure to the log on the interface thread.
    static void _hataBildir(const QString& mesaj, const QString& konum);
    // The flag of `iptalEt`, for jobs that look at it between their parts.
    std::shared_ptr<const std::atomic_bool> _iptalBayragi() const { return _iptal; }

private:
    QString _ad;
    int _isParcacigi = 1;
    std::shared_ptr<std::atomic_bool> _iptal = std::make_shared<std::atomic_bool>(false);
    bool _isBaslatildi = false;
    std::unique_ptr<QThreadPool> _havuz;
};
