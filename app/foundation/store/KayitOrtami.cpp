/*
 * Answers three questions through callbacks that can be replaced at run time. With no callback
 * set, the locale is none, the id is 0 and an image is recognised by its file extension.
 */
#include "foundation/store/KayitOrtami.h"

#include <QFileInfo>
#include <QStringList>

namespace KayitOrtami {

namespace {
std::function<std::optional<Locale>()> _locale;
std::function<int()> _uygulamaId;
std::function<bool(const std::optional<QString>&)> _resimTesti;
}

std::optional<Locale> kullanimdakiLocale() { return _locale ? _locale() : std::nullopt; }

int uygulamaId() { return _uygulamaId ? _uygulamaId() : 0; }

bool isResimDosyasi(const std::optional<QString>& dosyaAdi)
{
    // An installed test also decides about a missing name; only the fallback below answers false
    // for it.
    if (_resimTesti)
        return _resimTesti(dosyaAdi);
    if (!dosyaAdi)
        return false;
    // The file helpers' rule, until they install theirs.
    static const QStringList uzantilar = {"jpg", "jpeg", "png", "bmp"};
    // Only the last extension counts, in either case: "a.b.JPG" gives "jpg" and passes.
    return uzantilar.contains(QFileInfo(*dosyaAdi).suffix().toLower());
}

void setKullanimdakiLocale(std::function<std::optional<Locale>()> kaynak) { _locale = std::move(kaynak); }
void setUygulamaId(std::function<int()> kaynak) { _uygulamaId = std::move(kaynak); }
void setResimDosyasiTesti(std::function<bool(const std::optional<QString>&)> test) { _resimTesti = std::move(test); }

} // namespace KayitOrtami
