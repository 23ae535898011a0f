#include "foundation/platform/FirebaseHelper.h"

#include "engine/core/HataSiniri.h"
#include "foundation/log/LogHelper.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/HataMetni.h"

namespace {
void olay(const char* ad)
{
    LogHelper::inst().ekle(QString::fromLatin1(ad), QStringLiteral("FirebaseHelper->") + QString::fromLatin1(ad));
}
}

void FirebaseHelper::hatalariDinlemeyeBasla()
{
    // The last catch: the failure's own text (an errno text, a path) goes to
    // the log; the user reads the table's words for its kind.
    HataSiniri::setBildirici([](const QString& yer, std::exception_ptr hata) {
        LogHelper::inst().ekle(HataSiniri::metin(hata), yer);
        Bildirim::hata(HataMetni::metin(hata));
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
