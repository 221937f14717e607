# What the targets of this project have in common.

add_library(vexmor_juce_settings INTERFACE)
target_link_libraries(vexmor_juce_settings INTERFACE juce::juce_recommended_config_flags)
target_compile_definitions(vexmor_juce_settings INTERFACE
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

# Adds sources of our own to a target. JUCE's modules are compiled in the same targets, so the warning flags go on
# the files.
function(vexmor_sources target)
    set(flags $<TARGET_PROPERTY:juce::juce_recommended_warning_flags,INTERFACE_COMPILE_OPTIONS>)

    if(VEXMOR_WARNINGS_AS_ERRORS)
        list(APPEND flags $<IF:$<CXX_COMPILER_ID:MSVC>,/WX,-Werror>)
    endif()

    target_sources(${target} PRIVATE ${ARGN})
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "${flags}")
endfunction()

# Makes a target through which programs use a library together with the JUCE inside it. Linking JUCE's own targets
# would compile its modules once more for each of them.
function(vexmor_share_juce library name)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${library})
    target_compile_definitions(${name} INTERFACE $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
    target_include_directories(${name} INTERFACE $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
endfunction()
