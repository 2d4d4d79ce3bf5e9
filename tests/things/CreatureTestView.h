// A map-item view for the creature action tests: it writes every command it
// gets as one line of text (the records it is handed read out at once, while
// they live) and answers the action state and position it is given.
#pragma once

#include "outside/Groundel/IMapItemView.h"

#include <string>
#include <vector>

namespace creature_test {
class RecordingView final : public IMapItemView
{
  public:
    int Command(int command, intptr_t arg, void* data) override;
    void SetThing(IThing* thing) override { this->thing = thing; }
    void Release() override { ++releases; }
    void GetTile(int* x, int* y) override
    {
        *x = pos[0];
        *y = pos[1];
    }
    void SetMarkColor(DWORD colour) override { log.push_back("mark " + std::to_string(colour)); }
    IBitmap* GetImage() override { return nullptr; }
    void AddFlag(DWORD mask) override { log.push_back("flag+" + std::to_string(mask)); }
    void RemoveFlag(DWORD mask) override { log.push_back("flag-" + std::to_string(mask)); }
    void SetActor(IActor*) override {}

    std::vector<std::string> Take();

    std::vector<std::string> log;
    int actionState = 0;
    int pos[2] = {10, 10};
    IThing* thing = nullptr;
    int releases = 0;
};
} // namespace creature_test
