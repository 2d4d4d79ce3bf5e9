/*
 * Adds one worn item's share to a pet's attribute array in place. Both entry points leave a null
 * array alone and sum in 64 bits before Wrap cuts the result, so calls for several items
 * accumulate.
 */
#include "config/PetEquipProp.h"

#include "include/config/SEQUIPMENT_CONFIG.h"

namespace {
int Mean(const int pair[2])
{
    // In 64 bits: two large values must not overflow; / truncates toward zero.
    return static_cast<int>((static_cast<long long>(pair[0]) + pair[1]) / 2);
}

// Adding two ints directly could overflow, which is undefined; the low 32 bits are kept instead,
// so 2147483647 + 1 becomes -2147483648.
int Wrap(long long value)
{
    return static_cast<int>(static_cast<unsigned>(value));
}
} // namespace

void AddPetEquipMeans(int* attributes, const SEQUIPMENT_CONFIG& equipment)
{
    if (!attributes)
        return;
    // A pair of 10 and 15 adds 12.
    attributes[6] = Wrap(static_cast<long long>(attributes[6]) + Mean(equipment.nPhysicalAttack));
    attributes[24] = Wrap(static_cast<long long>(attributes[24]) + Mean(equipment.nPhysicalDefence));
    attributes[16] = Wrap(static_cast<long long>(attributes[16]) + Mean(equipment.nMagicAttack));
    attributes[26] = Wrap(static_cast<long long>(attributes[26]) + Mean(equipment.nMagicDefence));
}

void AddPetEquipEffect(int* attributes, int propIndex, int value)
{
    if (!attributes)
        return;
    // The highest index let through is 43, so the write stays inside a 44-entry array.
    const bool taken = (propIndex >= 1 && propIndex <= 6) || propIndex == 16 ||
                       (propIndex >= 24 && propIndex <= 27) || propIndex == 42 || propIndex == 43;
    if (taken)
        attributes[propIndex] = Wrap(static_cast<long long>(attributes[propIndex]) + value);
}
