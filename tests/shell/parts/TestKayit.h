/*
 * A minimal concrete Esitlenebilir for tests, matched by id while its text can be overwritten from
 * another instance.
 */
#pragma once

#include "foundation/entities/Esitlenebilir.h"
#include "../../foundation/ui/SahteSunucu.h"

#include <gtest/gtest.h>

#include <QString>
#include <memory>

// A record of the list tests: the same record when the ids match.
struct TestKayit : Esitlenebilir
{
    int id = 0;
    QString ad;
    TestKayit(int id, QString ad) : id(id), ad(std::move(ad)) {}
    bool isEsit(const Esitlenebilir& d) const override
    {
        // The pointer cast gives null for another type, so such an object compares unequal instead
        // of throwing.
        auto* o = dynamic_cast<const TestKayit*>(&d);
        return o && o->id == id;
    }
    void setKopya(const Esitlenebilir& d) override
    {
        // Leaves id alone, and a source of another type changes nothing.
        if (auto* o = dynamic_cast<const TestKayit*>(&d))
            ad = o->ad;
    }
    static std::shared_ptr<TestKayit> yap(int id, const QString& ad) { return std::make_shared<TestKayit>(id, ad); }
};
