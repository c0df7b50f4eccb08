// The solver runs up to 280 times per user action and the sweep 300 evaluations: neither
// may touch the heap. Counting global operator new catches any hidden allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "ReferenceCase.h"
#include "model/Model.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n)
{
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(Allocation, SolverAndSweepAllocateNothing)
{
    SetUpReferenceCase();
    State.TimeMotOn = 1;
    RunPeakEffTheory();
    const long before = g_allocations.load();
    MotoComp::SolveOperatingPoint(State, 0);
    MotoComp::SolveOperatingPoint(State, 1);
    State.TmpProp.Pdiam = 0.5f;  // the bracketing path too
    State.TmpProp.Ppitch = 0.3f;
    MotoComp::SolveOperatingPoint(State, 0);
    MotoComp::SolveOperatingPoint(State, 1);
    MotoComp::EfficiencySweep(State);
    EXPECT_EQ(g_allocations.load() - before, 0);

    // The counter works: a string that outgrows the small buffer allocates.
    std::string big(100, 'x');
    EXPECT_GT(g_allocations.load() - before, 0);
}

}  // namespace
