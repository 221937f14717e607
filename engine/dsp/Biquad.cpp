/*
 * Designs second-order sections by the bilinear transform, from a frequency and a sample rate.
 * tangent() warps the frequency in double precision and rounds back, and the rest is float.
 * isStable() judges a finished design by its feedback pair alone.
 */
#include "engine/dsp/Biquad.h"

namespace
{
constexpr float pi = std::numbers::pi_v<float>;
constexpr float sqrt2 = std::numbers::sqrt2_v<float>;

float tangent (float angle)
{
    return (float) std::tan ((double) angle);
}
} // namespace

Biquad Biquad::butterworthLowPass (float frequency, float sampleRate)
{
    // At a quarter of the sample rate the tangent is 1, so c = 1, n = 0.293, a1 = 0 and a2 =
    // 0.172.
    const float c = 1.0f / tangent (frequency * pi / sampleRate);
    const float n = 1.0f / (c * sqrt2 + 1.0f + c * c);
    return { n, 2.0f * n, n, 2.0f * n * (1.0f - c * c), (1.0f - c * sqrt2 + c * c) * n };
}

Biquad Biquad::butterworthHighPass (float frequency, float sampleRate)
{
    const float k = tangent (frequency * pi / sampleRate);
    const float n = 1.0f / (k * sqrt2 + 1.0f + k * k);
    return { n, -2.0f * n, n, 2.0f * n * (k * k - 1.0f), (1.0f - k * sqrt2 + k * k) * n };
}

Biquad Biquad::crossoverAllPass (float frequency, float sampleRate)
{
    constexpr float q = 0.707f;               // three digits only: the sound of saved projects depends on it
    constexpr float widestAngle = 1.4922565f; // 0.475 pi, where the tangent is still finite

    // Dividing by q brings the angle to a quarter turn at 0.354 of the sample rate, below the
    // permitted half. Beyond that the tangent would turn negative, so the angle is held.
    const float t = tangent (std::min (widestAngle, frequency / q * pi / sampleRate));
    const float c = (t - 1.0f) / (t + 1.0f);
    const float d = -(float) std::cos ((double) (frequency * (2.0f * pi) / sampleRate)) * (1.0f - c);
    // The feedforward terms are the feedback terms in reverse order, which keeps the gain at 1 at
    // every frequency.
    return { -c, d, 1.0f, d, -c };
}

bool Biquad::isStable() const
{
    // In double, because at low frequencies a1 nears -2 and a2 nears 1, and a float sum could
    // round the small margin away. A NaN in either gives false.
    return a2 < 1.0f && std::abs ((double) a1) < 1.0 + (double) a2;
}
