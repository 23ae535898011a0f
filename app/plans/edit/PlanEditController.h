#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "foundation/ui/DegisiklikIzi.h"
#include "foundation/entities/DersEntity.h"
#include "foundation/entities/OgrenciEntity.h"
#include "foundation/entities/OgretmenEntity.h"
#include "foundation/entities/PlanEntity.h"
#include "foundation/entities/SalonEntity.h"
#include "foundation/ui/Adaslar.h"
#include "plans/dagitim/DersData.h"
#include "plans/edit/OgretmenData.h"
#include "plans/edit/PlanEditControllerArgument.h"
#include "shell/parts/SecimGrup.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// The plan editor's state and logic: the halls and the courses with their
// students as selection groups, the plan's data and options, the proctor
// list, the check, the distribution run and the save. Everything runs on the
// interface thread and synchronously; the page binds to the values and
// signals, tests drive it without a screen.
class PlanEditController : public Controller
{
    Q_OBJECT
public:
    using OgretmenCevabi = std::function<void(std::optional<QList<OgretmenEntity>>)>;

    explicit PlanEditController(QObject* parent = nullptr);
    ~PlanEditController() override;

    // The route argument; a PlanEditControllerArgument opens change mode.
    QVariant arguman;

    QString kayitAdi;
    bool isDegisti = false;
    Gozlenebilir<bool> isYukleniyor{false};
    Gozlenebilir<bool> isRaporHazirlaniyor{false};
    Gozlenebilir<QString> yukleniyorMetni{QString()};
    Gozlenebilir<bool> isGuncelleme{false};

    PlanEntity plan;
    std::shared_ptr<PlanEntity> duzenlenenPlan;
    bool isGuncellendi = false;
    QList<PlanEntity> eklenenPlanlar;

    // The texts of the plan data page's three fields.
    Gozlenebilir<QString> adController{QString()};
    Gozlenebilir<QString> tarihController{QString()};
    Gozlenebilir<QString> saatController{QString()};
    // The fields' empty hints: quiet on a new or reset form until save is
    // tried; each field also speaks once the user has left it.
    Gozlenebilir<bool> alanlarDenetlendi{false};
    Gozlenebilir<int> formSurumu{0};
    // The page shown, 0 to 3.
    Gozlenebilir<int> sayfaController{0};

    QList<SalonEntity> salonlar;
    QList<SecimGrupPtr> salonGruplari;
    QList<SalonEntity> secilenSalonlar;
    Gozlenebilir<qint64> toplamYer{0};

    QList<DersEntity> dersler;
    std::map<qint64, QList<std::shared_ptr<SecimGrup2>>> dersGruplari;
    QList<DersData> dersDataListe;
    Gozlenebilir<int> secilenOgrenciSayisi{0};

    // Every student. A deque: the distribution points at these records, so
    // they never move while the screen is open.
    std::deque<OgrenciEntity> ogrenciler;
    QList<OgretmenEntity> ogretmenler;
    QList<OgretmenData> gozetmenler;

    // What the controller opens; the screen binds them, tests replace them.
    // Teacher list in choosing mode; absent: the screen is not available.
    std::function<void(OgretmenCevabi)> ogretmenSecici;
    // Report settings and run of a saved plan; calls `bitti` when the
    // screens it opened are done. Absent: not available yet.
    std::function<void(const PlanEntity&, std::function<void()> bitti)> raporAc;
    // Leaves the screen with its result.
    std::function<void(const QVariant&)> kapatici;
    // Seed of the random proctor placement (tests); unpredictable when unset.
    std::optional<quint32> rasgeleTohum;
    // Unsaved changes of the plan on screen against its last load or save.
    DegisiklikIzi degisiklik{[this] { return _iz(); }};

    // --- loading
    void yuklendiCalistir() { yuklendi(); }
    void datalariYukle();

    // --- plan data page
    void adDegisti(const QString& ad);
    void tarihSec();
    void setTarih(qint64 tarih);
    void saatDegisti(const QString& metin);
    void setKizErkekYanyanaGelmesin(bool deger);
    void setOgretmenMasasinaOgrenciYerlestir(bool deger);

    // --- courses and halls
    void onDersSecim();
    void setDersDataListe(const std::optional<QHash<qint64, QSet<qint64>>>& secilecekDersOgrenciUidler = std::nullopt);
    QStringList getSinaviOlanSiniflar() const;
    std::shared_ptr<SecimGrup2> getSecimGrup2FromDersUid(const DersEntity& ders);
    void secilenSalonlariHesapla();
    void onSalonSecim();

    // --- proctors
    void gozetmenleriYukle(bool isDersPrograminaGore = true);
    void gozetmenleriTemizle();
    void dersPrograminaGoreYerlestir();
    void yedekGorevlereGoreYerlestir();
    void rastgeleYerlestir();
    void gozetmenEkle();
    void gozetmenleriEkle(const QList<OgretmenEntity>& secilenler);
    // Moves row `eski` to position `yeni` (both 0-based, final place); the
    // halls stay where they were.
    void gozetmenTasi(int eski, int yeni);
    // Swaps the halls of two rows.
    void gorevDegistir(int satir, int diger);
    // The namesakes among the school's teachers, whom the proctor rows name.
    Adaslar ogretmenAdaslari() const { return Adaslar::kayitlardan(ogretmenler); }

    // --- saving
    bool _isGecerli();
    bool dagit();
    void onEkle();
    void onGuncelle();
    // Asks, and opens the reports; `devam` runs once that is over.
    void raporlariGoruntulemekIsterMisiniz(const PlanEntity& kayit, std::function<void()> devam = {});
    void sayfayaGit(int sayfa);
    // The close button, Escape and Back: asks first when the plan on screen
    // holds unsaved changes, and stays when the user keeps them.
    void onKapat();
    // The window's close asks the same question; keeping the plan keeps
    // the window open with the form.
    bool programKapanabilir() override;

    static QString sinifMetni(const OgrenciEntity& ogrenci);
    OgrenciEntity* ogrenciBul(qint64 uid) const;

signals:
    void sayfaSinyali();
    void derslerSinyali();
    void salonlarSinyali();
    void gozetmenlerSinyali();
    void planDegisti();
    // After an add, once the screen shows the empty plan for the next one.
    void yeniPlanHazir();

protected:
    void yuklendi() override;
    void kapatildi() override;

private:
    void _gozetmenleriSirala();
    void _eklendi();
    void _yerleriYenidenDagit(const std::function<void(QList<std::optional<SalonEntity>>&)>& sirala);
    std::optional<bool> _dagitVeYaz(bool isGuncelle, QString& hata);
    static void _yazilamadi(const QString& hata, const QString& itemMetni);
    void _alanlariDoldur();
    void _hata(const QString& konum, const std::exception& e);
    void _kapatSorusuz();
    // Everything the user can change on the four pages, as one value.
    QByteArray _iz() const;

    QHash<qint64, OgrenciEntity*> _ogrenciIndeks;
};
