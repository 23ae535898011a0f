/*
 * Runs a file list with search, selection and sharing. yuklendi copies the files it was given into
 * shared pointers in tumDosyalar, and ara returns those same pointers, so a row found by a search
 * and its entry in the full list share one isSecildi mark. Taps change that mark, then recount and
 * refresh. Sharing works on value copies of the selected files, either directly or after a
 * background job has packed them into one ZIP.
 */
#include "shell/files/DosyaController.h"

#include "foundation/entities/UniqEntity.h"
#include "foundation/files/FileHelper.h"
#include "foundation/settings/GenelAyar.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/Dialoglar.h"
#include "foundation/ui/HataMetni.h"
#include "foundation/util/StringExtension.h"
#include "languages/DilGenel.h"
#include "reports/documents/workers/ArkaplanZip.h"
#include "shell/parts/BottomDialog.h"

#include <QFutureWatcher>
#include <QPointer>

#include <algorithm>

// Plain digits are the fallback while the settings are not yet initialised.
QString DosyaController::sayiYaz(qint64 n)
{
    const QString metin = QString::number(n);
    return GenelAyar::inst().isInit() ? GenelAyar::inst().toStringDil(metin) : metin;
}

DosyaController::DosyaController()
    : baslik(DilGenel::inst().dosyalar()), adetYazi(QStringLiteral("0"))
{
}

// Without an argument the constructor's title and the count "0" stay.
void DosyaController::yuklendi()
{
    if (!arguman)
        return;
    for (const DosyaData& d : arguman->dosyalar)
        tumDosyalar.append(std::make_shared<DosyaData>(d));
    adetYazi.set(sayiYaz(tumDosyalar.size()));
    isDosyaVar.set(!tumDosyalar.isEmpty());
    ekleToplu(tumDosyalar);
    if (arguman->baslik)
        baslik.set(*arguman->baslik);
}

// An empty search returns every file, nameless ones included; any other search leaves those out.
QList<std::shared_ptr<DosyaData>> DosyaController::ara(const QList<std::shared_ptr<DosyaData>>& dosyalar, const QString& metin)
{
    QList<std::shared_ptr<DosyaData>> sonuc;
    if (metin.isEmpty()) {
        sonuc = dosyalar;
    } else {
        const QString aranan = StringExtension::adKatla(metin);
        for (const auto& d : dosyalar) {
            if (!d->ad.isEmpty() && StringExtension::adKatla(d->ad).contains(aranan))
                sonuc.append(d);
        }
    }
    // Names are compared by raw character code, not folded as in the search: "Z.pdf" comes before
    // "a.pdf". Equal names keep their order.
    std::stable_sort(sonuc.begin(), sonuc.end(), [](const auto& a, const auto& b) { return a->ad < b->ad; });
    return sonuc;
}

void DosyaController::onTextDegisti(const QString& metin)
{
    // Each search starts from the full list, so shortening the text brings files back.
    filtrele(ara(tumDosyalar, metin));
}

// Tells a search without matches from a list that had no files when loaded.
QString DosyaController::bosListeMetni() const
{
    const DilGenel& g = DilGenel::inst();
    return isDosyaVar.deger() ? g.aramayaUyanItemYok(g.dosya()) : g.itemBulunmuyor(g.dosya());
}

void DosyaController::_secimiSay()
{
    // Counted afresh rather than stepped up or down, so the number cannot drift from the marks.
    secilenAdet.set(int(secilenler().size()));
}

void DosyaController::onItemTiklandi(const std::shared_ptr<DosyaData>& dosya)
{
    if (!isSecimModu.sessizDeger()) {
        itemDialog(dosya);
        return;
    }
    dosya->isSecildi = !dosya->isSecildi;
    _secimiSay();
    guncelle();
}

// Turns selection mode on but not off: a second long press on the same file unmarks it and the
// mode stays.
void DosyaController::onItemUzunTiklandi(const std::shared_ptr<DosyaData>& dosya)
{
    if (!isSecimModu.sessizDeger())
        isSecimModu.set(true);
    dosya->isSecildi = !dosya->isSecildi;
    _secimiSay();
    guncelle();
}

void DosyaController::itemDialog(const std::shared_ptr<DosyaData>& dosya)
{
    const DilGenel& g = DilGenel::inst();
    BottomDialogItem ac;
    ac.ikon = Ikon::yeniPencere;
    ac.yazi = g.dosyaAc();
    // The action holds its own shared pointer, so the file outlives a change of the list while the
    // dialog is up.
    ac.eylem = [dosya] {
        BottomDialog::kapat();
        FileHelper::dosyaAc(*dosya);
    };
    BottomDialogItem paylasSatiri;
    paylasSatiri.ikon = Ikon::paylas;
    paylasSatiri.yazi = g.paylas();
    paylasSatiri.eylem = [dosya] {
        BottomDialog::kapat();
        tekPaylas(*dosya);
    };
    BottomDialog::goster(dosya->ad, {}, {ac, paylasSatiri});
}

// Shows the hint itself when nothing is selected; callers just stop on false.
bool DosyaController::_secimVarMi()
{
    if (!secilenler().isEmpty())
        return true;
    const DilGenel& g = DilGenel::inst();
    DialogArgumanlari a;
    a.baslik = g.uyari();
    a.mesaj = g.uzerineUzunBasarakDosyalariSecin();
    a.olumluYazi = g.tamam();
    Dialoglar::goster(a);
    return false;
}

void DosyaController::tekPaylas(const DosyaData& dosya)
{
    try {
        FileHelper::paylasVeyaIndir({dosya});
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("DosyaController->tekPaylas"));
    }
}

void DosyaController::paylas()
{
    if (!_secimVarMi())
        return;
    QList<DosyaData> dosyalar;
    for (const auto& d : secilenler())
        dosyalar.append(*d);
    try {
        FileHelper::paylasVeyaIndir(dosyalar);
    } catch (const std::exception& e) {
        HataMetni::goster(e, QStringLiteral("DosyaController->paylas"));
    }
    // Reached after a reported sharing error as well, since the exception ends in the catch above.
    secimModunuDegistir();
}

// bitti, when given, runs after a refusal, a failed packing and a finished share alike, but not
// once the controller is gone.
void DosyaController::sikistirVePaylas(std::function<void()> bitti)
{
    if (!_secimVarMi()) {
        if (bitti)
            bitti();
        return;
    }
    const DilGenel& g = DilGenel::inst();
    const std::optional<QString> girilen = Dialoglar::adDialog(QString(), g.itemAd(g.dosya()));
    // A dismissed dialog and a blank name both fall back to the general title; packing goes on
    // either way.
    const QString ad = girilen && !UniqEntity::adBos(*girilen) ? UniqEntity::adKirp(*girilen) : g.dosyalar();
    QList<DosyaData> dosyalar;
    for (const auto& d : secilenler())
        dosyalar.append(*d);

    // The callback below captures the worker, which keeps it alive until the result has arrived.
    auto isci = std::make_shared<ArkaplanZip>();
    auto* izleyici = new QFutureWatcher<ArkaplanZip::Cevap>(this);
    QPointer<DosyaController> ben(this);
    connect(izleyici, &QFutureWatcher<ArkaplanZip::Cevap>::finished, this, [this, ben, izleyici, isci, ad, bitti] {
        const ArkaplanZip::Cevap cevap = izleyici->result();
        // Deleted later because this code runs inside the watcher's own signal; the result is
        // already copied.
        izleyici->deleteLater();
        if (!ben)
            return;
        if (!cevap) {
            // The selection stays, so the user can try again.
            Bildirim::uyari(DilGenel::inst().islemGerceklestirilemedi());
        } else {
            try {
                FileHelper::paylasVeyaIndir({DosyaData::fromByteArray(ad, *cevap, QStringLiteral("zip"))});
            } catch (const std::exception& e) {
                HataMetni::goster(e, QStringLiteral("DosyaController->sikistirVePaylas"));
            }
            secimModunuDegistir();
        }
        if (bitti)
            bitti();
    });
    // Set only after the connection is made, so a job that ends at once cannot finish unheard.
    izleyici->setFuture(isci->getFile(dosyalar));
}

#include "moc_DosyaController.cpp"
