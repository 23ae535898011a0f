#pragma once

#include "help/ekran/OgreticiAramaController.h"

// The assistant panel: topics (by name), popular and all tutorials over the
// tutorial data base, filtered as the user types, and the way to the
// tutorial screens, the messages and the assistant's setting.
class OgreticiAsistanController : public OgreticiAramaController
{
    Q_OBJECT
public:
    // Close the panel, let the close finish, then open a screen.
    void ogreticiEkraniAc(const OgreticiEntity& ogretici);
    void ogreticiGrupEkraniAc(const OgreticiGrupEntity& grup);
    void mesajEkrani();
    void asistanAyar();
    void onKapat();

    // What opens after the panel closed (the panel binds them).
    std::function<void(const OgreticiEntity&)> detayAc;
    std::function<void(const OgreticiGrupEntity&)> grupAc;

protected:
    QList<OgreticiEntity> _ogreticileriOku() override;
    QList<OgreticiGrupEntity> _gruplariOku() override;
    QString _yer() const override { return QStringLiteral("OgreticiAsistanController->yuklendi"); }
    void _aramaBildir(const QString& metin) override;

private:
    void _kapatipAc(std::function<void()> ac);
};
