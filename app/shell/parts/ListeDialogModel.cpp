/*
 * Keeps the pre-selection and the working selection apart, so closing without "yes" can give back
 * the first untouched by sec.
 */
#include "shell/parts/ListeDialogModel.h"

ListeDialogModel::ListeDialogModel(QString baslik, MenuElemanListe elemanlar, std::optional<MenuElemanListe> secilmisler,
                                   std::optional<QString> iptalText, std::optional<QString> tamamText,
                                   bool isTopluSecim, bool isSecimYapilincaKapat)
    : baslik(std::move(baslik)), elemanlar(std::move(elemanlar)), iptalText(std::move(iptalText)),
      tamamText(std::move(tamamText)), isTopluSecim(isTopluSecim), isSecimYapilincaKapat(isSecimYapilincaKapat),
      _secilmisler(std::move(secilmisler))
{
    if (_secilmisler)
        _secim = *_secilmisler;
}

bool ListeDialogModel::sec(const MenuElemanPtr& eleman, bool secili)
{
    if (isTopluSecim) {
        // A repeated tick adds no duplicate, so the order of first choice stays.
        if (secili && !_secim.contains(eleman))
            _secim.append(eleman);
        else if (!secili)
            _secim.removeAll(eleman);
    } else {
        _secim = {eleman};
    }
    emit degisti();
    // Without buttons nothing else could confirm, so a choice closes the dialog even when
    // isSecimYapilincaKapat is false; with a button, that flag decides.
    return isSecimYapilincaKapat || !butonVar();
}

std::optional<MenuElemanListe> ListeDialogModel::sonuc(std::optional<bool> kapanis) const
{
    if (kapanis == std::optional<bool>(true))
        return _secim;
    return _secilmisler;
}

#include "moc_ListeDialogModel.cpp"
