#pragma once

#include "engine/state/Controller.h"
#include "engine/state/Gozlenebilir.h"
#include "records/excel/OgretmenExcelAyar.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// Where the teacher import finds its data: lessons a day, the first teacher
// row and name column, the first lesson row and column.
class OgretmenExcelAyarController : public Controller
{
    Q_OBJECT
public:
    enum class Alan { ogretmenSatir, ogretmenSutun, dersSatir, dersSutun };

    Gozlenebilir<OgretmenExcelAyar> ayar{OgretmenExcelAyar{}};
    // The lessons-a-day field's text.
    Gozlenebilir<QString> dersSayisiMetni{QString()};
    // Set by the screen: closes it with the given result.
    std::function<void(const QVariant& sonuc)> kapat;

    // Every non-empty text sets the lessons a day (8 when it is no number).
    void dersSayisiDegisti(const QString& metin);
    void alanSecildi(Alan alan, int indeks);
    int alanDegeri(Alan alan) const;

    // The messages the form shows under its fields, if any.
    static std::optional<QString> dersSayisiHatasi(const QString& metin);
    static std::optional<QString> secimHatasi(Alan alan, int indeks);

    // Closes with the settings as they are now.
    void tamam();
    // Closes without settings.
    void iptal();

protected:
    void yuklendi() override;
    void kapatildi() override;
};
