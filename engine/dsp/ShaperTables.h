#pragma once

#include "engine/dsp/ShaperCurves.h"
#include "engine/dsp/ShaperTable.h"

/** The curves in the order in which the Type control passes them. Constant, so any thread may read them. */
inline constexpr std::array shaperTables {
    ShaperTable { ShaperCurves::hardClip, 1.0f, 0.2f },
    ShaperTable { ShaperCurves::smoothSaturation, 0.643f, 0.209f },
    ShaperTable { ShaperCurves::rippledSaturation, 0.462f, 0.198f },
    ShaperTable { ShaperCurves::sineFold, 0.259f, 0.0918f },
    ShaperTable { ShaperCurves::asymmetric, 0.214f, 0.182f },
    ShaperTable { ShaperCurves::steepSaturation, 0.22f, 0.187f },
    ShaperTable { ShaperCurves::squareRoot, 0.679f, 0.316f },
};

inline constexpr int shaperTableCount = (int) shaperTables.size();

/** The travel of the Type control from one curve to the next. */
inline constexpr float shaperTableStep = 1.0f / (float) (shaperTableCount - 1);
