/*
 * Keeps the import settings while the user edits them: a change copies ayar, alters one field and
 * sets the whole value again. Both ways out go through kapat, with the settings or with a plain
 * false, so the type of the result tells them apart.
 */
#include "records/excel_ekran/OgretmenExcelAyarController.h"

#include "languages/DilGenel.h"

void OgretmenExcelAyarController::yuklendi()
{
    dersSayisiMetni.set(QString::number(ayar.sessizDeger().gunlukDersSayisi));
}

void OgretmenExcelAyarController::kapatildi()
{
    // Once the callback is dropped, a late tamam or iptal does nothing.
    kapat = {};
}

void OgretmenExcelAyarController::dersSayisiDegisti(const QString& metin)
{
    dersSayisiMetni.set(metin);
    // A cleared field keeps the last number in ayar: after "6" is deleted the text is empty and
    // the settings still say 6, while dersSayisiHatasi gives the message for the empty field.
    if (metin.isEmpty())
        return;
    bool ok = false;
    const int sayi = metin.toInt(&ok);
    OgretmenExcelAyar a = ayar.sessizDeger();
    a.gunlukDersSayisi = ok ? sayi : 8;
    ayar.set(a);
}

int OgretmenExcelAyarController::alanDegeri(Alan alan) const
{
    const OgretmenExcelAyar& a = ayar.sessizDeger();
    switch (alan) {
    case Alan::ogretmenSatir: return a.ogretmenSatir;
    case Alan::ogretmenSutun: return a.ogretmenSutun;
    case Alan::dersSatir: return a.dersSatir;
    case Alan::dersSutun: return a.dersSutun;
    }
    return 0;
}

void OgretmenExcelAyarController::alanSecildi(Alan alan, int indeks)
{
    OgretmenExcelAyar a = ayar.sessizDeger();
    switch (alan) {
    case Alan::ogretmenSatir: a.ogretmenSatir = indeks; break;
    case Alan::ogretmenSutun: a.ogretmenSutun = indeks; break;
    case Alan::dersSatir: a.dersSatir = indeks; break;
    case Alan::dersSutun: a.dersSutun = indeks; break;
    }
    ayar.set(a);
}

std::optional<QString> OgretmenExcelAyarController::dersSayisiHatasi(const QString& metin)
{
    if (metin.isEmpty())
        return DilGenel::inst().bosBirakmayiniz();
    return std::nullopt;
}

std::optional<QString> OgretmenExcelAyarController::secimHatasi(Alan alan, int indeks)
{
    // Indices count from 0, so 0 to 24 stand for rows 1 to 25 or columns A to Y; anything outside,
    // such as -1, counts as nothing chosen.
    if (indeks >= 0 && indeks < 25)
        return std::nullopt;
    const DilGenel& g = DilGenel::inst();
    const bool satir = alan == Alan::ogretmenSatir || alan == Alan::dersSatir;
    return g.itemSecmediniz(satir ? g.satir() : g.sutun());
}

void OgretmenExcelAyarController::tamam()
{
    if (kapat)
        kapat(QVariant::fromValue(ayar.sessizDeger()));
}

void OgretmenExcelAyarController::iptal()
{
    if (kapat)
        kapat(QVariant(false));
}

#include "moc_OgretmenExcelAyarController.cpp"
