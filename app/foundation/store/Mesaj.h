#pragma once

#include "foundation/store/KayitAdapter.h"
#include "foundation/store/KutuKaydi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

class DosyaData;

// Record type 2: one support message of box "ms".
class Mesaj : public KutuKaydi
{
public:
    static constexpr int TIP_ID = 2;

    Mesaj(qint64 id, QString metin, std::optional<QString> ceviri, std::optional<QString> dosyaAdi, qint64 olusturmaUtc, qint64 okunmaUtc, qint64 gelen, std::optional<qint64> dosyaBoyutu = std::nullopt);
    int tipId() const override { return TIP_ID; }

    qint64 id{0};
    QString metin{};
    std::optional<QString> ceviri{};
    std::optional<QString> dosyaAdi{};
    qint64 olusturmaUtc{0};
    qint64 okunmaUtc{0};
    qint64 gelen{0};
    std::optional<qint64> dosyaBoyutu{};
    // In memory only.
    bool isGonderiliyor = false;
    double ilerleme = 0;

    // A message with id 0, empty text, created now, unread.
    static std::shared_ptr<Mesaj> bos();
    static std::shared_ptr<Mesaj> mesaj(const QString& metin);
    static std::shared_ptr<Mesaj> dosya(const QString& dosyaAdi);

    // Read more than seven days ago.
    bool isArsivlenmis() const;
    bool isDosya() const { return dosyaAdi && !dosyaAdi->isEmpty(); }
    bool isResim() const;
    // The attachment is stored in box "md" under the message id.
    bool isDosyaMevcut() const;
    // The stored attachment as a file record: the file name without folder
    // and extension, its extension without the dot and the stored bytes.
    // Nothing without a file name or a stored attachment. Defined with the
    // file records (foundation/files), which this layer does not know.
    std::optional<DosyaData> getDosyaData() const;
    // The box key of a message id: ids from 1 to 2^32 - 1 are message ids;
    // 0 and negative numbers are not (an unsent message carries one).
    static std::optional<quint32> idAnahtari(qint64 id);
    // The key of the attachment in box "md": the message id once the
    // service gave one; while a file waits to be sent again, a text key of
    // its local (negative) number, which no message id can take.
    static std::optional<KutuAnahtari> dosyaAnahtari(qint64 id);
    std::optional<KutuAnahtari> dosyaAnahtari() const { return dosyaAnahtari(id); }
    // The text to show: the translation for a message from the other side.
    QString mesajGorunecek() const;
    // Copies the eight stored fields (stores nothing).
    void guncelle(const Mesaj& diger);

    void yaz(KayitYazici& yazici) const;
    static std::shared_ptr<Mesaj> oku(const KayitOkuyucu& okuyucu);
};

class MesajAdapter : public TipliAdapter<Mesaj>
{
};
