/*
 * Paints the chat background once, copies the finished pixels out of the canvas, and on later
 * calls copies them back while picture and size stay the same.
 */
#include "shell/CChatBackground.h"
#include "outside/Pictrel/ICanvas.h"

#include <cstring>

void CChatBackground::DrawOn(ICanvas* canvas, IBitmap* picture)
{
    if (!canvas)
        return;
    const int width = canvas->GetWidth();
    const int height = canvas->GetHeight();
    // The picture is compared by address, so new content behind the same pointer needs Forget
    // first.
    const bool same = m_bKept && picture == m_pPicture && width == m_nWidth && height == m_nHeight;
    if (!same)
    {
        canvas->Clear();
        if (picture)
            canvas->DrawBitmap(0, 0, picture);
        m_Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    }
    const size_t row = static_cast<size_t>(width) * sizeof(uint16_t);
    // GetBits gives an address per row, so rows are copied singly and a null row is skipped.
    for (int y = 0; y < height; ++y)
        if (WORD* bits = canvas->GetBits(y))
        {
            uint16_t* kept = m_Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
            if (same)
                memcpy(bits, kept, row);
            else
                memcpy(kept, bits, row);
        }
    m_bKept = true;
    m_pPicture = picture;
    m_nWidth = width;
    m_nHeight = height;
}
