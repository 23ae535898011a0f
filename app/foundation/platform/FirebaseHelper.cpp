#include "foundation/platform/FirebaseHelper.h"

#include "engine/core/HataSiniri.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "languages/DilGenel.h"

namespace {
void olay(const char* ad)
{
    LogHelper::inst().ekle(QString::fromLatin1(ad), QStringLiteral("FirebaseHelper->") + QString::fromLatin1(ad));
}
}

void FirebaseHelper::hatalariDinlemeyeBasla()
{
    HataSiniri::setBildirici([](const QString& yer, const QString& mesaj) {
        LogHelper::inst().ekle(mesaj, yer);
        Bildirim::hata(mesaj.isEmpty() ? DilGenel::inst().islemGerceklestirilemedi() : mesaj);
    });
}

void FirebaseHelper::uygulamayiPaylasSoruldu(bool)
{
    olay("uygulamayiPaylasSoruldu");
}

void FirebaseHelper::degerlendirmeIstendi(bool)
{
    olay("degerlendirmeIstendi");
}

void FirebaseHelper::dusukPuanVerildi(int)
{
    olay("dusukPuanVerildi");
}

void FirebaseHelper::tamPuanVerildi()
{
    olay("tamPuanVerildi");
}
