#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

// One background worker: a private pool with a single thread, made on the
// first request. Requests are served one at a time in order of arrival; each
// gets exactly one answer, the bytes or nothing. A job that throws answers
// nothing and the worker goes on with the next request. The failure text is
// handed back to the interface thread and written to the log there.
class ArkaplanIsci
{
public:
    using Cevap = std::optional<QByteArray>;

    explicit ArkaplanIsci(QString ad);
    virtual ~ArkaplanIsci();
    ArkaplanIsci(const ArkaplanIsci&) = delete;
    ArkaplanIsci& operator=(const ArkaplanIsci&) = delete;

    void start();
    void kill();
    bool isBaslatildi() const { return _isBaslatildi; }
    // Whether the worker's thread exists (started and not failed).
    bool isCalisiyor() const { return _havuz != nullptr; }

    // Where job failures go; by default the program's log.
    using HataBildirimi = std::function<void(const QString& mesaj, const QString& konum)>;
    static void setHataBildirimi(HataBildirimi bildirim);

protected:
    // Queues a job; `konum` names the place for the log ("ArkaplanExcel->_kaydetDokuman").
    QFuture<Cevap> _gonder(std::function<Cevap()> is, const QString& konum);

private:
    QString _ad;
    bool _isBaslatildi = false;
    std::unique_ptr<QThreadPool> _havuz;
};
