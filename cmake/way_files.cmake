# The walkthrough's way files (mirlox1.ways ... mirlox4ep5.ways), one for each episode part, made by
# mirlox-ways (tools/way_file) from the packages' rules. A native build without the sanitizers makes them
# itself; the sanitizer build and the browser build take them from build/default, building only the tool
# and the files there (configuring it first on a fresh clone), so the tool is built once and never with the
# sanitizers.
#   mirlox_way_files(DESTINATIONS...): the files into each folder, on every build.
set(MIRLOX_WAY_FILE_NAMES mirlox1 mirlox2 mirlox3 mirlox4ep4 mirlox4ep5)
set(MIRLOX_WAYS_HOST_BUILD ${PROJECT_SOURCE_DIR}/build/default CACHE PATH
    "A native build without the sanitizers whose mirlox-ways makes the way files for this one")

function(mirlox_way_files)
    if(NOT EMSCRIPTEN AND NOT MIRLOX_SANITIZE)
        set(made "")
        set(episode 0)
        foreach(name ${MIRLOX_WAY_FILE_NAMES})
            math(EXPR episode "${episode} + 1")
            set(file ${CMAKE_BINARY_DIR}/bin/${name}.ways)
            add_custom_command(OUTPUT ${file}
                COMMAND mirlox-ways --episode ${episode} --out ${file}
                DEPENDS mirlox-ways
                COMMENT "Walking episode ${episode} into its way file" VERBATIM)
            list(APPEND made ${file})
        endforeach()
        add_custom_target(way_files ALL DEPENDS ${made})
        foreach(destination ${ARGN})
            if(NOT destination STREQUAL ${CMAKE_BINARY_DIR}/bin)
                add_custom_command(TARGET way_files POST_BUILD
                    COMMAND ${CMAKE_COMMAND} -E make_directory ${destination}
                    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${made} ${destination} VERBATIM)
            endif()
        endforeach()
    else()
        add_custom_target(way_files ALL
            COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX --unset=CMAKE_TOOLCHAIN_FILE
                    ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DHOST=${MIRLOX_WAYS_HOST_BUILD}
                    "-DNAMES=${MIRLOX_WAY_FILE_NAMES}" "-DDESTINATIONS=${ARGN}"
                    -P ${PROJECT_SOURCE_DIR}/cmake/host_way_files.cmake
            COMMENT "Way files from ${MIRLOX_WAYS_HOST_BUILD}" VERBATIM)
    endif()
endfunction()
