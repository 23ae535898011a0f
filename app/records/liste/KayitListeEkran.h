#pragma once

#include "engine/state/Sayfa.h"
#include "foundation/ui/DialogSunucu.h"
#include "records/liste/KayitListeControllerTemel.h"
#include "shell/parts/AnimasyonluListe.h"
#include "shell/parts/Ikonlar.h"

#include <QIcon>
#include <QList>

class AppBarArama;
class Loader;
class QLabel;
class QMenu;
class QToolButton;
class QVBoxLayout;

// The page of the record lists: title bar with search, selection and menu,
// an optional filter bar, the animated list of rows with their slide-out
// actions, the add button and the busy overlay. A list screen makes its
// controller, then calls _kur with what it adds.
class KayitListeEkran : public Sayfa
{
    Q_OBJECT
public:
    AnimasyonluListe* liste() const { return _liste; }
    AppBarArama* baslikCubugu() const { return _cubuk; }
    QLabel* baslik() const { return _baslik; }
    QToolButton* ekleDugmesi() const { return _ekle; }
    QToolButton* menuDugmesi() const { return _menuDugmesi; }
    QMenu* menu() const { return _menu; }
    Loader* yukleyici() const { return _loader; }

    // The settings sheet of the list.
    void ayarDialog();
    // The maker's e-Okul privacy-policy page.
    static void eokulGizlilikPolitikasi();

protected:
    struct Kurulum
    {
        QWidget* filtreCubugu = nullptr;
        QWidget* bosParca = nullptr;       // the empty-list part; the default text when none
        QList<QToolButton*> ekEylemler{};  // title-bar actions between delete and search
    };
    void _kur(KayitListeControllerTemel* c, const Kurulum& k);

    // The row content of one record (title and subtitle).
    virtual QWidget* _satirIcerik(const KayitPtr& kayit) = 0;
    // Shows another record in a row content made by _satirIcerik; false
    // when this list's rows cannot (the row is then made anew).
    virtual bool _satirIcerikYenile(QWidget* /*icerik*/, const KayitPtr& /*kayit*/) { return false; }
    // Entries of the title-bar menu after settings and select-all.
    virtual void _menuDoldur(QMenu*) {}
    // Rows of the settings sheet between the record-count row and the sort direction.
    virtual QList<ParcaFabrikasi> _ayarSatirlari() = 0;
    // The leading button: leaves selection mode, else goes back.
    virtual void _basDugmesi();
    // Whether the leading button shows the close icon.
    virtual bool _basKapatir() const;

    static QToolButton* _eylemDugmesi(Ikon ikon, const QString& ipucu);
    // A list tile: title in the large headline style and a subtitle row.
    static QWidget* _kutucuk(const QString& baslik, QWidget* altSatir);
    static QLabel* _soluk(const QString& metin);
    // The empty-list part: the text and, in Turkish, the e-Okul fetch and the
    // privacy-policy buttons.
    QWidget* _eokulBosParca(const QString& metin, const QString& alYazisi, std::function<void()> al);

    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* _satir(const KayitPtr& kayit);
    bool _satirYenile(QWidget* satir, const KayitPtr& kayit);
    void _satirBagla(class Item* item, const KayitPtr& kayit);
    void _satirIstegi(const KayitPtr& kayit, AnimasyonluListe::SatirIstegi istek);
    static constexpr int ekleKenari = 16; // the add button's distance from the corner

    KayitListeControllerTemel* _kc = nullptr;
    AnimasyonluListe* _liste = nullptr;
    AppBarArama* _cubuk = nullptr;
    QLabel* _baslik = nullptr;
    QToolButton* _ekle = nullptr;
    QToolButton* _menuDugmesi = nullptr;
    QMenu* _menu = nullptr;
    Loader* _loader = nullptr;
    QList<QIcon> _ikonlar; // the rows' slide-out action icons
};
