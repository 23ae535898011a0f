#pragma once

#include "reports/documents/DokumanData.h"
#include "reports/pdf/PdfOlusturucuBase.h"
#include "reports/seating/OturmaPlani.h"

#include <QHash>

// What a seat card shows (report settings 8 to 12 and 17 to 19).
struct KartAyarlari
{
    bool isOgrenciNo = true;
    bool isAdSoyad = true;
    bool isSinif = true;
    bool isResim = false;
    bool isDers = false;
    bool isDerseGoreRenklendir = true;
    bool isKutucuklariHizala = false;
    bool isSiraNumarasi = false;

    // The minimum card height: 32 pt with the defaults.
    double minYukseklik() const;
};

// The seating plan of every hall of a plan: title, blackboard, the student at
// the teacher's desk, the seat grid, the legend and the signature block.
class OturmaPlaniPdf : public PdfOlusturucuBase
{
public:
    // The smallest text a seating plan draws, in points, when a hall is drawn
    // smaller to fit its page; a hall that needs smaller goes on over further pages.
    static constexpr double kEnKucukYazi = 6;
    // The smallest text of a card whose longest word does not fit at the
    // card text size; below it the word is broken.
    static constexpr double kEnKucukKartYazisi = 6;
    // The least card width as a multiple of the card text size; a hall whose
    // cards would be narrower goes on over further pages.
    static constexpr double kEnDarKartOrani = 3.6;

    OturmaPlaniPdf(const DokumanData& dokumanData, QList<OturmaPlani> salonlar, KartAyarlari kart, bool isAltBilgi);

    QList<PdfElemanPtr> icerik() override;

    // The course's palette colour, handed out in the order asked for.
    std::optional<quint32> getRenk(const DersEntity* ders);
    static const QList<quint32>& palet();

    PdfElemanPtr _getYaziTahtasi(QMarginsF disKenar) const;
    PdfElemanPtr _getOgretmenMasasindakiOgrenci(const std::optional<OturmaPlaniItem>& item, QMarginsF disKenar);

    // The seat label: the block's letter, "-" and the row counted from 1.
    static QString siraEtiketi(qint64 sutun, qint64 sira);
    // The text lines of a card, joined by line breaks.
    QString kartMetni(const OturmaPlaniItem& item) const;
    // The page title of a hall; `parcaNo` ("2/6") numbers the pages of a hall
    // that goes on over several.
    QString baslik(const OturmaPlani& salon, const QString& parcaNo = QString()) const;

    const KartAyarlari& kart() const { return _kart; }

private:
    QList<OturmaPlani> _salonlar;
    KartAyarlari _kart;
    QHash<qint64, quint32> _renkler;
};
