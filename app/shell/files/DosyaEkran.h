#pragma once

#include "engine/state/Gezgin.h"
#include "engine/state/Sayfa.h"
#include "shell/files/DosyaController.h"
#include "shell/tours/OgreticiTurlari.h"

class AnimasyonluListe;
class AppBarArama;

// The file screen: the documents just made, to open, share or save one by
// one or as a selection, or to pack into one ZIP. Pushed with a
// DosyaControllerArguments; writes nothing until the user asks.
class DosyaEkran : public Sayfa
{
    Q_OBJECT
public:
    DosyaEkran();

    DosyaController* controller() const { return _c; }
    AnimasyonluListe* liste() const { return _liste; }
    AppBarArama* baslikCubugu() const { return _cubuk; }
    // The title bar's text as shown now.
    QString baslikMetni() const;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    QWidget* _satir(const KayitPtr& kayit);

    DosyaController* _c;
    DosyaOgretici _tur;
    AnimasyonluListe* _liste = nullptr;
    AppBarArama* _cubuk = nullptr;
    class QLabel* _baslik = nullptr;
};
