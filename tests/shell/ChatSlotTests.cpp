// The operations the chat window and the cursor reach at fixed places of the
// outside libraries' tables and of the program's own IChatMgr.
#include "outside/Chirrum/IChatService.h"
#include "tests/shell/ChatTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {
// The table slot of a virtual operation (a pointer to it holds 1 + its offset in the table).
template <class Operation> std::ptrdiff_t SlotOf(Operation operation)
{
    std::ptrdiff_t raw[2];
    static_assert(sizeof operation == sizeof raw);
    memcpy(raw, &operation, sizeof raw);
    return (raw[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

TEST(Slots, OfTheChatWindowManager)
{
    EXPECT_EQ(SlotOf(&IChatMgr::Show), 0);
    EXPECT_EQ(SlotOf(&IChatMgr::SetIndependentStyle), 1);
    EXPECT_EQ(SlotOf(&IChatMgr::GetIndependentStyle), 2);
    EXPECT_EQ(SlotOf(&IChatMgr::SetFullScreenLock), 3);
    EXPECT_EQ(SlotOf(&IChatMgr::GetFullScreenLock), 4);
    EXPECT_EQ(SlotOf(&IChatService::SetChatMgr), 17);
}

TEST(Slots, OfTheWindowSystem)
{
    EXPECT_EQ(SlotOf(&XDesktop::AddWindow), 5);
    EXPECT_EQ(SlotOf(&XDesktop::RemoveWindow), 6);
    EXPECT_EQ(SlotOf(&XDesktop::GetWndByID), 52);
    EXPECT_EQ(SlotOf(&XDesktop::Paint), 53);
    EXPECT_EQ(SlotOf(&XWindow::SetWndRect), 9);
    EXPECT_EQ(SlotOf(&XWindow::GetWndRect), 10);
}

TEST(Slots, OfTheCanvasLibrary)
{
    EXPECT_EQ(SlotOf(&IBitmap::Create), 2);
    EXPECT_EQ(SlotOf(&IBitmap::Draw), 8);
    EXPECT_EQ(SlotOf(&IBitmap::LoadFromMemory), 23);
    EXPECT_EQ(SlotOf(&IBitmap::Release), 28);
    EXPECT_EQ(SlotOf(&ICanvas::DrawBitmap), 11);
    EXPECT_EQ(SlotOf(&ICanvas::FillRect), 18);
    EXPECT_EQ(SlotOf(&ICanvas::Release), 28);
    EXPECT_EQ(SlotOf(&ICanvas::SetBitmap), 39);
    EXPECT_EQ(SlotOf(&ICanvas::GetBitmap), 40);
    EXPECT_EQ(SlotOf(&ICanvas::BlitToDC), 43);
    EXPECT_EQ(SlotOf(&ICanvas::Clear), 51);
}
} // namespace
