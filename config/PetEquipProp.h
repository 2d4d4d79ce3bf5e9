// What one item of pet equipment adds to a pet's 44 attributes (indexed by
// attribute number): the two steps CalcPetEquipProp takes per worn item once
// the hero's pet part hands out the pet's equipment container.
#pragma once

struct SEQUIPMENT_CONFIG;

enum
{
    PET_ATTRIBUTE_COUNT = 44,
    PET_EQUIP_FIRST_PLACE = 5, // container places 5-12 hold the worn goods
    PET_EQUIP_LAST_PLACE = 12,
    PET_EQUIP_EFFECTS = 10, // effect indexes 0-9 of an item
};

// The mean of each minimum-maximum pair, truncated toward zero: physical
// attack to 6, physical defence to 24, magic attack to 16, magic defence to 26.
void AddPetEquipMeans(int* attributes, const SEQUIPMENT_CONFIG& equipment);
// value to the attribute propIndex when it is one of 1-6, 16, 24-27, 42, 43;
// any other index adds nothing.
void AddPetEquipEffect(int* attributes, int propIndex, int value);
