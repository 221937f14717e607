#pragma once

#include <atomic>

/** The four controls of one distortion stage. Any thread may set them while another shapes samples. */
struct ShaperParams
{
    static constexpr float gainRangeDb = 24.0f;

    std::atomic<float> amount { 0.0f }; ///< 0 is the dry input, 1 is fully shaped
    std::atomic<float> drive { 0.0f };  ///< 0 to 1 multiplies the input by 1 to 5
    std::atomic<float> type { 0.0f };   ///< 0 to 1 travels along the shaperTables
    std::atomic<float> gain { 0.0f };   ///< -1 to 1 spans gainRangeDb either way
};
