#pragma once

/*  A preset's id is its position in the list: first the built-in preset of default values, then the files. */

namespace QF
{
inline constexpr int noPresetId = 0;
inline constexpr int initPresetId = 1;
inline constexpr int firstFilePresetId = 2;

inline constexpr const char* initPresetName = "-init-";
} // namespace QF
