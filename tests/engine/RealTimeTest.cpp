/*
 * Counts the allocations and mutex locks made while a parameter changes and a block is processed.
 * Wrapper functions raise the counters and pass the call on, and the test compares the counts with
 * those of a plain parameter change.
 */
#include "tests/support/Plugin.h"
#include "tools/host/DrumLoop.h"

namespace
{
// One pair per thread, so the work of other threads is not counted and the counters need no lock
// themselves.
thread_local int allocations = 0, locks = 0;
}

// The linker sends the program's calls of these functions through here: see CMakeLists.txt.
#define COUNT_CALLS(counter, Result, function, parameters, arguments)                                                  \
    extern "C" Result __real_##function parameters;                                                                    \
    extern "C" Result __wrap_##function parameters                                                                     \
    {                                                                                                                  \
        ++counter;                                                                                                     \
        return __real_##function arguments;                                                                            \
    }

// _Znwm and _Znam are the mangled names of operator new and new[] with a 64-bit size. The
// parameter lists keep their brackets because the macro puts them straight behind the function
// name.
COUNT_CALLS (allocations, void*, malloc, (size_t size), (size))
COUNT_CALLS (allocations, void*, calloc, (size_t count, size_t size), (count, size))
COUNT_CALLS (allocations, void*, realloc, (void* block, size_t size), (block, size))
COUNT_CALLS (allocations, void*, _Znwm, (size_t size), (size))
COUNT_CALLS (allocations, void*, _Znam, (size_t size), (size))
COUNT_CALLS (locks, int, pthread_mutex_lock, (pthread_mutex_t * mutex), (mutex))

namespace
{
TEST (RealTime, AnAutomatedBlockAllocatesNothingAndTakesNoLockOfOurs)
{
    Plugin plugin;
    plugin.prepare();
    auto block = makeDrumLoop (500.0, 2);
    juce::MidiBuffer noMidi;
    // If the linker did not redirect the calls, the counts would stay at 0 and the checks below
    // would mean nothing.
    ASSERT_GT (allocations, 0) << "the counting does not work";

    // JUCE locks its lists of listeners for any change, also one that we don't listen to.
    locks = 0;
    plugin.set ("mix", 0.5f);
    const int locksOfJuce = locks;
    ASSERT_GT (locksOfJuce, 0);

    // The order provokes corrections: soloHigh turns soloLow off, top 0 pushes the bottom down,
    // and bottom 0.9 then pushes the top up.
    const Settings automation { { "soloLow", 1.0f },         { "soloHigh", 1.0f },
                                { "thresholdTopMid", 0.0f }, { "thresholdBottomMid", 0.9f },
                                { "speed", 0.2f },           { "preDist", 1.0f },
                                { "postDist", 1.0f } };

    for (const auto& [id, value] : automation)
    {
        allocations = locks = 0;
        plugin.set (id, value);
        plugin.processor.processBlock (block, noMidi);
        // Taken before the expectation, which may allocate by itself.
        const auto counts = std::pair (allocations, locks);

        EXPECT_EQ (counts, std::pair (0, locksOfJuce)) << id;
    }
}
} // namespace
