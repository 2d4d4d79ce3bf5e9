// What the family, training, VIP and war-team part tests stand on: a player
// with a map-item view on the part hub, a window manager whose answer the
// test sets, payloads written field by field, and a listener that keeps the
// bytes of the local actions a part fires.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Playcore/IWindowManager.h"
#include "tests/things/PartTestHub.h"
#include "things/PartLife.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

namespace social_test {
// A server message's data, little-endian, field by field.
class Payload
{
  public:
    Payload& U8(int value);
    Payload& U32(uint32_t value);
    // The text's bytes and, unless width is given, its terminator; with a
    // width, padded with zeros to it (and cut to it).
    Payload& Text(const std::string& text, size_t width = 0);
    // Zero bytes up to that length.
    Payload& PadTo(size_t length);

    const unsigned char* data() const { return bytes.empty() ? nullptr : bytes.data(); }
    int size() const { return static_cast<int>(bytes.size()); }

    std::vector<unsigned char> bytes;
};

// Answers window 125, question 9 with what the test sets.
class AnsweringWindows final : public IWindowManager
{
  public:
    int FilterMessage(UINT, WPARAM, LPARAM) override { return 1; }
    int WindowCommand(int window, int command, intptr_t a, intptr_t b) override;

    int answer = 0;
    std::vector<std::array<int, 2>> asked; // (window, command)
};

// Keeps the data of every action it hears, copied while it is valid.
class ActionBytes final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;

    std::vector<std::vector<unsigned char>> heard;
};

class SocialPartTest : public ::testing::Test
{
  protected:
    SocialPartTest();
    ~SocialPartTest() override;

    // Creates the part on the player and attaches it; null when either fails
    // (the part is then gone).
    template <class Part> Part* Attach(Part* part)
    {
        if (!part->Create(&player, nullptr, 0))
        {
            part->Release();
            return nullptr;
        }
        return AttachPart(&player, part) ? part : nullptr;
    }
    // The player's server message, as the world hands it on.
    void Send(WORD message, const Payload& payload);
    // The view's Command calls with that command since the last look at that command.
    std::vector<SGroundelCall> TakeCommands(int command);
    std::vector<std::string> TakeTrace() { return library.TakeTrace(); }

    part_test::PartLibrary library;
    part_test::PartCreature player;
    AnsweringWindows windows;
    IMapItemView* view = nullptr;

  private:
    std::map<int, size_t> m_Seen; // per command: the calls already looked at
};
} // namespace social_test
