# Writes a C++ source that holds the text of an art folder's views.json, so each package carries its views'
# compositions; a folder without the file gives an empty text. Called at configure time by
# src/episodes/CMakeLists.txt, which reconfigures when the file changes, appears or goes.
#   embed_views(FOLDER NAMESPACE VIEWS_JSON OUTPUT)
function(embed_views folder namespace views output)
    set(bytes "")
    if(EXISTS ${views})
        file(READ ${views} hex HEX)
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    endif()
    file(CONFIGURE OUTPUT ${output} CONTENT "// Made by the build from data/art/${folder}/views.json: do not edit.
#include <string_view>

namespace ${namespace} {

std::string_view viewsText() {
    static constexpr char text[] = {${bytes} 0};
    return {text, sizeof text - 1};
}

}  // namespace ${namespace}
" @ONLY)
endfunction()
