#pragma once

// An item that list screens can select and that list comparison can match and
// copy into. Subclasses say what "the same item" means for them.
class Esitlenebilir
{
public:
    virtual ~Esitlenebilir() = default;

    // The item's selection in a list screen; never stored.
    bool isSecildi = false;

    virtual bool isEsit(const Esitlenebilir& diger) const = 0;
    // Takes over the other item's fields; an item of another class is ignored.
    virtual void setKopya(const Esitlenebilir& diger) = 0;

protected:
    Esitlenebilir() = default;
    Esitlenebilir(const Esitlenebilir&) = default;
    Esitlenebilir& operator=(const Esitlenebilir&) = default;
    Esitlenebilir(Esitlenebilir&&) noexcept = default;
    Esitlenebilir& operator=(Esitlenebilir&&) noexcept = default;
};
