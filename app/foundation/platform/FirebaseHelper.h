#pragma once

// The hooks of an outside analytics and crash-report service, which the
// desktop does not have: each event only leaves a log entry.
class FirebaseHelper
{
public:
    // Failures that escape an event handler, a slot or a continuation are
    // caught at that boundary (HataSiniri): from here on they are logged
    // with their place and shown as a failure toast.
    static void hatalariDinlemeyeBasla();
    static void uygulamayiPaylasSoruldu(bool isPaylasildi);
    static void degerlendirmeIstendi(bool isDegerlendirildi);
    static void dusukPuanVerildi(int puan);
    static void tamPuanVerildi();
};
