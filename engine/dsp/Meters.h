#pragma once

#include <atomic>

/*  The ballistics of the band meters, in decibels. The audio thread updates them once per sample, and they publish to
    an atomic that any thread may read. Nothing else depends on a reading, so the stores are relaxed. */

/** Where a meter rests, and the bottom of its scale. */
inline constexpr float meterFloorDb = -80.0f;

/** A level that rises at once and falls at a limited rate. */
struct LevelSmoother
{
    void update (float levelDb)
    {
        constexpr float maxFallDb = 0.01f;
        value = value - levelDb > maxFallDb ? value - maxFallDb : levelDb;
        target->store (value, std::memory_order_relaxed);
    }

    void rest()
    {
        value = meterFloorDb;
        target->store (value, std::memory_order_relaxed);
    }

    std::atomic<float>* target;
    float value = meterFloorDb;
};

/** A peak that is held for a number of updates and then falls ever faster. */
struct PeakHolder
{
    static constexpr float firstStepDb = 0.0001f, stepGrowth = 1.0001f;

    void update (float levelDb, int holdCount)
    {
        if (levelDb >= value)
        {
            value = levelDb;
            counter = 0;
            step = firstStepDb;
        }
        else if (counter < holdCount)
        {
            ++counter;
            return;
        }
        else
        {
            step *= stepGrowth;
            value -= step;
        }

        target->store (value, std::memory_order_relaxed);
    }

    std::atomic<float>* target;
    float value = meterFloorDb;
    int counter = 0;
    float step = firstStepDb;
};
