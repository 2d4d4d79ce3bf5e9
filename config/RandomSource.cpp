#include "config/RandomSource.h"

#include <cstdlib>

namespace {
// The top 15 bits of rand(): uniform in 0-32767 for any RAND_MAX of the form 2^n - 1.
int Next15()
{
    const unsigned long long range = static_cast<unsigned long long>(RAND_MAX) + 1;
    return static_cast<int>(static_cast<unsigned long long>(std::rand()) * 32768ULL / range);
}

void Seed(unsigned seed)
{
    std::srand(seed);
}

DWORD TickCount()
{
    return GetTickCount();
}

const SRANDOM_SOURCE s_Runtime = {Next15, Seed, TickCount};
const SRANDOM_SOURCE* s_pSource = &s_Runtime;
} // namespace

const SRANDOM_SOURCE& GetRandomSource()
{
    return *s_pSource;
}

void SetRandomSource(const SRANDOM_SOURCE* source)
{
    s_pSource = source ? source : &s_Runtime;
}
