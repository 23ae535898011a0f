#pragma once

#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/PlanDagilimEntity.h"
#include "foundation/entities/PlanEntity.h"
#include "foundation/entities/SalonEntity.h"
#include "foundation/files/DosyaData.h"
#include "reports/optik/FormSinifData.h"

#include <QFuture>
#include <exception>
#include <optional>

// The optical-form file of a plan: every hall of the school with the plan's
// students in the order the exam papers are laid out, as compact JSON,
// AES-encrypted under the program's key and written as Base64 text (".mzof").
class OptikFormDosyaOlusturucu
{
public:
    // Reads the plan's seats and all students from the exam data base and
    // makes the file; nothing when it could not be made (logged). Failures
    // of the data base reach the caller.
    std::optional<DosyaData> olustur(const PlanEntity& plan);
    // The same file, its halls' lists and text made on a worker thread while
    // the caller goes on: the data base is read now and the file encrypted
    // when the text is ready, on the calling (interface) thread.
    QFuture<std::optional<DosyaData>> olusturArkaplanda(const PlanEntity& plan);

    // The halls in natural name order with their students; no data base.
    static QList<FormSinifData> siniflar(const PlanEntity& plan, QList<SalonEntity> salonlar,
                                        const QList<PlanDagilimEntity>& koltuklar,
                                        const QList<OgrenciEntity>& ogrenciler, qint64 siralamaType);

    // One hall's seats in paper order: column pairs (blocks 0-1, 2-3, ...;
    // the teacher's desk and waiting seats form pair 0) in the order their
    // first seat came, each pair by row then block, front to back, or with
    // `siralamaType` 0 back to front on every even pair.
    static QList<PlanDagilimEntity> kagitSirasi(const QList<PlanDagilimEntity>& salonKoltuklari,
                                                qint64 siralamaType);

    // The file's text before encryption.
    static QByteArray jsonMetni(const QList<FormSinifData>& siniflar);

    // The file's name without extension.
    static QString dosyaAdi(const PlanEntity& plan);

private:
    std::optional<DosyaData> _getdosya();
    // The encrypted file of the text; throws when it cannot be encrypted.
    static DosyaData _dosya(const PlanEntity& plan, const QByteArray& json);
    static void _logla(const std::exception_ptr& hata);

    PlanEntity _plan;
    QList<PlanDagilimEntity> _koltuklar;
    QList<OgrenciEntity> _ogrenciler;
};
