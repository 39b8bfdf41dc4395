# Writes a C++ source that holds the text of each file of data/sound/, so every front end (the window, the
# page, headless play) carries the same sounds. Called at configure time by src/frontend/CMakeLists.txt,
# which reconfigures when a file changes.
#   embed_sound(FOLDER OUTPUT)
function(embed_sound folder output)
    set(cases "")
    foreach(name effects.json music.json ambience.json)
        set(bytes "")
        if(EXISTS ${folder}/${name})
            file(READ ${folder}/${name} hex HEX)
            string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
        endif()
        string(APPEND cases "    if (file == \"${name}\") {
        static constexpr char text[] = {${bytes} 0};
        return {text, sizeof text - 1};
    }
")
    endforeach()
    file(CONFIGURE OUTPUT ${output} CONTENT "// Made by the build from data/sound/: do not edit.
#include \"frontend/sound_book.h\"

namespace mirlox {

std::string_view shippedSoundText(std::string_view file) {
@cases@    return {};
}

}  // namespace mirlox
" @ONLY)
endfunction()
