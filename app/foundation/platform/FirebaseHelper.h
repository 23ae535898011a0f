#pragma once

// The hooks of an outside analytics and crash-report service, which the
// desktop does not have: each event only leaves a log entry.
class FirebaseHelper
{
public:
    static void hatalariDinlemeyeBasla() {}
    static void uygulamayiPaylasSoruldu(bool isPaylasildi);
    static void degerlendirmeIstendi(bool isDegerlendirildi);
    static void dusukPuanVerildi(int puan);
    static void tamPuanVerildi();
};
