#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// One choice of a list dialog. Choices are told apart by identity (the
// shared pointer), never by their texts or values.
struct MenuEleman
{
    QVariant deger;                  // what the caller wants back
    QString baslik;
    std::optional<QString> aciklama; // second line under the text

    static std::shared_ptr<MenuEleman> yap(QVariant deger, QString baslik, std::optional<QString> aciklama = std::nullopt)
    {
        return std::make_shared<MenuEleman>(MenuEleman{std::move(deger), std::move(baslik), std::move(aciklama)});
    }
};

using MenuElemanPtr = std::shared_ptr<MenuEleman>;
using MenuElemanListe = QList<MenuElemanPtr>;
