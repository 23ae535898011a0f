/*
 * Runs the message screen: builds its rows, loads and fetches messages, sends texts and files, and
 * answers taps and menu choices. The list mesajlar is what the screen shows; MesajServis holds the
 * box and talks to the service. A message being sent is in both mesajlar and _gonderilenler, so
 * that a reload in between neither drops it nor marks it as unsent. When the answer comes it
 * leaves _gonderilenler and stays, is swapped for a fetched copy or is removed, and _duyur follows
 * the change. Answers can come after the screen has gone, hence the QPointer checked in the
 * continuations.
 */
#include "cloud/mesaj_ekran/MesajControllerBase.h"

#include "cloud/mesaj/MesajServis.h"
#include "help/servis/YuzenDugmeServis.h"
#include "foundation/files/FileHelper.h"
#include "foundation/log/LogHelper.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/platform/YerelBildirimHelper.h"
#include "foundation/store/GenelKutuServis.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/ui/SesHelper.h"
#include "foundation/util/StringExtension.h"
#include "foundation/util/UniqIdHelper.h"
#include "foundation/util/ZamanHelper.h"
#include "languages/DilGenel.h"
#include "shell/parts/BottomDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPromise>
#include <QTimer>

#include <algorithm>

namespace {

const QString gonderSesi = QStringLiteral("assets/_standart/ses/mesaj_gonder.mp3");
// One opener for the whole program, not one per controller. While it is empty, mesajTiklandi
// answers a tutorial file with a warning.
std::function<bool(const DosyaData&)> ogreticiAcici;

QFuture<void> bitmis() { return QtFuture::makeReadyFuture(); }

// A promise kept alive by the steps that finish it.
std::shared_ptr<QPromise<void>> soz()
{
    // QPromise cannot be copied, so the timer and both continuations share it through the pointer.
    // If the last holder goes without calling finish, the promise cancels its future and steps
    // chained with then do not run.
    auto s = std::make_shared<QPromise<void>>();
    s->start();
    return s;
}

QString tarih(qint64 saniye) { return ZamanHelper::getTarihKisaFromTimeSpan(saniye); }

} // namespace

MesajControllerBase::MesajControllerBase() = default;
MesajControllerBase::~MesajControllerBase() = default;

void MesajControllerBase::setOgreticiAcici(std::function<bool(const DosyaData&)> acici) { ogreticiAcici = std::move(acici); }

// Decides whether the "open" row may hand a file to the system or only save it. The set is in
// lower case and without dots, so "EXE" is lowered and found, while "pdf" is not.
bool MesajControllerBase::isCalistirilabilir(const QString& uzanti)
{
    static const QSet<QString> turler = {
        // Windows programs, installers, scripts and shortcuts
        "exe", "com", "scr", "pif", "msi", "msp", "msc", "cpl", "dll", "sys", "bat", "cmd", "ps1", "psm1",
        "vbs", "vbe", "js", "jse", "wsf", "wsh", "hta", "jar", "lnk", "url", "reg", "inf", "scf", "application",
        "gadget", "appx", "msix",
        // Unix and macOS programs, scripts and launchers
        "sh", "bash", "zsh", "csh", "ksh", "fish", "run", "bin", "out", "elf", "appimage", "desktop", "app",
        "command", "tool", "pkg", "dmg", "deb", "rpm", "snap", "flatpak", "py", "pyw", "pl", "rb", "php", "so",
        "dylib", "apk", "webloc"};
    return turler.contains(uzanti.toLower());
}

// Keeps metinVar in step with the input text; code that changes the text has to come through here.
void MesajControllerBase::setGirdi(const QString& metin)
{
    _girdi = metin;
    metinVar.set(!metin.isEmpty());
}

// The flag goes up before the load and comes down in kapatildi, so the floating button's service
// knows for the whole time that this screen is open.
void MesajControllerBase::yuklendi()
{
    YuzenDugmeServis::inst().mesajEkraniAcik = true;
    mesajlariYukle();
}

void MesajControllerBase::kapatildi()
{
    YuzenDugmeServis::inst().mesajEkraniAcik = false;
}

// Turns messages into rows, oldest first, with a heading before the first shown message of each
// day. Two messages on Monday and one on Tuesday give five rows: heading, message, message,
// heading, message. If the newest is an accepted outgoing one, the note makes it six. arsivSayisi
// may be null; otherwise it receives the number of archived messages left out.
QList<MesajListeOgesi> MesajControllerBase::listeOgeleri(const QList<std::shared_ptr<Mesaj>>& mesajlar, bool arsivModu,
                                                         int* arsivSayisi)
{
    QList<std::shared_ptr<Mesaj>> sirali = mesajlar;
    // Creation times are in whole seconds and can be equal; the stable sort keeps such messages in
    // the order they were given, so rows do not swap places between two builds.
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const auto& a, const auto& b) { return a->olusturmaUtc < b->olusturmaUtc; });
    QList<MesajListeOgesi> ogeler;
    int arsiv = 0;
    QString oncekiTarih;
    for (const auto& m : sirali) {
        // A blank text has nothing to show, but a file message may well have no text and stays.
        if (m->metin.trimmed().isEmpty() && !m->isDosya())
            continue;
        if (!arsivModu && m->isArsivlenmis()) {
            ++arsiv;
            continue;
        }
        // Days are compared as the formatted text the heading shows. This comes after the skips
        // above, so a day whose messages are all archived or blank gets no heading.
        const QString gun = tarih(m->olusturmaUtc);
        if (gun != oncekiTarih)
            ogeler.append({MesajListeOgesi::Tur::gunBasligi, gun, nullptr});
        oncekiTarih = gun;
        ogeler.append({MesajListeOgesi::Tur::mesaj, QString(), m});
    }
    // The receipt note answers a message the service accepted (it has the
    // service's id), never one being sent or one that could not be sent.
    if (!sirali.isEmpty() && sirali.last()->gelen == 0 && sirali.last()->id >= 1 && !sirali.last()->isArsivlenmis()) {
        const DilGenel& g = DilGenel::inst();
        ogeler.append({MesajListeOgesi::Tur::not_,
                       g.yardimTalebiniziAldikCevapVerecegiz() + QLatin1Char('\n') + g.cevapIcinBuEkraniKontrolEdin(),
                       nullptr});
    }
    if (arsivSayisi)
        *arsivSayisi = arsivModu ? 0 : arsiv;
    return ogeler;
}

// Shows what the box holds first and fetches afterwards, so the list is there without waiting for
// the service. The returned future is that of the fetch.
QFuture<void> MesajControllerBase::mesajlariYukle()
{
    YuzenDugmeServis::inst().mesajDugmeKapat();
    yukleniyor.set(false);
    // The right side still reads the old list to find messages on their way, so mesajlar must not
    // be cleared before this.
    mesajlar = _gosterilecekler();
    // Read from the box: not being sent, unless this screen is sending it.
    for (const auto& m : mesajlar)
        if (!_gonderilenler.contains(m.get()))
            m->isGonderiliyor = false;
    _duyur();
    YerelBildirimHelper::izinKontrol(true);
    // Without a remembered offset the list opens at its end, on the newest
    // message (offset 0 of a list anchored at its end).
    const std::optional<double> hedef = arguman ? arguman->kaydirma : std::nullopt;
    // An offset of 0 is a valid position too, which is why the remembered one is an optional
    // rather than a number with a special value.
    listeyiKaydir(hedef.value_or(0));
    // Fills in missing file sizes from the stored attachment. An unknown size and a size of 0 are
    // treated alike: with 500 bytes stored either becomes 500, and without an attachment it
    // becomes 0 and is tried again at the next load.
    for (const auto& m : mesajlar) {
        if (!m->isDosya() || m->dosyaBoyutu.value_or(0) != 0 || !m->isBagli())
            continue;
        const auto ek = MesajServis::inst().getMesajDosya(m->id);
        m->dosyaBoyutu = ek && ek->veri ? ek->veri->size() : 0;
        // Worked out again at the next start: a box that cannot be written
        // costs the screen nothing, and the load goes on to the sync.
        try {
            m->kaydet();
        } catch (const std::exception& e) {
            LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("MesajControllerBase->mesajlariYukle"));
        }
    }
    return esitle();
}

QList<std::shared_ptr<Mesaj>> MesajControllerBase::_gosterilecekler() const
{
    // A message on its way reaches the box with the service's answer: until
    // then it stays on screen as it is.
    auto liste = MesajServis::inst().mesajlar();
    // contains compares pointers, not contents: a message the box already answers is not added
    // twice, but a fetched copy of the same text is another object and can stand beside it until
    // _getirilenleDegistir settles the two.
    for (const auto& m : mesajlar)
        if (_gonderilenler.contains(m.get()) && !liste.contains(m))
            liste.append(m);
    return liste;
}

// Fetches, refreshes the list if something came, then marks everything read. A failed fetch skips
// the whole first step, so the list and the unread count stay as they were.
QFuture<void> MesajControllerBase::esitle(bool isTumMesajlariGetir)
{
    QPointer<MesajControllerBase> ben(this);
    return MesajServis::inst()
        .esle(isTumMesajlariGetir)
        .then(QtFuture::Launch::Sync,
              [ben](bool yeni) {
                  // Only the list needs the screen. Marking read and resetting the count go
                  // through the service object and run even if the controller has gone or nothing
                  // new came.
                  if (ben && yeni) {
                      ben->mesajlar = ben->_gosterilecekler();
                      ben->_duyur();
                  }
                  // Marking read stores the messages again once the service
                  // answered: not awaited, but told when it fails.
                  MesajServis::inst().okundu().onFailed([](const std::exception& e) {
                      HataMetni::goster(e, QStringLiteral("MesajControllerBase->esitle"));
                  });
                  // The count drops at once, without waiting for the answer to okundu.
                  MesajServis::inst().setOkunmamisMesajSayisi(0);
              })
        // Every fetch the screen starts (its load, archive mode, "all
        // messages", the program back in front, a push notice) is told here
        // when it fails; the future stays failed, so that nothing chained to
        // it (the arrival sound) runs.
        .onFailed([](const std::exception& e) {
            HataMetni::goster(e, QStringLiteral("MesajControllerBase->esitle"));
            throw;
        });
}

// Without an argument it sends the typed text as a new message; with one it sends that message
// again, which is in the list already and so is not appended. An empty input sends nothing and
// answers a finished future.
QFuture<void> MesajControllerBase::mesajGonder(std::shared_ptr<Mesaj> localMesaj)
{
    std::shared_ptr<Mesaj> m = localMesaj;
    if (!m) {
        if (_girdi.isEmpty())
            return bitmis();
        // The text is copied into the message here, before setGirdi below empties the input.
        m = Mesaj::mesaj(_girdi);
    }
    m->isGonderiliyor = true;
    if (!localMesaj) {
        mesajlar.append(m);
        _duyur();
    }
    listeyiSonaKaydir();
    setGirdi(QString());
    emit girdiTemizlendi();
    // The set holds raw pointers. The continuations below capture m and so keep the object alive
    // until its pointer is taken out again.
    _gonderilenler.insert(m.get());
    QPointer<MesajControllerBase> ben(this);
    return MesajServis::inst().mesajGonder(m).then(QtFuture::Launch::Sync, [ben, m](const std::shared_ptr<Mesaj>& sonuc) {
        if (!ben)
            return;
        // Taken out before the check for an empty answer, so that no outcome leaves the message
        // counted as being sent.
        ben->_gonderilenler.remove(m.get());
        if (!sonuc)
            return;
        // A different object means a fetch was faster. The swap also updates m from the stored
        // message, so it has to come before the id of m is read below.
        if (sonuc != m)
            ben->_getirilenleDegistir(m, sonuc);
        // Not accepted (offline, or no answer): no "sent" sound, and the
        // resend line shows at once rather than after a reload.
        const bool gitti = m->id >= 1;
        if (!gitti)
            m->isGonderiliyor = false;
        ben->_duyur();
        if (gitti)
            SesHelper::cal(gonderSesi);
        ben->setGirdi(QString());
        emit ben->girdiTemizlendi();
    }).onFailed([ben, m](const std::exception& e) {
        // A write to the box failed: told, and the text shows as not sent.
        HataMetni::goster(e, QStringLiteral("MesajControllerBase->mesajGonder"));
        if (!ben)
            return;
        ben->_gonderilenler.remove(m.get());
        if (m->id < 1)
            m->isGonderiliyor = false;
        ben->_duyur();
    });
}

// Leaves one entry for a message that exists as two objects. If a refresh has listed the fetched
// one already, [A, m, F] becomes [A, F]; if not, [A, m] becomes [A, F] with F in the place of m. A
// list without m stays as it is.
void MesajControllerBase::_getirilenleDegistir(const std::shared_ptr<Mesaj>& m, const std::shared_ptr<Mesaj>& getirilen)
{
    // A fetch stored the message before the send's answer came: the stored
    // message takes its place, once.
    m->guncelle(*getirilen);
    const qsizetype i = mesajlar.indexOf(m);
    if (mesajlar.contains(getirilen))
        mesajlar.removeAll(m);
    else if (i >= 0)
        mesajlar[i] = getirilen;
}

// Sends the given file, or the one picked in a dialog, and shows its bubble before the upload
// starts. Errors are told here and the future still finishes normally, which lets callers clear
// their busy state in a plain then. A closed dialog or a file without readable bytes sends
// nothing.
QFuture<void> MesajControllerBase::dosyaGonder(std::optional<DosyaData> dosyaData, bool isOrjinalBoyuttaResim)
{
    try {
        if (!dosyaData) {
            const QList<DosyaData> secilen = FileHelper::dosyaDataSecDialog(false);
            if (secilen.isEmpty())
                return bitmis();
            dosyaData = secilen.first();
        }
        const auto bytes = dosyaData->getUint8List();
        if (!bytes) {
            yukleniyor.set(false);
            return bitmis();
        }
        auto m = Mesaj::dosya(dosyaData->tamAd());
        // The size is known only if the bytes are already in memory; otherwise it stays empty and
        // mesajlariYukle can work it out later.
        m->dosyaBoyutu = dosyaData->bytes ? std::optional<qint64>(dosyaData->bytes->size()) : std::nullopt;
        m->isGonderiliyor = true;
        // A negated local number serves as the id until the service gives one. Service ids start
        // at 1, so the tests for an id below 1 read this message as not accepted.
        m->id = -UniqIdHelper::getUniqueInt();
        mesajlar.append(m);
        _gonderilenler.insert(m.get());
        _duyur();
        listeyiSonaKaydir();
        SesHelper::cal(gonderSesi);

        auto bitti = soz();
        // The timer has this object as its context: if the controller goes before it fires,
        // nothing is uploaded, and the promise held by the callback goes too, which cancels the
        // returned future.
        QPointer<MesajControllerBase> ben(this);
        // One turn of the event loop first, so the new bubble is drawn.
        QTimer::singleShot(0, this, [ben, m, b = *bytes, isOrjinalBoyuttaResim, bitti] {
            MesajServis::inst().dosyaGonder(m, b, isOrjinalBoyuttaResim)
                .then(QtFuture::Launch::Sync, [ben, m, bitti](const std::shared_ptr<Mesaj>& sonuc) {
                    // An error while storing is caught here so that it does not reach onFailed
                    // below, which would take the bubble off the list although the upload itself
                    // had an answer.
                    try {
                        if (ben) {
                            ben->_gonderilenler.remove(m.get());
                            // No message means the drawing screen was closed or the upload failed,
                            // so there is nothing to resend and the bubble goes.
                            if (!sonuc) {
                                ben->mesajlar.removeAll(m);
                            } else {
                                // A message a fetch brought in its place is stored already.
                                if (sonuc != m)
                                    ben->_getirilenleDegistir(m, sonuc);
                                else
                                    MesajServis::inst().sakla(sonuc);
                                // Kept unsent with its bytes: the resend line shows at once.
                                if (sonuc->id < 1)
                                    m->isGonderiliyor = false;
                            }
                            m->ilerleme = 0;
                            ben->_duyur();
                            ben->listeyiSonaKaydir();
                        }
                    } catch (const std::exception& e) {
                        HataMetni::goster(e, QStringLiteral("MesajControllerBase->dosyaGonder"));
                    }
                    // Reached with or without the screen, and after an error too; otherwise
                    // whoever waits on the future would see it cancelled instead of finished.
                    bitti->finish();
                })
                .onFailed([ben, m, bitti](const std::exception& e) {
                    // A write to the box failed: told, and the bubble goes as
                    // for a failed upload; a resend would lack the bytes.
                    HataMetni::goster(e, QStringLiteral("MesajControllerBase->dosyaGonder"));
                    if (ben) {
                        ben->_gonderilenler.remove(m.get());
                        ben->mesajlar.removeAll(m);
                        ben->_duyur();
                    }
                    bitti->finish();
                });
        });
        return bitti->future();
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("MesajControllerBase->dosyaGonder"));
        return bitmis();
    }
}

// Sends the picture as a new message through dosyaGonder, with its own local number; the message
// it came from is not changed. The attachment must be stored here, so a picture not downloaded yet
// gets the warning instead.
QFuture<void> MesajControllerBase::resimDuzenleVeGeriGonder(std::shared_ptr<Mesaj> m)
{
    const auto ek = MesajServis::inst().getMesajDosya(m->id);
    const auto dosya = m->getDosyaData();
    if (!ek || !m->isDosya() || !dosya) {
        Bildirim::uyari(DilGenel::inst().itemBulunamadi(DilGenel::inst().dosya()));
        return bitmis();
    }
    yukleniyor.set(true);
    QPointer<MesajControllerBase> ben(this);
    // The busy sign can be cleared in a plain then because dosyaGonder tells its own errors and
    // does not pass them on.
    return dosyaGonder(*dosya).then(QtFuture::Launch::Sync, [ben] {
        if (ben)
            ben->yukleniyor.set(false);
    });
}

// Shows the logs in a dialog and sends them as a file message only after the user agrees. Logs
// without readable bytes show as an empty text, and dosyaGonder then sends nothing.
QFuture<void> MesajControllerBase::gunlukleriPaylas()
{
    const DilGenel& g = DilGenel::inst();
    DosyaData gunlukler = LogHelper::inst().getLoglar();
    // The user sees what goes out before agreeing to send it.
    const QString icerik = QString::fromUtf8(gunlukler.getUint8List().value_or(QByteArray()));
    DialogArgumanlari a;
    a.baslik = g.gunlukleriPaylas();
    a.mesaj = g.destekEkibiIsteyinceYapin();
    // The text is captured by value, so the dialog can build the view whenever it asks for it. The
    // widget is created without a parent and handed over to the dialog.
    a.mesajDetay = [icerik]() -> QObject* {
        auto* metin = new QPlainTextEdit(icerik);
        metin->setReadOnly(true);
        metin->setObjectName(QStringLiteral("gonderilecekGunlukler"));
        metin->setMinimumSize(360, 200);
        return metin;
    };
    a.olumsuzYazi = g.iptal();
    a.olumluYazi = g.gonder();
    if (!Dialoglar::goster(a))
        return bitmis();
    yukleniyor.set(true);
    QPointer<MesajControllerBase> ben(this);
    return dosyaGonder(gunlukler).then(QtFuture::Launch::Sync, [ben] {
        if (ben)
            ben->yukleniyor.set(false);
    });
}

// The flag changes before the reload, so rows rebuilt on the way already see the new mode. The
// reload itself does not filter: mesajlar holds archived messages in both modes, and listeOgeleri
// decides what shows.
void MesajControllerBase::arsivModunaGec()
{
    arsivModu.set(true);
    mesajlariYukle();
}

void MesajControllerBase::arsivModundanCik()
{
    arsivModu.set(false);
    mesajlariYukle();
}

// The futures are dropped on purpose, since esitle and dosyaGonder tell their own failures.
// Unknown values do nothing.
void MesajControllerBase::menuSecildi(int deger)
{
    switch (deger) {
    case menuEmail: InternetHelper::yardimEmailGonder(); break;
    case menuTumMesajlar: esitle(true); break;
    case menuGunlukler: gunlukleriPaylas(); break;
    // No file opens the file dialog, and true sends a picture at its own size, without the drawing
    // screen.
    case menuResim: dosyaGonder(std::nullopt, true); break;
    default: break;
    }
}

// Also reports the offset to the floating button's service, unlike listeyiSonaKaydir. An error is
// only logged, so that mesajlariYukle still gets to its fetch.
void MesajControllerBase::listeyiKaydir(double kaydirma)
{
    try {
        YuzenDugmeServis::inst().mesajEkraniKaydirildi(kaydirma);
        emit kaydirmaIstendi(kaydirma);
    } catch (const std::exception& e) {
        LogHelper::inst().ekle(QString::fromUtf8(e.what()), QStringLiteral("MesajControllerBase->listeyiKaydir"));
    }
}

void MesajControllerBase::listeyiSonaKaydir() { emit kaydirmaIstendi(0); }

void MesajControllerBase::onUygulamaOneGeldi() { esitle(); }

// Redraws after a download, and also when nothing was downloaded but the file is there all the
// same. A failure is not told here; it stays in the returned future for the caller.
QFuture<void> MesajControllerBase::dosyaIndir(std::shared_ptr<Mesaj> m)
{
    QPointer<MesajControllerBase> ben(this);
    return MesajServis::inst().dosyaIndir(m, true).then(QtFuture::Launch::Sync, [ben, m](bool indirildi) {
        if (ben && (indirildi || m->isDosyaMevcut()))
            ben->_duyur();
    });
}

// Looks the file up at the moment of the tap rather than when the sheet was built, and warns if it
// is missing. Callers stop on an empty answer.
std::optional<DosyaData> MesajControllerBase::_ekVeUyari(const std::shared_ptr<Mesaj>& m)
{
    const auto dosya = m->getDosyaData();
    if (!dosya)
        Bildirim::uyari(DilGenel::inst().itemBulunmuyor(DilGenel::inst().dosya()));
    return dosya;
}

// A tutorial file (extension "ogrt" in either case) goes to the installed opener and never reaches
// the action sheet. Everything else gets the sheet, even a file message whose file is missing: the
// warning comes first, and its text can still be copied.
void MesajControllerBase::mesajTiklandi(std::shared_ptr<Mesaj> m)
{
    const auto dosya = m->getDosyaData();
    if (m->isDosya() && !dosya)
        Bildirim::uyari(DilGenel::inst().itemBulunmuyor(DilGenel::inst().dosya()));
    if (dosya && dosya->uzanti.toLower() == QStringLiteral("ogrt")) {
        bool acildi = false;
        try {
            // Calling an empty std::function throws, so it is tested first; no opener and an
            // opener answering false end in the same warning.
            acildi = ogreticiAcici && ogreticiAcici(*dosya);
        } catch (const std::exception& e) {
            // In table words: a tutorial that cannot be unpacked on a full disk asks for space.
            Bildirim::uyari(HataMetni::logla(e, QStringLiteral("MesajControllerBase->mesajTiklandi")));
            return;
        }
        if (!acildi)
            Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
        return;
    }
    _eylemSayfasi(m);
}

// Builds the rows by kind: a text gets copy alone, a file adds open and share, and a picture adds
// edit and resend. The callbacks run later, so they share ownership of the message but only watch
// the controller.
void MesajControllerBase::_eylemSayfasi(std::shared_ptr<Mesaj> m)
{
    const DilGenel& g = DilGenel::inst();
    QPointer<MesajControllerBase> ben(this);
    QList<BottomDialogItem> satirlar;
    satirlar.append({false, {}, Ikon::dosya, g.kopyala(), [m] {
                         BottomDialog::kapat();
                         QGuiApplication::clipboard()->setText(m->mesajGorunecek());
                     }});
    if (m->isDosya()) {
        satirlar.append({false, {}, Ikon::yeniPencere, g.dosyaAc(), [ben, m] {
                             BottomDialog::kapat();
                             if (!ben)
                                 return;
                             const auto dosya = ben->_ekVeUyari(m);
                             if (!dosya)
                                 return;
                             try {
                                 // A program or script from outside is only saved, never run.
                                 if (isCalistirilabilir(dosya->uzanti))
                                     FileHelper::paylasVeyaIndir({*dosya});
                                 else
                                     FileHelper::dosyaAc(*dosya);
                             } catch (const std::exception& e) {
                                 HataMetni::goster(e, QStringLiteral("MesajControllerBase->dosyaAc"));
                             }
                         }});
        satirlar.append({false, {}, Ikon::paylas, g.paylas(), [ben, m] {
                             BottomDialog::kapat();
                             if (!ben)
                                 return;
                             const auto dosya = ben->_ekVeUyari(m);
                             if (!dosya)
                                 return;
                             try {
                                 // Sharing needs no check of the extension, because this call does
                                 // not open the file.
                                 FileHelper::paylasVeyaIndir({*dosya});
                             } catch (const std::exception& e) {
                                 HataMetni::goster(e, QStringLiteral("MesajControllerBase->paylas"));
                             }
                         }});
    }
    if (m->isResim()) {
        satirlar.append({false, {}, Ikon::duzenle, g.duzenleVeGeriGonder(), [ben, m] {
                             if (!ben)
                                 return;
                             // Checked before the sheet closes, unlike in the rows above: if the
                             // picture is missing, the sheet stays open for another choice.
                             if (!ben->_ekVeUyari(m))
                                 return;
                             BottomDialog::kapat();
                             ben->resimDuzenleVeGeriGonder(m);
                         }});
    }
    BottomDialog::goster(StringExtension::kisalt(m->mesajGorunecek()), {}, satirlar);
}

#include "moc_MesajControllerBase.cpp"
