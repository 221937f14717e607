# Cross-builds for 64-bit Windows with Debian's MinGW and Debian's JUCE.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix flavour is the one that has std::thread and std::mutex.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The module must need nothing but Windows' own DLLs.
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -s")
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

file(GLOB juce_package /usr/lib/*/cmake/JUCE-*)
set(JUCE_DIR ${juce_package} CACHE PATH "Where JUCEConfig.cmake is")
set(VEXMOR_WITHOUT_IMAGE_CODECS ON CACHE BOOL "Debian has neither libpng nor libjpeg for MinGW")
