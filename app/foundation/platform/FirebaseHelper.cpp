#include "foundation/platform/FirebaseHelper.h"

#include "foundation/log/LogHelper.h"

namespace {
void olay(const char* ad)
{
    LogHelper::inst().ekle(QString::fromLatin1(ad), QStringLiteral("FirebaseHelper->") + QString::fromLatin1(ad));
}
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
