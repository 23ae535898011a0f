/*
 * Checks the typed name and hands it out in its trimmed form; tamam repeats the check that is
 * shown while typing, so an invalid text never leaves the dialog as an answer.
 */
#include "foundation/ui/AdDialogModel.h"

#include "foundation/entities/UniqEntity.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/ui/UiOrtam.h"
#include "languages/DilGenel.h"

AdDialogModel::AdDialogModel(QString etiket, QString baslik, QString iptalButonText, QString seciliDeger)
    : etiket(std::move(etiket)), baslik(std::move(baslik)), iptalButonText(std::move(iptalButonText)),
      metin(std::move(seciliDeger))
{
}

std::optional<QString> AdDialogModel::dogrula(const QString& metin)
{
    if (UniqEntity::adBos(metin))
        return DilGenel::inst().bosBirakmayiniz();
    // The message names one character only: for "a/b\c" it is the backslash, which is tried first.
    for (const QString& yasak : {QStringLiteral("\\"), QStringLiteral("/")}) {
        if (metin.contains(yasak))
            return DilGenel::inst().itemKullanmayin(yasak);
    }
    return std::nullopt;
}

std::optional<QString> AdDialogModel::tamam() const
{
    if (const auto mesaj = hata()) {
        Bildirim::uyari(*mesaj);
        return std::nullopt;
    }
    return UniqEntity::adKirp(metin);
}
