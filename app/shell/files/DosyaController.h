#pragma once

#include "foundation/files/DosyaData.h"
#include "shell/parts/ListeControllerBase.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The route argument of the file screen: the documents (kept by whoever made
// them) and an optional title.
struct DosyaControllerArguments
{
    QList<DosyaData> dosyalar;
    std::optional<QString> baslik;
};
Q_DECLARE_METATYPE(DosyaControllerArguments)

// The file screen's controller: the documents it was given, search,
// selection, opening, sharing or saving, and packing a selection into a ZIP.
class DosyaController : public ListeControllerBase<DosyaData>
{
    Q_OBJECT
public:
    Gozlenebilir<QString> baslik;
    Gozlenebilir<QString> adetYazi;
    QList<std::shared_ptr<DosyaData>> tumDosyalar;
    // Whether the screen was given any file: an empty list then means that
    // none matches the search.
    Gozlenebilir<bool> isDosyaVar{false};

    DosyaController();

    // Set by the screen before the load step.
    std::optional<DosyaControllerArguments> arguman;

    void onItemTiklandi(const std::shared_ptr<DosyaData>& dosya);
    void onItemUzunTiklandi(const std::shared_ptr<DosyaData>& dosya);
    void itemDialog(const std::shared_ptr<DosyaData>& dosya);
    void onTextDegisti(const QString& metin);
    // What the empty list says: no file at all, or none matching the search.
    QString bosListeMetni() const;
    void paylas();
    // Saves one file into a folder the user picks; a failure is told.
    static void tekPaylas(const DosyaData& dosya);
    // `bitti` runs when the packing and saving ended (or stopped).
    void sikistirVePaylas(std::function<void()> bitti = {});

    // The files whose name holds the text in any letter case, sorted by name
    // (all files, sorted, for an empty text).
    // A count in the interface's numerals.
    static QString sayiYaz(qint64 n);
    static QList<std::shared_ptr<DosyaData>> ara(const QList<std::shared_ptr<DosyaData>>& dosyalar, const QString& metin);

protected:
    void yuklendi() override;

private:
    void _secimiSay();
    bool _secimVarMi();
};
