#include "foundation/ui/HataMetni.h"

#include "foundation/log/LogHelper.h"
#include "foundation/store/KutuHatasi.h"
#include "foundation/ui/Bildirim.h"
#include "foundation/util/KullaniciHatasi.h"
#include "languages/DilGenel.h"

#include <system_error>

QString HataMetni::metin(const std::exception& e, bool kayitta)
{
    const DilGenel& g = DilGenel::inst();
    if (dynamic_cast<const KullaniciHatasi*>(&e))
        return QString::fromUtf8(e.what());
    if (const auto* sistem = dynamic_cast<const SistemHatasiBilgisi*>(&e)) {
        if (sistem->isDiskDolu())
            return g.diskDoluVeriKaydedilemedi();
        if (sistem->isYazma() || kayitta)
            return g.veriKaydedilemedi();
    }
    // The standard library's own failures (a file system call) carry their
    // error number too.
    if (const auto* sistem = dynamic_cast<const std::system_error*>(&e)) {
        if (sistem->code() == std::errc::no_space_on_device)
            return g.diskDoluVeriKaydedilemedi();
        // A quota is a full disk to its user too. The standard names no
        // condition for it, and both categories carry the system's number here.
        const std::error_code kod = sistem->code();
        if ((kod.category() == std::generic_category() || kod.category() == std::system_category())
            && SistemHatasiBilgisi::isDiskDoluKodu(kod.value()))
            return g.diskDoluVeriKaydedilemedi();
    }
    if (dynamic_cast<const KutuBicimHatasi*>(&e))
        return g.kayitliVeriOkunamadi();
    return g.islemBeklenmedikHatayaTakildi();
}

QString HataMetni::metin(std::exception_ptr hata)
{
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const std::exception& e) {
        return metin(e);
    } catch (...) {
    }
    return DilGenel::inst().islemBeklenmedikHatayaTakildi();
}

QString HataMetni::logla(const std::exception& e, const QString& yer, bool kayitta)
{
    LogHelper::inst().ekle(QString::fromUtf8(e.what()), yer);
    return metin(e, kayitta);
}

void HataMetni::goster(const std::exception& e, const QString& yer)
{
    Bildirim::hata(logla(e, yer));
}
