#pragma once

#include "shell/tours/OgreticiBase.h"

// The main screen's tour: one target, the assistant's edge tab.
class OgreticiAna : public OgreticiBase
{
public:
    QPointer<QWidget> asistan;
    QString anahtar() const override { return QStringLiteral("ogretici_ana"); }
    void initTargets() override;
};

// The file screen's tour: one target over the first row of the file list.
class DosyaOgretici : public OgreticiBase
{
public:
    // The list's first row, looked up when the step is drawn.
    std::function<QWidget*()> ilkSatir;
    QString anahtar() const override { return QStringLiteral("ogretici_dosya"); }
    void initTargets() override;
};

// The side-menu tour: one step on the help block; it holds the account
// block's key too and closes the side menu when it ends.
class OgreticiSol : public OgreticiBase
{
public:
    QPointer<QWidget> keyKullanici;
    QPointer<QWidget> keyYardim;
    std::function<void()> solMenuyuKapat;
    QString anahtar() const override { return QStringLiteral("ogretici_sol"); }
    void initTargets() override;

protected:
    void bitti() override;
};
