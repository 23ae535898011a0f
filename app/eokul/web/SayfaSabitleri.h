#pragma once

#include "eokul/web/OkulType.h"

#include <QString>

#include <optional>

// The page addresses of one kind of school. Addresses are read from the
// settings on each use, so a changed base address takes effect at once.
class ListeSabitleri
{
public:
    virtual ~ListeSabitleri() = default;
    virtual QString urlOturum() const = 0;
    virtual QString urlOgrenciArama() const = 0;
    virtual QString urlGetKayitlar() const = 0;

    // The high-school table for `lise` or no type, else the primary-school one.
    static const ListeSabitleri& getSabit(std::optional<OkulType> tur);
};

class ListeSabitleriLise : public ListeSabitleri
{
public:
    QString urlOturum() const override;
    QString urlOgrenciArama() const override;
    QString urlGetKayitlar() const override;
};

class ListeSabitleriIlkOgretim : public ListeSabitleri
{
public:
    QString urlOturum() const override;
    QString urlOgrenciArama() const override;
    QString urlGetKayitlar() const override;
};

// The photo address of one kind of school; a TC number is appended to it.
class ResimSabitleri
{
public:
    virtual ~ResimSabitleri() = default;
    virtual QString urlResim() const = 0;
    static const ResimSabitleri& getSabit(std::optional<OkulType> tur);
};

class ResimSabitleriLise : public ResimSabitleri
{
public:
    QString urlResim() const override;
};

class ResimSabitleriIlkOgretim : public ResimSabitleri
{
public:
    QString urlResim() const override;
};

// The ids of the page-header elements of one kind of school.
struct KurumSabitleri
{
    QString kurumIlIlceOkul;
    QString ogrenciIlIlceOkul;
    QString kurumOkulKod;
    QString ogrenciOkulKod;
    QString kurumOkulTur;
    QString kurumOgretimYili;

    static const KurumSabitleri& getSabit(std::optional<OkulType> tur);
    static const KurumSabitleri& lise();
    static const KurumSabitleri& ilkOgretim();
};
