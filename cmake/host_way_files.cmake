# Builds the way files in the native build HOST (configured first when it is not) and copies them into each
# of DESTINATIONS. Run by the way_files target of the sanitizer and browser builds (cmake/way_files.cmake).
#   cmake -DSOURCE=. -DHOST=build/default -DNAMES="mirlox1;..." -DDESTINATIONS="..." -P host_way_files.cmake
if(NOT EXISTS ${HOST}/CMakeCache.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${HOST} -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${HOST} --target way_files COMMAND_ERROR_IS_FATAL ANY)
foreach(destination ${DESTINATIONS})
    file(MAKE_DIRECTORY ${destination})
    foreach(name ${NAMES})
        file(COPY_FILE ${HOST}/bin/${name}.ways ${destination}/${name}.ways ONLY_IF_DIFFERENT)
    endforeach()
endforeach()
