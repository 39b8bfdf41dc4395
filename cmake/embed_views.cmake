# Writes a C++ source that holds the text of an art folder's views files, so each package carries its views'
# compositions: one file's text as it stands, several (views.json and views-NAME.json, for a package that
# plays more than one episode) as a JSON list of them; a folder without any gives an empty text. Called at
# configure time by src/episodes/CMakeLists.txt, which reconfigures when a file changes, appears or goes.
#   embed_views(FOLDER NAMESPACE OUTPUT VIEWS_FILE...)
function(embed_views folder namespace output)
    set(bytes "")
    list(LENGTH ARGN count)
    if(count GREATER 1)
        set(bytes "'[',")
    endif()
    set(first TRUE)
    foreach(views IN LISTS ARGN)
        if(NOT first)
            string(APPEND bytes "',',")
        endif()
        set(first FALSE)
        file(READ ${views} hex HEX)
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," file_bytes "${hex}")
        string(APPEND bytes "${file_bytes}")
    endforeach()
    if(count GREATER 1)
        string(APPEND bytes "']',")
    endif()
    file(CONFIGURE OUTPUT ${output} CONTENT "// Made by the build from the views files of data/art/${folder}/: do not edit.
#include <string_view>

namespace ${namespace} {

std::string_view viewsText() {
    static constexpr char text[] = {${bytes} 0};
    return {text, sizeof text - 1};
}

}  // namespace ${namespace}
" @ONLY)
endfunction()
