// What may enter a pet's equipment container: inner elixirs at places 0-4
// (the main one at 0 must match the pet's race), soul vessels of the pet's
// advancement direction at their own places 5-12. Refusals the player is to
// read go to the master as tips.
#pragma once

#include "platform/include/windows.h"

class CPetPart_Equip;
struct IEvent;
struct IGoods;

class CNeiDanZHuanHua
{
  public:
    static BOOL Use(CPetPart_Equip* holder, IEvent* event);

  private:
    static BOOL SlotCheck(CPetPart_Equip* holder, IGoods* goods, int position);
    static BOOL RaceCheck(CPetPart_Equip* holder, IGoods* goods, int race);
};
