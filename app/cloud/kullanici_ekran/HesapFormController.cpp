/*
 * Holds the text rules the account forms share and the check that runs them over a whole form. A
 * rule takes a text and answers an error message, or nothing when the text passes. Derived
 * controllers register their fields with a rule each, and formuDogrula walks that list before a
 * request goes out.
 */
#include "cloud/kullanici_ekran/HesapFormController.h"

#include "foundation/platform/InternetHelper.h"
#include "foundation/ui/Bildirim.h"
#include "languages/DilGenel.h"

std::optional<QString> HesapFormController::bos(const QString& metin)
{
    if (metin.isEmpty())
        return DilGenel::inst().bosBirakmayiniz();
    return std::nullopt;
}

HesapFormController::Kural HesapFormController::sinir(int n)
{
    // The limit is copied into the rule and is inclusive: with n = 40, 40 characters pass and 41
    // fail.
    return [n](const QString& metin) -> std::optional<QString> {
        if (metin.size() > n)
            return DilGenel::inst().enFazlaAdetKarakterOlabilir(n);
        return std::nullopt;
    };
}

std::optional<QString> HesapFormController::email(const QString& metin)
{
    if (!InternetHelper::isEmailGecerli(metin))
        return DilGenel::inst().emailAdresiGecerliDegil();
    return std::nullopt;
}

HesapFormController::Kural HesapFormController::sirayla(QList<Kural> kurallar)
{
    return [kurallar](const QString& metin) -> std::optional<QString> {
        for (const Kural& k : kurallar)
            if (auto hata = k(metin))
                return hata;
        return std::nullopt;
    };
}

bool HesapFormController::formuDogrula()
{
    // Emitted before the loop, which stops at the first broken rule, so the page can still mark
    // the other fields.
    emit dogrulamaIstendi();
    for (const auto& [metin, kural] : _alanlar) {
        // A field registered with an empty rule counts as valid.
        if (kural && kural(metin->sessizDeger())) {
            Bildirim::uyari(DilGenel::inst().gerekliAlanlariDoldurunuz());
            return false;
        }
    }
    return true;
}

#include "moc_HesapFormController.cpp"
