#pragma once

#include "shell/parts/AnimasyonluListeState.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;
class QScrollBar;
class QStackedLayout;
class AnimasyonluListeAlani;

// A list of records whose rows grow in when inserted and shrink away when
// removed, with a part for the empty list on top while it is empty. The
// state (the shown records) is reached by the controller through the key.
//
// Only the rows in and near the visible area exist: a row part is made when
// its record comes near the view and dropped when it goes far from it, so a
// list's cost follows the screen, not the number of records. Rows not made
// yet count with the height of the last row measured; the scroll bar spans
// the whole list.
//
// The list has a current row for the keyboard: the arrows, Page Up/Down,
// Home and End move it (it scrolls into view and shows a focus mark while
// the list has the focus), Enter, the context-menu key (or Shift+F10),
// Delete and Space ask the screen to act on its record.
class AnimasyonluListe : public QWidget
{
    Q_OBJECT
public:
    // What a key asks of the current row.
    enum class SatirIstegi {
        ac,   // Enter: what a click on the row does
        menu, // the context-menu key or Shift+F10: the row's menu
        sil,  // Delete: the question before deleting it
        sec   // Space: selects or unselects it
    };
    // Acts on the record of the current row; false when the screen leaves
    // it to the list (Enter then clicks the row, the menu key slides out its
    // end actions).
    using SatirIsleyici = std::function<bool(const KayitPtr& kayit, SatirIstegi istek)>;

    using SatirYapici = std::function<QWidget*(const KayitPtr& kayit)>;
    // Shows another record in a row part it made; false when it cannot.
    using SatirYenileyici = std::function<bool(QWidget* satir, const KayitPtr& kayit)>;

    AnimasyonluListe(ListeAnahtari& anahtar, SatirYapici satirYapici,
                     std::optional<QString> kayitAdi = std::nullopt, QWidget* bosParca = nullptr,
                     QWidget* parent = nullptr);
    ~AnimasyonluListe() override;

    AnimasyonluListeState* state() const { return _state; }
    // The row parts made now (in and near the visible area), in shown order.
    QList<QWidget*> satirlar() const;
    // The row part of the shown record at this place, or nullptr while it is not made.
    QWidget* satir(int sira) const;
    QWidget* bosParca() const { return _bos; }
    // With it, a filter shows new records in the row parts of records that
    // went, instead of making parts anew.
    void setSatirYenileyici(SatirYenileyici yenileyici) { _yenileyici = std::move(yenileyici); }
    bool isBosGorunur() const;
    QScrollBar* kaydirmaCubugu() const;
    QWidget* gorunum() const; // the area the rows are drawn in
    // Scrolls so that the shown record at this place is in view.
    void gosterSira(int sira);
    void setSatirIsleyici(SatirIsleyici isleyici) { _isleyici = std::move(isleyici); }
    // The place of the current row among the shown records, -1 when none.
    int guncelSira() const { return _guncel; }
    // Makes the shown record at this place the current row and scrolls it into view.
    void setGuncelSira(int sira);
    // The mark over the current row (tests): visible while the list has the
    // focus from the keyboard.
    QWidget* odakIsareti() const { return _isaret; }
    // Room kept after the last row, for a button floating over the list's end.
    void setAltBosluk(int bosluk);
    int altBosluk() const { return _altBosluk; }

private:
    friend class AnimasyonluListeAlani;

    // One per shown record. The record is named by its address only: the
    // state's list holds it, so a filter of a long list writes no reference
    // count of its records (each of them a cache miss).
    struct Giris
    {
        const Esitlenebilir* kayit = nullptr;
        QWidget* kap = nullptr;   // the row's holder while the row is made
        QWidget* satir = nullptr; // the row part inside it
        int yukseklik = -1;     // measured at the current width; -1 until made
        float oran = 1.0f;      // the share of the height shown (grow-in, shrink-away)
        bool gidiyor = false;   // shrinking away: no longer a shown record; its row stays made
    };

    void _eklendi(int sira, int sureMs);
    void _kaldirildi(int sira, int sureMs);
    void _hepsi(bool satirlariKoru);
    void _girisleriYenile(bool satirlariKoru);
    // Runs `is` with placing held off: the entries and the shown records
    // differ meanwhile, and a row hidden on the way may move the focus,
    // which scrolls the list and would place rows for entries about to go.
    template <class F>
    void _yerlestirmeden(F&& is)
    {
        const bool onceki = std::exchange(_yerlestiriyor, true);
        is();
        _yerlestiriyor = onceki;
    }
    void _bosGuncelle();
    // Makes the rows near the view, drops the far ones and places the made ones.
    void _yerlestir();
    void _ustleriHesapla();
    int _girisYuksekligi(const Giris& g) const;
    int _girisSirasi(int sira) const; // place in _girisler of a shown record (or of the end)
    int _gosterilenSirasi(int i) const; // place in the shown records of a staying entry
    int _kapSirasi(const QWidget* kap) const;
    void _yap(int i);
    // Lets the row of an entry go: into the pool of rows to show other
    // records, or away.
    void _birak(int i, bool havuza = true);
    void _animasyonlariBitir(QWidget* kap);
    void _kabiBirak(QWidget* kap, QWidget* satir);
    void _havuzuBosalt();
    int _olc(QWidget* satir) const;
    void _genislikDegisti();
    void _yerlestirSonra();
    void _yakinSonra();
    void _canliKaydir(int i, int fark);
    void _girisiGoster(int i);
    void _yenidenOlc();
    // Handles a key of the current row; false when it is not one.
    bool _tus(QKeyEvent* e);
    bool _istek(SatirIstegi istek); // false when nothing took it
    int _sayfaKaydir(bool asagi);   // scrolls a screen; the place of the row now where the current one was
    void _guncelYap(int sira, bool klavyeden);
    void _isaretiYerlestir();
    int _gorunenIlk(); // place of the first shown record in view, -1 when none

    AnimasyonluListeState* _state;
    SatirYapici _yapici;
    SatirYenileyici _yenileyici;
    // Rows let go (records a filter took away, rows far from the view),
    // offered to the records coming into view during one placing and the
    // placing of the rows near the view that follows it.
    std::vector<std::pair<QWidget*, QWidget*>> _havuz;
    QStackedLayout* _katman = nullptr;
    AnimasyonluListeAlani* _alan = nullptr;
    QWidget* _bos = nullptr;
    std::vector<Giris> _girisler; // shown records, and rows still shrinking away
    std::vector<Giris> _eskiGirisler; // empty; its memory is the next list's
    std::vector<int> _ustler;     // top of every entry, and the end, in list coordinates
    bool _ustlerKirli = true;
    int _tahmin = 56;     // height of a row not made yet: the last one measured
    int _gidenAdet = 0;   // entries shrinking away
    int _canliIlk = 0;    // every made row lies in [_canliIlk, _canliSon)
    int _canliSon = 0;
    int _genislik = -1;
    bool _yerlestiriyor = false;
    bool _sonraBekliyor = false;
    bool _yakinBekliyor = false;
    bool _yakinlariYap = false; // the next placing makes the rows near the view too
    SatirIsleyici _isleyici;
    int _guncel = -1;                          // place of the current row among the shown records
    const Esitlenebilir* _guncelKayit = nullptr; // its record, found again after a redraw
    bool _klavyeIle = false;                   // the list has the focus from the keyboard
    QWidget* _isaret = nullptr;
    int _altBosluk = 0;
    static constexpr int kenarBoslugu = 6;
};
