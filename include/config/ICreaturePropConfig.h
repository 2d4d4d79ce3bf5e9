// The creature-property table as the manager hands it out (its first face).
#pragma once

struct SCREATURE_PROP
{
    int nID;         // column 1, the key
    char szName[32]; // column 2, at most 31 bytes
    int lValue[7];   // columns 3-9
};
static_assert(sizeof(SCREATURE_PROP) == 64, "id, name and seven ints, back to back");

struct ICreaturePropConfig
{
    // The second of the seven values (column 4); 0 for an unknown id.
    virtual int GetPropValue(int id) = 0;
    // Null for an unknown id.
    virtual SCREATURE_PROP* GetCreatureProp(int id) = 0;

  protected:
    ~ICreaturePropConfig() = default;
};
