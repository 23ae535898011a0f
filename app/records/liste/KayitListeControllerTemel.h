#pragma once

#include "foundation/settings/ListeAyarBase.h"
#include "shell/parts/ListeControllerBase.h"

#include <QFuture>
#include <QString>

// What the four record lists share apart from their record type: titles,
// the shown-row count, the settings observable and the operations the screen
// calls on its rows. The record type lives in KayitListeController.
class KayitListeControllerTemel : public ListeControllerTemel
{
    Q_OBJECT
public:
    using ListeControllerTemel::ListeControllerTemel;

    QString itemAdi;     // the word put into item texts
    QString cogulBaslik; // the screen title
    bool isVeriDegisti = false;
    Gozlenebilir<int> gosterilenAdet{0};
    // Some record is stored: an empty list then means that none matches the
    // search or filter in force.
    Gozlenebilir<bool> isKayitVar{false};
    // Counts up after every write of the settings; readers redraw.
    Gozlenebilir<int> ayarSurumu{0};

    virtual const ListeAyarBase& ayarlar() const = 0;

    // The title: the selected count in selection mode, else the plural title
    // and, when the settings say so, the shown count.
    virtual QString baslikMetni() const;
    // The text of the empty list: that there is no record, or that none
    // matches the search.
    QString bosListeMetni() const;

    virtual void onTextDegisti(const QString& metin) = 0;
    virtual void onEkleEkrani() = 0;
    virtual void onItemTiklandiK(const KayitPtr& kayit) = 0;
    virtual void onItemUzunTiklandiK(const KayitPtr& kayit) = 0;
    virtual void onGuncelleEkraniK(const KayitPtr& kayit) = 0;
    virtual void onSilK(const KayitPtr& kayit) = 0;
    virtual void itemDialogK(const KayitPtr& kayit) = 0;
    virtual void onSilSecilenler() = 0;
    // Select every shown row and enter selection mode.
    virtual void hepsiniSec() = 0;
    // Leave selection mode with every row unselected.
    virtual void secimiBitir() = 0;
    // Sort all records read again (after a change of the sort settings).
    virtual void siralaHepsi() = 0;

    // The settings sheet's rows write through these.
    void kayitSayisiAyari(int deger);
    void siralamaTypeAyari(int deger);
    void siralamaYonAyari(int deger);

protected:
    void kapatildi() override;
    // The delete question, naming the record when it is one (`ad`); true
    // when confirmed.
    bool _silmeOnayi(int adet, const QString& ad = {}) const;
    // Change event, then the success toast and sound, or the failure when
    // any record could not be deleted: `hata`, the text of a failure below
    // (a full disk), else that the action could not be completed.
    void _silmeSonu(int silinen, int basarisiz, const QString& hata = {});
    // Logs a write's failure at `yer` and answers its text for the user.
    static QString _hataMetni(const std::exception& e, const QString& yer);
    // Busy until a workbook export or import ends; an import that changed
    // stored records marks the data changed and reloads the list.
    void _excelIsiniBekle(QFuture<void> is);
    void _excelIsiniBekle(QFuture<bool> is);
    // The same for an e-Okul import; a failure of its save is logged with
    // the place and told to the user.
    void _eokulIsiniBekle(QFuture<bool> is, const QString& yer);
    // Logs a failure of the table layer and tells the user.
    void _hataBildir(const std::exception& e, const QString& yer) const;
};
