#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The common part of the account forms: their fields' rules and the check
// of the whole form, which also asks the page to show every field's message.
class HesapFormController : public Controller
{
    Q_OBJECT
public:
    using Kural = std::function<std::optional<QString>(const QString&)>;

    // Empty: "bosBirakmayiniz"; any other text, blanks too, passes.
    static std::optional<QString> bos(const QString& metin);
    // Longer than `n` characters: "enFazlaAdetKarakterOlabilir" with n.
    static Kural sinir(int n);
    // Not an e-mail address: "emailAdresiGecerliDegil".
    static std::optional<QString> email(const QString& metin);
    // The rules in order; the first broken one answers.
    static Kural sirayla(QList<Kural> kurallar);

    // The form is valid; warns "gerekliAlanlariDoldurunuz" when it is not.
    bool formuDogrula();

    // The password fields' shared hidden flag.
    Gozlenebilir<bool> sifreGizli{true};

signals:
    // The page shows every field's message now.
    void dogrulamaIstendi();

protected:
    // The fields' texts with their rules, for the whole-form check.
    void alanEkle(Gozlenebilir<QString>& metin, Kural kural) { _alanlar.append({&metin, std::move(kural)}); }

private:
    QList<std::pair<Gozlenebilir<QString>*, Kural>> _alanlar;
};
