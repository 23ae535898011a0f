/*
 * Connects the quick import's screen with MobilIslemHelper, which does the network work and holds
 * the observed state. yuklendi must hand the caller's result object to the helper before a fetch
 * starts, since the helper fills it in place.
 */
#include "eokul/mobil/MobilIslemController.h"

#include "foundation/config/Yapilandirma.h"
#include "foundation/platform/EkranUyanik.h"
#include "foundation/platform/InternetHelper.h"
#include "foundation/ui/Bildirim.h"

MobilIslemController::MobilIslemController()
{
    // kapat is looked up at the call, because the screen sets it after this constructor has run.
    helper.ekraniKapat = [this](bool sonuc) {
        if (kapat)
            kapat(sonuc);
    };
}

void MobilIslemController::yuklendi()
{
    EkranUyanik::inst().setUyanik(true);
    const QVariant arguman = argumanAl ? argumanAl() : QVariant();
    // The result pointer is checked here since the helper dereferences it without a test of its
    // own.
    if (!arguman.canConvert<MobilIslemControllerArgument>() || !arguman.value<MobilIslemControllerArgument>().sonucData) {
        if (kapat)
            kapat(QVariant());
        Bildirim::uyari(QStringLiteral("Parametre eksik"));
        return;
    }
    helper.sonucData = arguman.value<MobilIslemControllerArgument>().sonucData;
}

void MobilIslemController::kapatildi()
{
    EkranUyanik::inst().setUyanik(false);
}

QFuture<void> MobilIslemController::girisYap()
{
    return helper.girisYap(kullaniciAdi, parola);
}

QFuture<void> MobilIslemController::bilgileriAl()
{
    return helper.bilgileriAl();
}

void MobilIslemController::sifreHatirlat()
{
    InternetHelper::webSayfasiniAc(Yapilandirma::inst().metin(QStringLiteral("eokul.adres"))
                                   + QStringLiteral("/sifrehatirlat.aspx"));
}

QString MobilIslemController::baslik() const
{
    const int sayi = helper.ogrenciSayisi.deger();
    if (sayi == 0)
        return QStringLiteral("E-Okul");
    return QString::number(sayi) + QStringLiteral(" Öğrenci Alındı");
}

#include "moc_MobilIslemController.cpp"
