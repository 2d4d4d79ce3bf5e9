// The configured record of one monster kind. The world-thing library copies it
// into every monster it makes, so its layout is shared with that library.
#pragma once

// Columns of monster.cse that the readers name; every other column is kept too.
enum
{
    MONSTER_COLUMN_ID = 1, // the key; 0 marks the default record
    MONSTER_COLUMN_LOOK = 2,
    MONSTER_COLUMN_HEAD_RES = 3,
    MONSTER_COLUMN_TYPE = 5,
    MONSTER_COLUMN_LEVEL = 8,
    MONSTER_COLUMN_MAXIMUM = 9,
    MONSTER_COLUMN_PROP10 = 10,
    MONSTER_COLUMN_PROP60 = 46,
    MONSTER_COLUMN_LAST = 48,
};

struct SMONSTER_CONFIG
{
    char szName[32]; // column 0, at most 31 bytes
    int lColumn[48]; // lColumn[c - 1] holds column c, for c 1-48

    // Column c of the row; 0 for a column the record does not hold.
    int Column(int column) const
    {
        return column >= 1 && column <= MONSTER_COLUMN_LAST ? lColumn[column - 1] : 0;
    }
    int GetMonsterID() const { return lColumn[MONSTER_COLUMN_ID - 1]; }
};
static_assert(sizeof(SMONSTER_CONFIG) == 224, "name and 48 ints, back to back");
