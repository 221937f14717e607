# Builds JUCE's graphics module without libpng and libjpeg. The plug-in draws only paths and text.
# JUCE has no switch for this, so a copy of the module's list of includes is made in the build folder.

set(module_folder ${JUCE_MODULES_DIR}/juce_graphics)
set(original ${module_folder}/juce_graphics.cpp)
set(replacement ${PROJECT_BINARY_DIR}/juce_graphics_without_codecs.cpp)

file(READ ${original} text)
string(REPLACE "#include \"image_formats/juce_JPEGLoader.cpp\"" "" text "${text}")
string(REPLACE "image_formats/juce_PNGLoader.cpp" "cmake/NoImageCodecs.h" text "${text}")

# Through a second file, so that an unchanged text is not compiled again.
file(WRITE ${replacement}.new "${text}")
file(COPY_FILE ${replacement}.new ${replacement} ONLY_IF_DIFFERENT)

get_target_property(sources juce_graphics INTERFACE_SOURCES)
list(REMOVE_ITEM sources ${original})
set_target_properties(juce_graphics PROPERTIES INTERFACE_SOURCES "${sources};${replacement}")
target_include_directories(juce_graphics INTERFACE ${module_folder})
