#pragma once

// The base of every record of the data layer; it holds nothing itself.
class TemelEntity
{
public:
    virtual ~TemelEntity() = default;

protected:
    TemelEntity() = default;
    TemelEntity(const TemelEntity&) = default;
    TemelEntity& operator=(const TemelEntity&) = default;
    TemelEntity(TemelEntity&&) noexcept = default;
    TemelEntity& operator=(TemelEntity&&) noexcept = default;
};
